/*
 * Implements the embedding's engine and plugin registrar calls for tests: each call writes a log
 * line, and only the state that other calls need is kept. That state hangs off the ProctylEngine,
 * which owns its registrars by plugin name, while registrars and delegate entries point back with
 * plain pointers. Registrar handles are therefore valid only as long as their engine. The switches
 * from CurrentBehaviour can make creation load a library first or fail.
 */
#include <algorithm>

#include "behaviour.h"
#include "call_log.h"
#include "engine_state.h"

namespace {

// Where the host's process takes a library from when it is asked for by name.
void LoadLibraryByName(const std::wstring& name) {
    HMODULE library = LoadLibraryW(name.c_str());
    wchar_t path[MAX_PATH] = L"";
    if (library != nullptr) {
        GetModuleFileNameW(library, path, MAX_PATH);
    }
    LogCall("LoadLibrary name=%s loaded=%d path=%s", Utf8(name.c_str()).c_str(),
            library != nullptr ? 1 : 0, Utf8(path).c_str());
    // Released only after the path was read, because the handle may name no loaded module
    // afterwards.
    if (library != nullptr) {
        FreeLibrary(library);
    }
}

}  // namespace

// Logged here rather than in ProctylEngineDestroy, so an engine released by a view controller's
// unique_ptr leaves the line too.
ProctylEngine::~ProctylEngine() {
    LogCall("EngineDestroyed");
}

ProctylEngineRef ProctylEngineCreate(const ProctylEngineProperties* properties) {
    if (properties == nullptr) {
        LogCall("EngineCreate properties=null");
        return nullptr;
    }
    LogCall("EngineCreate assets=%s icu=%s module=%s entry=%s argc=%d argv=%s settings=%d,%d,%d",
            Utf8(properties->assets_path).c_str(), Utf8(properties->icu_data_path).c_str(),
            Utf8(properties->module_library_path).c_str(),
            properties->entry_point_name != nullptr ? properties->entry_point_name : "(null)",
            properties->entry_point_argc, properties->entry_point_argv != nullptr ? "set" : "null",
            static_cast<int>(properties->gpu_preference),
            static_cast<int>(properties->ui_thread_policy), properties->reserved_flag ? 1 : 0);
    // A null argv logs no arguments, whatever argc says.
    for (int i = 0; i < properties->entry_point_argc && properties->entry_point_argv != nullptr;
         ++i) {
        LogCall("EngineArgument index=%d utf8=%s", i,
                HexBytes(properties->entry_point_argv[i]).c_str());
    }
    // Comes before the failure switch, so a run with both set logs the library line and then the
    // failed creation.
    if (!CurrentBehaviour().load_library.empty()) {
        LoadLibraryByName(CurrentBehaviour().load_library);
    }
    if (CurrentBehaviour().fail_engine) {
        LogCall("EngineCreate failed");
        return nullptr;
    }
    auto* engine = new ProctylEngine();
    LogCall("EngineCreate engine=%p", static_cast<void*>(engine));
    return engine;
}

// Null is logged and gives false; deleting it does nothing.
bool ProctylEngineDestroy(ProctylEngineRef engine) {
    LogCall("EngineDestroy engine=%p", static_cast<void*>(engine));
    const bool destroyed = engine != nullptr;
    delete engine;
    return destroyed;
}

ProctylPluginRegistrarRef ProctylEngineGetPluginRegistrar(ProctylEngineRef engine,
                                                          const char* plugin_name) {
    // A new name inserts an empty pointer, filled below; a known name gives the same registrar
    // again. The map holds pointers, so a handle stays valid as more plugins are added.
    std::unique_ptr<ProctylPluginRegistrar>& registrar = engine->registrars[plugin_name];
    if (registrar == nullptr) {
        registrar = std::make_unique<ProctylPluginRegistrar>();
        registrar->engine = engine;
        registrar->name = plugin_name;
    }
    LogCall("EngineGetPluginRegistrar name=%s registrar=%p", plugin_name,
            static_cast<void*>(registrar.get()));
    return registrar.get();
}

void ProctylEngineSetNextFrameCallback(ProctylEngineRef engine, ProctylFrameCallback callback,
                                       void* user_data) {
    LogCall("EngineSetNextFrameCallback user_data=%p", user_data);
    // There is one slot: a second request before the frame replaces the first.
    engine->next_frame_callback = callback;
    engine->next_frame_user_data = user_data;
}

void ProctylEngineReloadSystemFonts(ProctylEngineRef engine) {
    LogCall("EngineReloadSystemFonts engine=%p", static_cast<void*>(engine));
}

ProctylViewRef ProctylPluginRegistrarGetView(ProctylPluginRegistrarRef registrar) {
    LogCall("PluginRegistrarGetView name=%s", registrar->name.c_str());
    return registrar->engine->view;
}

void ProctylPluginRegistrarRegisterTopLevelWindowProcDelegate(ProctylPluginRegistrarRef registrar,
                                                              ProctylWindowProcDelegate delegate,
                                                              void* user_data) {
    LogCall("RegisterTopLevelWindowProcDelegate name=%s", registrar->name.c_str());
    registrar->engine->delegates.push_back({registrar, delegate, user_data});
}

void ProctylPluginRegistrarUnregisterTopLevelWindowProcDelegate(
    ProctylPluginRegistrarRef registrar, ProctylWindowProcDelegate delegate) {
    LogCall("UnregisterTopLevelWindowProcDelegate name=%s", registrar->name.c_str());
    // The user data is not compared: a delegate registered twice by one registrar with different
    // data loses both entries in one call, while another registrar's entry for the same function
    // stays.
    std::erase_if(registrar->engine->delegates, [&](const TopLevelWindowProcDelegate& entry) {
        return entry.registrar == registrar && entry.delegate == delegate;
    });
}
