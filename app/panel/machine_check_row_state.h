#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QQmlParserStatus>

#include <optional>

#include "app/host_controller/server_condition.h"
#include "app/platform/holder_watch.h"
#include "machine_check_list.h"
#include "machine_checks_row_look.h"

namespace proctyl {

// The machine-check row's state object. While it exists it keeps the machine-check holder alive;
// `expanded` survives every new status, language and result. The checks run again when the
// server's state changes by itself (a check tells whether the server answers), and when the
// person asks.
class MachineCheckRowState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    // The chevron's icon-font name: the way a tap folds the row.
    Q_PROPERTY(QString chevron READ chevron NOTIFY expandedChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // The foreground of the summary's tone.
    Q_PROPERTY(QColor summaryColor READ summaryColor NOTIFY changed)
    // The row as a screen reader names it: its title, the summary and what its colour says.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    // The checks of the last successful run, in the tool's order.
    Q_PROPERTY(proctyl::MachineCheckList* checks READ checks CONSTANT)
    // The checks run now: "Check again" waits for them.
    Q_PROPERTY(bool checking READ checking NOTIFY changed)

public:
    explicit MachineCheckRowState(QObject* parent = nullptr);

    bool expanded() const { return expanded_; }
    QString chevron() const;
    QString summary() const { return look_.summary; }
    QColor summaryColor() const { return look_.summaryColor; }
    QString accessibleName() const { return look_.accessibleName; }
    MachineCheckList* checks() { return &checks_; }
    bool checking() const { return look_.checking; }

    Q_INVOKABLE void toggle();
    // "Check again": the checks run anew.
    Q_INVOKABLE void checkAgain();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void expandedChanged();
    void changed();

private:
    void update();
    void statusChanged();

    HolderWatch holders_;
    state::Subscription statusWatch_;
    // The server's condition the shown checks were run for, while no command runs.
    std::optional<ServerCondition> checkedFor_;
    bool expanded_ = false;
    MachineChecksRowLook look_;
    MachineCheckList checks_;
};

}  // namespace proctyl
