#include "status_card_look.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/server_condition.h"

namespace proctyl {

namespace {

// The card of a condition of the server, while no command runs.
struct ConditionLook {
    const char* titleKey;
    const char* adviceKey;
    const char* icon;  // icon-font name
    LookColour colour;
};

ConditionLook conditionLook(ServerCondition condition) {
    switch (condition) {
        case ServerCondition::NotInstalled:
            return {.titleKey = "statusNotInstalledTitle",
                    .adviceKey = "statusNotInstalledAdvice",
                    .icon = "error",
                    .colour = LookColour::Error};
        case ServerCondition::Running:
            return {.titleKey = "statusRunningTitle",
                    .adviceKey = "statusRunningAdvice",
                    .icon = "check_circle",
                    .colour = LookColour::Primary};
        case ServerCondition::NotResponding:
            return {.titleKey = "statusNotRespondingTitle",
                    .adviceKey = "statusNotRespondingAdvice",
                    .icon = "error",
                    .colour = LookColour::Error};
        case ServerCondition::NotRunning:
            break;
    }
    return {.titleKey = "statusNotRunningTitle",
            .adviceKey = "statusNotRunningAdvice",
            .icon = "pause_circle_filled",
            .colour = LookColour::Outline};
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

StatusCardLook statusCardLook(const HostStatus& status, const StatusCardActivity& activity,
                              const HostL10n& l10n, const LookColours& colours) {
    const ConditionLook condition = conditionLook(serverConditionOf(status));
    // While a command runs the condition read meanwhile is a step of it (a restart passes through
    // "not running"), not news: the card says what runs and offers no other command.
    const QString working = commandTitle(activity.command, l10n);
    const QString title = working.isEmpty() ? l10n.text(condition.titleKey) : working;
    const QString advice = working.isEmpty()               ? l10n.text(condition.adviceKey)
                           : activity.command == u"update" ? activity.updateStep
                           : activity.takingLong           ? l10n.text("commandTakingLong")
                                                           : l10n.text("commandUnderWay");
    // Actions follow `running` alone; a server that is not installed offers none.
    const bool restart = working.isEmpty() && status.installed && status.running;
    const bool start = working.isEmpty() && status.installed && !status.running;
    const QString note = readFailureNote(activity, l10n);
    return {.title = title,
            .advice = advice,
            .announcement = title + QStringLiteral(". ") + advice +
                            (note.isEmpty() ? QString() : QStringLiteral(" ") + note),
            .icon = QString::fromLatin1(condition.icon),
            .iconColor = colours[condition.colour],
            .restartShown = restart,
            .startShown = start,
            .actionsShown = restart || start,
            .working = !working.isEmpty(),
            .note = note,
            .noteColor = colours[LookColour::Warning]};
}

}  // namespace proctyl
