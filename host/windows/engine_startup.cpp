#include "engine_startup.h"

EngineStartup MakeEngineStartup(const std::wstring& base_folder) {
    EngineStartup startup;
    // The asset folder's name is the one the embedding looks for inside the data folder.
    startup.assets_path = base_folder + L"\\app_assets";
    startup.icu_data_path = base_folder + L"\\icudtl.dat";
    startup.module_library_path = base_folder + L"\\app.so";
    return startup;
}
