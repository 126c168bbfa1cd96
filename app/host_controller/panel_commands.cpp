/*
 * Keeps the count of running commands, which a CommandMark raises when made and lowers when
 * destroyed, so also when the command throws.
 */
#include "panel_commands.h"

namespace proctyl {

state::NotifierProvider<PanelCommands> panelCommandsProvider("panelCommandsProvider", [] {
    return std::make_shared<PanelCommands>();
});

void PanelCommands::begin() {
    if (!attached())
        return;
    CommandActivity next = state();
    ++next.running;
    setState(next);
}

void PanelCommands::end() {
    if (!attached())
        return;
    CommandActivity next = state();
    // An end whose begin was skipped while unattached leaves the count at 0, not -1.
    next.running = std::max(0, next.running - 1);
    next.lastEndedMs = ref().scheduler().now().count();
    setState(next);
}

CommandMark::CommandMark(const std::shared_ptr<PanelCommands>& commands) : commands_(commands) {
    if (commands)
        commands->begin();
}

CommandMark::~CommandMark() {
    if (const auto commands = commands_.lock())
        commands->end();
}

}  // namespace proctyl
