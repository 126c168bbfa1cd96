/*
 * Defines the two holders with factories for their notifiers, which start empty and get their
 * values through set().
 */
#include "platform_holders.h"

namespace proctyl {

state::NotifierProvider<PlatformChannels> platformChannelsProvider("platformChannelsProvider", [] {
    return std::make_shared<PlatformChannels>();
});

state::NotifierProvider<AssetsFolder> assetsFolderProvider("assetsFolderProvider", [] {
    return std::make_shared<AssetsFolder>();
});

}  // namespace proctyl
