#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "host_check.h"
#include "host_update_info.h"
#include "state/container.h"

namespace proctyl {

// A run of the machine checks or of the update check still going after this long is stopped and
// fails, so a hung tool ends in "Could not check" instead of a check that never ends.
inline constexpr state::Duration readingLimit{60000};

// The machine checks; discarded as soon as no view watches them.
extern state::AsyncProvider<QList<HostCheck>> hostDoctorProvider;

// The update check; kept for the life of the program and made again every 6 hours by itself.
inline constexpr state::Duration updateCheckPeriod{21600LL * 1000};
extern state::AsyncProvider<HostUpdateInfo> hostUpdateProvider;

// The newest version for which the update prompt was already shown in this run (never stored).
class HostUpdateAsked final : public state::Notifier<std::optional<QString>> {
public:
    std::optional<QString> build(state::Ref) override { return std::nullopt; }
    void set(const QString& version) { setState(version); }
};
extern state::NotifierProvider<HostUpdateAsked> hostUpdateAskedProvider;

}  // namespace proctyl
