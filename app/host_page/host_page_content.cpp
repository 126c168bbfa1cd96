#include "host_page_content.h"

#include "app/host_cli/cli_errors.h"

namespace proctyl {

HostPageContent hostPageContent(const state::AsyncValue<HostStatus>& value) {
    if (value.hasError())
        return HostPageContent::Failed;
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
    } catch (...) {
    }
    return l10n.text("failedGeneral");
}

QString practiceServerChip(const HostStatus& status, const HostL10n& l10n) {
    return status.simulated ? l10n.text("practiceServer") : QString();
}

}  // namespace proctyl
