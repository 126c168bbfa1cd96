# Zips the Windows bundle (run with cmake -P by the target windows_zip): everything the user
# unpacks, and of server\ only bin\ in the practice package, never the state a simulated server
# left beside it. The product's zip holds no server\ at all: the exam server's installer puts the
# real host tool into server\bin; the simulated one there would show a server that does not exist.
# Variables: BUNDLE, ZIP, PRACTICE (true: with the simulated tool in server\bin).
cmake_minimum_required(VERSION 3.25)
foreach(variable BUNDLE ZIP)
    if(NOT ${variable})
        message(FATAL_ERROR "zip_bundle: ${variable} is not set")
    endif()
endforeach()
file(GLOB entries RELATIVE "${BUNDLE}" "${BUNDLE}/*")
list(REMOVE_ITEM entries server)
if(PRACTICE)
    if(NOT EXISTS "${BUNDLE}/server/bin/talvir-proctyl.exe")
        message(FATAL_ERROR "zip_bundle: no simulated tool in ${BUNDLE}/server/bin")
    endif()
    list(APPEND entries server/bin)
endif()
list(SORT entries)
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip -- ${entries}
    WORKING_DIRECTORY "${BUNDLE}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "zip_bundle: could not write ${ZIP}")
endif()
