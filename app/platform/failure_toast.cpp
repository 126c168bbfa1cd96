#include "failure_toast.h"

#include <QString>

#include "components/toast.h"

namespace proctyl {

void showFailure(QObject* context, const QString& text) {
    talvir::ui::showTalvirToast(context, text, talvir::ui::TalvirTone::Danger,
                                talvir::ui::TalvirToastLength::UntilClosed);
}

void closeFailure(QObject* context) {
    if (context)
        talvir::ui::closeLastingTalvirToast(context);
}

}  // namespace proctyl
