# The interface languages for the build's own lists (a test per language): their codes in their
# order, read from the one list, app/l10n/languages.h, where each entry names its `.code = "xx"`.
# tst_language checks that these are the codes of the list the program reads.
#
# proctyl_language_codes(<variable>)
function(proctyl_language_codes variable)
    set(header "${PROJECT_SOURCE_DIR}/app/l10n/languages.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
    file(READ "${header}" list)
    string(REGEX MATCHALL "\\.code = \"[^\"]+\"" fields "${list}")
    set(codes)
    foreach(field IN LISTS fields)
        string(REGEX REPLACE "^\\.code = \"([^\"]+)\"$" "\\1" code "${field}")
        list(APPEND codes "${code}")
    endforeach()
    if(NOT codes)
        message(FATAL_ERROR "no language in ${header}")
    endif()
    set(${variable} "${codes}" PARENT_SCOPE)
endfunction()
