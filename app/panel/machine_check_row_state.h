#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>

#include "machine_check_list.h"
#include "state/element.h"

namespace state {
class Container;
}

namespace proctyl {

// The machine-check row's state object. While it exists it keeps the machine-check holder alive;
// `expanded` survives every new status, language and result.
class MachineCheckRowState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // The summary's tone, a TalvirTone value.
    Q_PROPERTY(int tone READ tone NOTIFY changed)
    // The checks of the last successful run, in the tool's order.
    Q_PROPERTY(proctyl::MachineCheckList* checks READ checks CONSTANT)

public:
    explicit MachineCheckRowState(QObject* parent = nullptr);

    bool expanded() const { return expanded_; }
    QString summary() const { return summary_; }
    int tone() const { return tone_; }
    MachineCheckList* checks() { return &checks_; }

    Q_INVOKABLE void toggle();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void expandedChanged();
    void changed();

private:
    void update();

    state::Container* container_ = nullptr;
    state::Subscription checksWatch_;
    state::Subscription l10nWatch_;
    bool expanded_ = false;
    QString summary_;
    int tone_ = 0;
    MachineCheckList checks_;
};

}  // namespace proctyl
