#include "toast.h"

#include <QtDebug>

#include "toast_host.h"

namespace talvir::ui {

void showTalvirToast(QObject* context, const QString& message, TalvirTone tone,
                     TalvirToastLength length) {
    TalvirToastHostBase* host = TalvirToastHostBase::hostFor(context);
    if (host == nullptr) {
        qWarning() << "talvir_ui: no TalvirToastHost for" << context << "to show" << message;
        return;
    }
    host->show(message, static_cast<int>(tone), length == TalvirToastLength::UntilClosed);
}

void closeLastingTalvirToast(QObject* context) {
    if (TalvirToastHostBase* host = TalvirToastHostBase::hostFor(context))
        host->dismissLasting();
}

void TalvirToastSingleton::show(QObject* context, const QString& message, int tone,
                                bool untilClosed) const {
    showTalvirToast(context, message, toneFromIndex(tone),
                    untilClosed ? TalvirToastLength::UntilClosed : TalvirToastLength::Short);
}

}  // namespace talvir::ui
