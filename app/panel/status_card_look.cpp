#include "status_card_look.h"

#include "app/host_controller/host_status_controller.h"

namespace proctyl {

namespace {

QString iconName(StatusCardView::Icon icon) {
    switch (icon) {
        case StatusCardView::Icon::CheckInCircle:
            return QStringLiteral("check_circle");
        case StatusCardView::Icon::PauseInCircle:
            return QStringLiteral("pause_circle_filled");
        case StatusCardView::Icon::ExclamationInCircle:
            break;
    }
    return QStringLiteral("error");
}

// The title of a command under way; empty for a word the card does not know.
QString commandTitle(const QString& command, const HostL10n& l10n) {
    static const std::pair<const char*, const char*> titles[] = {
        {"start", "commandStarting"},    {"restart", "commandRestarting"},
        {"stop", "commandStopping"},     {"enable", "commandEnabling"},
        {"disable", "commandDisabling"}, {"update", "commandUpdating"},
    };
    for (const auto& [word, key] : titles)
        if (command == QLatin1String(word))
            return l10n.text(key);
    return {};
}

QString readFailureNote(const StatusCardActivity& activity, const HostL10n& l10n) {
    if (!activity.readFailedSince)
        return {};
    const QString time = activity.readFailedSince->toString(QStringLiteral("HH:mm"));
    return activity.readTimedOut
               ? l10n.text("statusReadTimedOutNote").arg(time).arg(statusReadLimitSeconds())
               : l10n.text("statusReadFailedNote").arg(time);
}

}  // namespace

StatusCardLook statusCardLook(const StatusCardView& view, const HostL10n& l10n,
                              const LookColours& colours, const StatusCardActivity& activity) {
    StatusCardLook look;
    look.title = l10n.text(view.titleKey);
    look.advice = l10n.text(view.adviceKey);
    look.icon = iconName(view.icon);
    look.iconColor = colours[view.colour];
    look.restartShown = view.actions == StatusCardView::Actions::RestartAndMore;
    look.startShown = view.actions == StatusCardView::Actions::Start;
    // While a command runs the state read meanwhile is a step of it (a restart passes through
    // "not running"), not news: the card says what runs and offers no other command.
    if (const QString title = commandTitle(activity.command, l10n); !title.isEmpty()) {
        look.working = true;
        look.title = title;
        look.advice = activity.command == u"update" ? activity.updateStep
                      : activity.takingLong         ? l10n.text("commandTakingLong")
                                                    : l10n.text("commandUnderWay");
        look.restartShown = look.startShown = false;
    }
    look.actionsShown = look.restartShown || look.startShown;
    look.note = readFailureNote(activity, l10n);
    look.noteColor = colours[LookColour::Warning];
    look.announcement = look.title + QStringLiteral(". ") + look.advice;
    if (!look.note.isEmpty())
        look.announcement += QStringLiteral(" ") + look.note;
    return look;
}

}  // namespace proctyl
