#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "state/container.h"

namespace proctyl {

// The commands of the panel that change the server (start, restart, stop, enable, disable and the
// update run): which one runs now and since when, and when the last one ended, on the container's
// clock. A change of the server around them is one the person asked for. One runs at a time: a
// second one is refused while another runs, so the host tool never acts on the server twice at
// once for this panel.
struct CommandActivity {
    // The command word running now ("update" for the update run); empty while none runs.
    QString current;
    qint64 startedMs = 0;
    std::optional<qint64> lastEndedMs;

    bool running() const { return !current.isEmpty(); }
    bool operator==(const CommandActivity&) const = default;
};

class PanelCommands final : public state::Notifier<CommandActivity> {
public:
    CommandActivity build(state::Ref) override { return {}; }
    // Marks `command` as running; false, and nothing changes, while another one runs.
    bool begin(const QString& command);
    void end();
};
extern state::NotifierProvider<PanelCommands> panelCommandsProvider;

// The mark of the one command that runs, for as long as it lives. It holds the holder weakly, so a
// command still waiting when the container ends reaches nothing.
class CommandMark {
public:
    // The mark of `command`, or nothing while another command runs.
    static std::unique_ptr<CommandMark> claim(const std::shared_ptr<PanelCommands>& commands,
                                              const QString& command);
    ~CommandMark();
    CommandMark(const CommandMark&) = delete;
    CommandMark& operator=(const CommandMark&) = delete;

private:
    explicit CommandMark(const std::shared_ptr<PanelCommands>& commands) : commands_(commands) {}

    std::weak_ptr<PanelCommands> commands_;
};

}  // namespace proctyl
