# proctyl_add_windows_plugin(<target> SOURCES <files...> [LIBRARIES <libraries...>]): the Windows
# side of a plugin, a DLL named like the plugin exporting its entry point only. Called from
# plugins/<name>/windows/. It links PROCTYL_WINDOWS_EMBEDDING, the Qt embedding unless the cross
# build names its test engine.

set(PROCTYL_PLUGIN_SUPPORT_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(proctyl_add_windows_plugin target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT PROCTYL_WINDOWS_EMBEDDING)
        set(PROCTYL_WINDOWS_EMBEDDING proctyl_embedding)
    endif()
    add_library(${target} SHARED ${ARG_SOURCES})
    target_include_directories(${target}
        PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/.."
        PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}" "${PROCTYL_PLUGIN_SUPPORT_DIR}")
    target_link_libraries(${target} PUBLIC ${PROCTYL_WINDOWS_EMBEDDING} PRIVATE ${ARG_LIBRARIES})
    string(TOUPPER "${target}" building)
    target_compile_definitions(${target} PRIVATE ${building}_BUILDING UNICODE _UNICODE)
    # Without MinGW's "lib": the host imports the DLLs by these names.
    set_target_properties(${target} PROPERTIES PREFIX "")
    if(DEFINED PROCTYL_BUNDLE_DIR)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROCTYL_BUNDLE_DIR}")
    endif()
endfunction()
