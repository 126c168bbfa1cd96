/*
 * Resolves a status card view into what QML binds to: text keys become texts from the catalogue,
 * the icon a font name, the colour role a colour and the actions a set of flags.
 */
#include "status_card_look.h"

namespace proctyl {

namespace {

QString iconName(StatusCardView::Icon icon) {
    switch (icon) {
        case StatusCardView::Icon::CheckInCircle:
            return QStringLiteral("check_circle");
        case StatusCardView::Icon::PauseInCircle:
            return QStringLiteral("pause_circle_filled");
        case StatusCardView::Icon::ExclamationInCircle:
            // Falls to the shared return below, which also covers a value outside the enum.
            break;
    }
    return QStringLiteral("error");
}

}  // namespace

StatusCardLook statusCardLook(const StatusCardView& view, const HostL10n& l10n,
                              const LookColours& colours) {
    StatusCardLook look;
    look.title = l10n.text(view.titleKey);
    look.advice = l10n.text(view.adviceKey);
    // A title "A" and advice "B" are read out as "A. B".
    look.announcement = look.title + QStringLiteral(". ") + look.advice;
    look.icon = iconName(view.icon);
    look.iconColor = colours[view.colour];
    // `actions` holds a single value, so at most one of these two flags is true.
    look.restartShown = view.actions == StatusCardView::Actions::RestartAndMore;
    look.startShown = view.actions == StatusCardView::Actions::Start;
    look.actionsShown = look.restartShown || look.startShown;
    return look;
}

}  // namespace proctyl
