# Lays out the Windows bundle as a user unpacks it (run with cmake -P by the target windows_bundle):
#
#   proctyl_host.exe, proctyl_embedding.dll, the three plugin DLLs     (built into BUNDLE)
#   the Qt and MinGW runtime DLLs they load, qt.conf                   (copied here)
#   plugins/platforms/qwindows.dll                                     (the only Qt plugin used)
#   qml/...   the QML modules the views import, without the unused Controls styles
#   data/app.so, data/app_assets/...                                   (built into BUNDLE)
#   server/bin/talvir-proctyl.exe with the DLLs it loads
#
# Variables: BUNDLE, QT_PREFIX, QML_SOURCES (list), SCANNER (qmlimportscanner of the host Qt),
# OBJDUMP, STRIP (empty: no stripping), RUNTIME_DIRS (list: where the MinGW runtime DLLs lie),
# EXTRA_PROGRAMS (list: further programs that get their DLLs beside them, e.g. test stand-ins).
#
# With PROGRAM set instead of BUNDLE, it lays out only that one Qt program's folder the same way
# (its DLLs, the platform plugin, qt.conf; no QML modules): the benchmarks' baseline.
cmake_minimum_required(VERSION 3.25)

if(PROGRAM)
    get_filename_component(BUNDLE "${PROGRAM}" DIRECTORY)
    set(QML_SOURCES none)
    set(SCANNER none)
endif()
foreach(variable BUNDLE QT_PREFIX QML_SOURCES SCANNER OBJDUMP RUNTIME_DIRS)
    if(NOT ${variable})
        message(FATAL_ERROR "deploy_bundle: ${variable} is not set")
    endif()
endforeach()

# Copies a file when it is new or changed, and strips the copy when it is a binary.
function(deploy_file source destination_dir)
    get_filename_component(name "${source}" NAME)
    set(target "${destination_dir}/${name}")
    if(EXISTS "${target}" AND NOT "${source}" IS_NEWER_THAN "${target}")
        return()
    endif()
    file(MAKE_DIRECTORY "${destination_dir}")
    file(COPY_FILE "${source}" "${target}")
    if(STRIP AND name MATCHES "\\.(dll|exe)$")
        execute_process(COMMAND "${STRIP}" --strip-unneeded "${target}" RESULT_VARIABLE stripped)
        if(NOT stripped EQUAL 0)
            message(FATAL_ERROR "deploy_bundle: could not strip ${target}")
        endif()
    endif()
endfunction()

set(binaries)
if(NOT PROGRAM)
    # The QML modules the views import, as the host's scanner finds them in the prefix.
    set(scanner_arguments)
    foreach(folder IN LISTS QML_SOURCES)
        list(APPEND scanner_arguments -rootPath "${folder}")
    endforeach()
    execute_process(
        COMMAND "${SCANNER}" ${scanner_arguments} -importPath "${QT_PREFIX}/qml"
        OUTPUT_VARIABLE imports RESULT_VARIABLE scanned)
    if(NOT scanned EQUAL 0)
        message(FATAL_ERROR "deploy_bundle: ${SCANNER} failed")
    endif()
    # QtQuick.Controls names every style it has as an optional import; the program sets Basic.
    set(unused_modules_regex
        "^QtQuick\\.Controls\\.(Fusion|Material|Imagine|Universal|Windows|macOS|iOS)(\\..*)?$|^QtQuick\\.NativeStyle$")
    set(qml_modules)
    string(JSON count LENGTH "${imports}")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON type ERROR_VARIABLE no_type GET "${imports}" ${index} type)
        string(JSON name ERROR_VARIABLE no_name GET "${imports}" ${index} name)
        string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
        if(no_path OR NOT type STREQUAL "module" OR name MATCHES "${unused_modules_regex}")
            continue()
        endif()
        file(RELATIVE_PATH relative "${QT_PREFIX}/qml" "${path}")
        if(relative MATCHES "^\\.\\.")
            continue()  # the program's own modules, built into its libraries
        endif()
        list(APPEND qml_modules "${relative}")
    endforeach()
    list(REMOVE_DUPLICATES qml_modules)

    # A module folder's own files (its sub-modules are listed on their own), without what only
    # tools read.
    foreach(relative IN LISTS qml_modules)
        file(GLOB files LIST_DIRECTORIES false "${QT_PREFIX}/qml/${relative}/*")
        foreach(file IN LISTS files)
            if(file MATCHES "\\.(qmltypes|json|debug)$")
                continue()
            endif()
            deploy_file("${file}" "${BUNDLE}/qml/${relative}")
            if(file MATCHES "\\.dll$")
                get_filename_component(name "${file}" NAME)
                list(APPEND binaries "${BUNDLE}/qml/${relative}/${name}")
            endif()
        endforeach()
    endforeach()

endif()

deploy_file("${QT_PREFIX}/plugins/platforms/qwindows.dll" "${BUNDLE}/plugins/platforms")
list(APPEND binaries "${BUNDLE}/plugins/platforms/qwindows.dll")

file(WRITE "${BUNDLE}/qt.conf.new" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\n")
file(COPY_FILE "${BUNDLE}/qt.conf.new" "${BUNDLE}/qt.conf" ONLY_IF_DIFFERENT)
file(REMOVE "${BUNDLE}/qt.conf.new")

# Every DLL in the prefix and the MinGW runtime folders, by its name in lower case: Windows finds
# DLLs whatever the case of the name a binary imports.
set(known_dlls)
foreach(folder "${QT_PREFIX}/bin" ${RUNTIME_DIRS})
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED known_dll_${key})
            set(known_dll_${key} "${dll}")
        endif()
    endforeach()
endforeach()

# Copies beside the binaries every DLL they load, and what those load in turn, that the prefix or
# the MinGW runtime has; any other DLL is the system's.
function(deploy_dependencies destination_dir)
    set(queue ${ARGN})
    set(seen)
    while(queue)
        list(POP_FRONT queue binary)
        execute_process(COMMAND "${OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers
            RESULT_VARIABLE dumped)
        if(NOT dumped EQUAL 0)
            message(FATAL_ERROR "deploy_bundle: cannot read the imports of ${binary}")
        endif()
        string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
        foreach(import IN LISTS imports)
            string(REGEX REPLACE "^DLL Name: " "" name "${import}")
            string(STRIP "${name}" name)
            string(TOLOWER "${name}" key)
            if(key IN_LIST seen OR NOT DEFINED known_dll_${key})
                continue()
            endif()
            list(APPEND seen "${key}")
            deploy_file("${known_dll_${key}}" "${destination_dir}")
            get_filename_component(file_name "${known_dll_${key}}" NAME)
            list(APPEND queue "${destination_dir}/${file_name}")
        endforeach()
    endwhile()
endfunction()

if(PROGRAM)
    deploy_dependencies("${BUNDLE}" "${PROGRAM}" ${binaries})
    return()
endif()
file(GLOB own_binaries "${BUNDLE}/*.exe" "${BUNDLE}/*.dll")
list(FILTER own_binaries EXCLUDE REGEX "/(Qt6[^/]*|lib[^/]*)\\.dll$")
deploy_dependencies("${BUNDLE}" ${own_binaries} "${BUNDLE}/data/app.so" ${binaries})
deploy_dependencies("${BUNDLE}/server/bin" "${BUNDLE}/server/bin/talvir-proctyl.exe")
foreach(program IN LISTS EXTRA_PROGRAMS)
    get_filename_component(folder "${program}" DIRECTORY)
    deploy_dependencies("${folder}" "${program}")
endforeach()
