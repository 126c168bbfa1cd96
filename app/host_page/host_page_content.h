#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <optional>

#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"

namespace proctyl {

// What the main page shows for the status holder's value.
enum class HostPageContent {
    Loading,  // no result yet: the first read has not ended
    Failed,   // an error with no status read before it, or errors that have lasted too long
    Panel,    // a status; also the last one read while the reads fail for a short while
};

// How long the reads may fail while the page goes on showing the last status read (its card
// says that it could not be read again); after that the error card takes its place.
inline constexpr qint64 kFailedReadsKeepThePanelMs = 30'000;

// `failingForMs`: how long the reads have failed, while they do.
HostPageContent hostPageContent(const state::AsyncValue<HostStatus>& value,
                                std::optional<qint64> failingForMs = std::nullopt);

// The description on the error card for a failed status read.
QString describeHostError(const HostL10n& l10n, const std::exception_ptr& error);

// Whether a failed status read ran out of time.
bool isTimedOutRead(const std::exception_ptr& error);

// The brand bar's chip: what the server is when it is the simulated one; empty for a real one.
QString practiceServerChip(const HostStatus& status, const HostL10n& l10n);

}  // namespace proctyl
