/*
 * Fills the embedding's C structure with pointers into the startup record, without copying the
 * text.
 */
#include "engine_properties.h"

EngineProperties::EngineProperties(const EngineStartup& startup) {
    // By reference: the c_str() of a copy would dangle after each pass.
    for (const std::string& argument : startup.entry_point_arguments) {
        arguments_.push_back(argument.c_str());
    }
    properties_.assets_path = startup.assets_path.c_str();
    properties_.icu_data_path = startup.icu_data_path.c_str();
    properties_.module_library_path = startup.module_library_path.c_str();
    properties_.entry_point_name = startup.entry_point_name.c_str();
    properties_.entry_point_argc = static_cast<int>(arguments_.size());
    // Taken after the loop, since push_back can move the array; without arguments the pointer is
    // null and the count 0.
    properties_.entry_point_argv = arguments_.empty() ? nullptr : arguments_.data();
    properties_.gpu_preference = startup.gpu_preference;
    properties_.ui_thread_policy = startup.ui_thread_policy;
    properties_.reserved_flag = startup.reserved_flag;
}
