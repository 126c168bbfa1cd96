/*
 * Creates one registrar per plugin name on first request and reaches the engine's view and
 * messenger through it.
 */
#include "plugin_registrar.h"

#include "engine.h"

ProctylPluginRegistrarRef ProctylEngineGetPluginRegistrar(ProctylEngineRef engine,
                                                          const char* plugin_name) {
    if (engine == nullptr || plugin_name == nullptr) {
        return nullptr;
    }
    // Indexing adds an empty entry for a new name, which is filled below; later calls with that
    // name return the same pointer.
    auto& registrar = engine->registrars[plugin_name];
    if (!registrar) {
        registrar = std::make_unique<ProctylPluginRegistrar>(
            ProctylPluginRegistrar{engine, std::string(plugin_name)});
    }
    return registrar.get();
}

ProctylViewRef ProctylPluginRegistrarGetView(ProctylPluginRegistrarRef registrar) {
    return registrar != nullptr ? registrar->engine->view : nullptr;
}

ProctylMessengerRef ProctylPluginRegistrarGetMessenger(ProctylPluginRegistrarRef registrar) {
    return registrar != nullptr ? &registrar->engine->messenger : nullptr;
}
