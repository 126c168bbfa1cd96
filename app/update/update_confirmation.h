#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <utility>

#include "app/host_controller/host_status.h"
#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"

class QQuickItem;

namespace proctyl {

// The texts of the update confirmation, fixed when it opens. `versions` is empty when the current
// version is not known, and the dialog then shows no version line.
struct UpdateDialogTexts {
    QString title;
    QString versions;
    QString note;
    QString later;
    QString updateNow;

    bool operator==(const UpdateDialogTexts&) const = default;
};

// The current version is the check's, else the status's, else unknown.
UpdateDialogTexts updateDialogTexts(const HostL10n& l10n, const HostUpdateInfo& info,
                                    const HostStatus& status);

// The update confirmation's answer as its dialog gives it: "Update now" chooses the update, and
// the dialog's end, whichever way it comes, makes the choice final, once.
class UpdateDialogAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given to the update confirmation when it opens")

public:
    using QObject::QObject;

    Q_INVOKABLE void chooseUpdate() { update_ = true; }
    Q_INVOKABLE void end() {
        if (!std::exchange(ended_, true))
            emit ended(update_);
    }

signals:
    // True when "Update now" closed the dialog.
    void ended(bool update);

private:
    bool update_ = false;
    bool ended_ = false;
};

// Opens the modal UpdateDialog in the window of `near` and ends when it closes: true for "Update
// now", false for "Later", any other way of closing, or a window that goes away.
QCoro::Task<bool> askUpdateConfirmation(QQuickItem* near, UpdateDialogTexts texts);

}  // namespace proctyl
