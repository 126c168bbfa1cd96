# Zips the Windows bundle (run with cmake -P by the target windows_zip): everything the user
# unpacks, and of server\ only bin\, not the state a simulated server left beside it.
# Variables: BUNDLE, ZIP.
cmake_minimum_required(VERSION 3.25)
file(GLOB entries RELATIVE "${BUNDLE}" "${BUNDLE}/*")
list(REMOVE_ITEM entries server)
list(APPEND entries server/bin)
list(SORT entries)
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip -- ${entries}
    WORKING_DIRECTORY "${BUNDLE}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "zip_bundle: could not write ${ZIP}")
endif()
