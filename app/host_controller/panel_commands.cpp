/*
 * Lets one command run at a time: claim() turns a successful begin() into a mark, and the end of
 * the mark's life calls end(), so a command that returns early or throws is still marked as ended.
 */
#include "panel_commands.h"

namespace proctyl {

state::NotifierProvider<PanelCommands> panelCommandsProvider("panelCommandsProvider", [] {
    return std::make_shared<PanelCommands>();
});

bool PanelCommands::begin(const QString& command) {
    // A holder that is no longer attached refuses as well, before its state is read.
    if (!attached() || state().running())
        return false;
    // Copied rather than built anew, so the end time of the previous command survives while this
    // one runs.
    CommandActivity next = state();
    // The word must not be empty: running() looks at this text alone, so an empty one would let a
    // second command in.
    next.current = command;
    next.startedMs = ref().scheduler().now().count();
    setState(next);
    return true;
}

void PanelCommands::end() {
    if (!attached())
        return;
    CommandActivity next = state();
    next.current.clear();
    next.lastEndedMs = ref().scheduler().now().count();
    setState(next);
}

std::unique_ptr<CommandMark> CommandMark::claim(const std::shared_ptr<PanelCommands>& commands,
                                                const QString& command) {
    if (!commands || !commands->begin(command))
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<CommandMark>(new CommandMark(commands));
}

CommandMark::~CommandMark() {
    if (const auto commands = commands_.lock())
        commands->end();
}

}  // namespace proctyl
