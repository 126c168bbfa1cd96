# The module's core: the bridge to the host tool and the decoders of what comes from outside (the
# tool's JSON and text, the progress file, the language file). It needs Qt Core and QCoro only, no
# views and no holders. Its sources are listed here once: the module links this library, and the
# fuzz targets build the same library again, instrumented.
#
# proctyl_add_core_library(<target>): the core as a static library <target>.
function(proctyl_add_core_library target)
    set(app "${PROJECT_SOURCE_DIR}/app")
    add_library(${target} STATIC
        ${app}/host_cli/cli_errors.h
        ${app}/host_cli/cli_paths.cpp ${app}/host_cli/cli_paths.h
        ${app}/host_cli/cli_result.h
        ${app}/host_cli/host_cli.h
        ${app}/host_cli/powershell_path.cpp ${app}/host_cli/powershell_path.h
        ${app}/host_cli/process_run.cpp ${app}/host_cli/process_run.h
        ${app}/host_cli/progress_file.cpp ${app}/host_cli/progress_file.h
        ${app}/host_cli/system_host_cli.cpp ${app}/host_cli/system_host_cli.h
        ${app}/host_cli/windows_argument_core.cpp ${app}/host_cli/windows_argument_core.h
        ${app}/host_cli/windows_quoting.cpp ${app}/host_cli/windows_quoting.h
        ${app}/host_controller/host_check.cpp ${app}/host_controller/host_check.h
        ${app}/host_controller/host_status.cpp ${app}/host_controller/host_status.h
        ${app}/host_controller/host_update_info.cpp ${app}/host_controller/host_update_info.h
        ${app}/json/json_fields.cpp ${app}/json/json_fields.h
        ${app}/json/json_text.cpp ${app}/json/json_text.h
        ${app}/json/text_decoding.cpp ${app}/json/text_decoding.h
        ${app}/l10n/lang_store.cpp ${app}/l10n/lang_store.h
        ${app}/l10n/language_codes.cpp ${app}/l10n/language_codes.h ${app}/l10n/languages.h
        ${app}/platform/local_file.cpp ${app}/platform/local_file.h
        ${app}/platform/off_ui_thread.h
        ${app}/platform/path_style.h
        ${app}/update/update_outcome.cpp ${app}/update/update_outcome.h
    )
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC Qt6::Core QCoro6::Core)
    # Linked into the module, a shared library.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
