#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the UI engine runs: built once by the entry point and copied into the window.
struct EngineStartup {
    std::wstring assets_path;
    std::wstring icu_data_path;
    std::wstring module_library_path;
    std::string entry_point_name;  // empty: the module's default entry
    std::vector<std::string> entry_point_arguments;
    int32_t gpu_preference = 0;
    int32_t ui_thread_policy = 0;
    bool reserved_flag = false;
};

// The record for the data folder `base_folder`, without arguments. The paths stay relative: the
// embedding resolves them against the executable's folder.
EngineStartup MakeEngineStartup(const std::wstring& base_folder);
