#pragma once

#include <QString>
#include <exception>

#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"

namespace proctyl {

// What the main page shows for the status holder's value.
enum class HostPageContent {
    Loading,  // no result yet: the first read has not ended
    Failed,   // an error, also while an older status is still held
    Panel,    // a status
};

HostPageContent hostPageContent(const state::AsyncValue<HostStatus>& value);

// The description on the error card for a failed status read.
QString describeHostError(const HostL10n& l10n, const std::exception_ptr& error);

// The brand bar's chip: what the server is when it is the simulated one; empty for a real one.
QString practiceServerChip(const HostStatus& status, const HostL10n& l10n);

}  // namespace proctyl
