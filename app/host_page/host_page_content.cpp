#include "host_page_content.h"

#include "app/host_cli/cli_errors.h"
#include "app/host_controller/host_status_controller.h"

namespace proctyl {

HostPageContent hostPageContent(const state::AsyncValue<HostStatus>& value,
                                std::optional<qint64> failingForMs) {
    if (value.hasError()) {
        // One failed read says little about the server: the last status stays, marked as such,
        // unless the reads keep failing.
        const bool shortWhile = failingForMs.value_or(0) < kFailedReadsKeepThePanelMs;
        return value.hasValue() && shortWhile ? HostPageContent::Panel : HostPageContent::Failed;
    }
    if (value.hasValue())
        return HostPageContent::Panel;
    return HostPageContent::Loading;
}

QString describeHostError(const HostL10n& l10n, const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CliUnavailableException&) {
        return l10n.text("failedMissingComponent");
    } catch (const CliTimeoutException&) {
        // A busy machine, not a broken installation: no advice to reinstall.
        return l10n.text("failedTimedOut").arg(statusReadLimitSeconds());
    } catch (const CliOutputTooLargeError&) {
        return l10n.text("failedAnswerTooLarge");
    } catch (...) {
    }
    return l10n.text("failedGeneral");
}

bool isTimedOutRead(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CliTimeoutException&) {
        return true;
    } catch (...) {
    }
    return false;
}

QString practiceServerChip(const HostStatus& status, const HostL10n& l10n) {
    return status.simulated ? l10n.text("practiceServer") : QString();
}

}  // namespace proctyl
