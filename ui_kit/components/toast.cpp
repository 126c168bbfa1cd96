/*
 * Routes a toast request from C++ or QML to the host that serves the context object; the QML entry
 * only turns its tone index into a TalvirTone first.
 */
#include "toast.h"

#include <QtDebug>

#include "toast_host.h"

namespace talvir::ui {

void showTalvirToast(QObject* context, const QString& message, TalvirTone tone) {
    TalvirToastHostBase* host = TalvirToastHostBase::hostFor(context);
    if (host == nullptr) {
        qWarning() << "talvir_ui: no TalvirToastHost for" << context << "to show" << message;
        return;
    }
    host->show(message, static_cast<int>(tone));
}

void TalvirToastSingleton::show(QObject* context, const QString& message, int tone) const {
    showTalvirToast(context, message, toneFromIndex(tone));
}

}  // namespace talvir::ui
