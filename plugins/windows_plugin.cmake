# proctyl_add_windows_plugin(<target> SOURCES <files...> [LIBRARIES <libraries...>]): the Windows
# side of a plugin, a DLL named like the plugin exporting its entry point only. Called from
# plugins/<name>/windows/. It links the embedding's import library; the Windows tests run the same
# DLL against the test engine, which exports the same functions under the same DLL name.

function(proctyl_add_windows_plugin target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_include_directories(${target}
        PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/.." "${PROJECT_SOURCE_DIR}/embedding/include"
        PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    # The import library alone: the plugin sees the C interface, never the Qt behind it.
    target_link_libraries(${target} PRIVATE $<TARGET_LINKER_FILE:proctyl_embedding> proctyl_channels
        ${ARG_LIBRARIES})
    add_dependencies(${target} proctyl_embedding)
    string(TOUPPER "${target}" building)
    target_compile_definitions(${target} PRIVATE ${building}_BUILDING UNICODE _UNICODE)
    # Without MinGW's "lib": the host imports the DLLs by these names.
    set_target_properties(${target} PROPERTIES PREFIX "")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROCTYL_BUNDLE_DIR}")
    if(MINGW)
        # Plain C at its surface: the MinGW runtime linked in, nothing more to ship for it.
        target_link_options(${target} PRIVATE -static)
    endif()
endfunction()
