# The two Windows zips made from a small bundle laid out like the real one: the product holds no
# server\ (no simulated tool that would show a server that does not exist), the practice package
# holds the simulated tool in server\bin, and neither holds the state a simulated server left.
# Variables: ZIP_SCRIPT (host/windows/bundle/zip_bundle.cmake), WORK (an empty folder to use).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(bundle "${WORK}/bundle")
foreach(file proctyl_host.exe proctyl_embedding.dll qt.conf data/app.so qml/QtQuick/qmldir
        plugins/platforms/qwindows.dll server/bin/talvir-proctyl.exe server/bin/Qt6Core.dll
        server/state.json server/logs/tool.log)
    file(WRITE "${bundle}/${file}" "${file}")
endforeach()

# The entries of a zip, files only, with forward slashes.
function(zip_files zip out)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing
        RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "cannot list ${zip}")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(files)
    foreach(line IN LISTS lines)
        string(REPLACE "\\" "/" line "${line}")
        if(line AND NOT line MATCHES "/$")
            list(APPEND files "${line}")
        endif()
    endforeach()
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(expect_files zip expected)
    zip_files("${zip}" actual)
    list(SORT expected)
    if(NOT actual STREQUAL expected)
        message(SEND_ERROR "FAIL: ${zip}\n  holds    ${actual}\n  expected ${expected}")
    else()
        message(STATUS "PASS: ${zip}")
    endif()
endfunction()

set(product proctyl_host.exe proctyl_embedding.dll qt.conf data/app.so qml/QtQuick/qmldir
    plugins/platforms/qwindows.dll)
foreach(kind product practice)
    set(practice OFF)
    if(kind STREQUAL "practice")
        set(practice ON)
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DBUNDLE=${bundle}" "-DZIP=${WORK}/${kind}.zip"
        "-DPRACTICE=${practice}" -P "${ZIP_SCRIPT}" RESULT_VARIABLE zipped)
    if(NOT zipped EQUAL 0)
        message(FATAL_ERROR "FAIL: the ${kind} zip was not made")
    endif()
endforeach()
expect_files("${WORK}/product.zip" "${product}")
expect_files("${WORK}/practice.zip"
    "${product};server/bin/talvir-proctyl.exe;server/bin/Qt6Core.dll")
