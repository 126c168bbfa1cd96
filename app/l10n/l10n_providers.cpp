#include "l10n_providers.h"

#include "app/host_cli/host_cli_language.h"

namespace proctyl {

// English until the language holder decides the language.
state::Provider<std::shared_ptr<const HostL10n>> hostL10nProvider(
    "hostL10nProvider", [](state::Ref) { return lookupHostL10n(QStringLiteral("en")); });

}  // namespace proctyl
