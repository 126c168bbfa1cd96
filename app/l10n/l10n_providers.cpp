/*
 * Ties the message catalogue to the chosen locale through one provider.
 */
#include "l10n_providers.h"

#include "locale_controller.h"

namespace proctyl {

// The locale is watched inside the build, so the catalogue follows the language; an unsupported
// code makes the build throw UnsupportedLocaleError.
state::Provider<std::shared_ptr<const HostL10n>> hostL10nProvider(
    "hostL10nProvider",
    [](state::Ref ref) { return lookupHostL10n(ref.watch(hostLocaleProvider)); });

}  // namespace proctyl
