#include "host_cli_provider.h"

#include "system_host_cli.h"

namespace proctyl {

state::Provider<std::shared_ptr<HostCli>> hostCliProvider(
    "hostCliProvider",
    [](state::Ref) -> std::shared_ptr<HostCli> { return std::make_shared<SystemHostCli>(findCliPath()); });

}  // namespace proctyl
