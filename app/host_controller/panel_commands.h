#pragma once

#include <QtGlobal>
#include <memory>
#include <optional>

#include "state/container.h"

namespace proctyl {

// The commands of the panel that change the server (start, restart, stop, enable, disable and the
// update run): how many run now, and when the last one ended on the container's clock. A change
// of the server around them is one the person asked for.
struct CommandActivity {
    int running = 0;
    std::optional<qint64> lastEndedMs;

    bool operator==(const CommandActivity&) const = default;
};

class PanelCommands final : public state::Notifier<CommandActivity> {
public:
    CommandActivity build(state::Ref) override { return {}; }
    void begin();
    void end();
};
extern state::NotifierProvider<PanelCommands> panelCommandsProvider;

// Marks one command as running for as long as it lives. It holds the holder weakly, so a command
// still waiting when the container ends reaches nothing.
class CommandMark {
public:
    explicit CommandMark(const std::shared_ptr<PanelCommands>& commands);
    ~CommandMark();
    CommandMark(const CommandMark&) = delete;
    CommandMark& operator=(const CommandMark&) = delete;

private:
    std::weak_ptr<PanelCommands> commands_;
};

}  // namespace proctyl
