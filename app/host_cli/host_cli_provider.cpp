/*
 * Creates the bridge to the host tool and ties it to the tool's path and the language holder.
 */
#include "host_cli_provider.h"

#include "app/l10n/language_codes.h"
#include "app/l10n/locale_controller.h"
#include "system_host_cli.h"

namespace proctyl {

state::Provider<QString> hostCliPathProvider("hostCliPathProvider",
                                             [](state::Ref) { return findCliPath(); });

state::Provider<std::shared_ptr<HostCli>> hostCliProvider(
    "hostCliProvider", [](state::Ref ref) -> std::shared_ptr<HostCli> {
        // The path is read once, the language at each call of the function.
        return std::make_shared<SystemHostCli>(ref.read(hostCliPathProvider), [ref] {
            return toolLanguageFor(ref.read(hostLocaleProvider));
        });
    });

}  // namespace proctyl
