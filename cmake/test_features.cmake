# The features by which the tests are labelled, so that `ctest -L <feature>` (and
# `scripts/test -L <feature>`) runs what a change to that feature needs: its decisions, its views
# and the page tests that show it. Every test carries at least one; a test of several features
# carries each (the page's keyboard test is also a test of the status card). The build fails on a
# test without one (cmake/check_test_features.cmake).
set(PROCTYL_TEST_FEATURES
    status-card   # the status card: its look, its actions and commands, the page that shows it
    status-read   # the status holder and the decoding of the tool's status
    error-card    # the page when the status cannot be read
    checks        # the machine checks: their holder, summary, row and list
    autostart     # the start-at-boot switch
    update        # the update check, section, prompt and run
    address       # the address card: its rows, copy, open
    projection    # the projection page, its QR code, the menu of displays, its window
    setup-card    # the card while no administrator exists
    footer        # the footer's links
    language      # the languages, the catalogue, the language file and switch
    stop-alert    # the alert when the server stops by itself, and the banner while it is down
    brand-bar     # the brand bar and its logo
    a11y          # keyboard, screen readers, contrast, larger text
    host-tool     # the bridge to the host tool: processes, paths, quoting, PowerShell
    sim           # the simulated host tool and the stand-in PowerShell
    startup       # the module's start: its fonts, the first frame, the start view
    bundle        # the bundle as a user unpacks it, and its zips
    embedding     # the embedding of the engine in a host
    plugins       # the native plugins and their channels
    ui-kit        # the maker's UI kit
    state         # the state container
    windows-host  # the Windows host program: its window, DPI, second start, the Wine session
)

# ctest's -L takes a regular expression: no feature's name may hold another's, so that
# `-L status-card` selects that feature alone.
foreach(feature IN LISTS PROCTYL_TEST_FEATURES)
    foreach(other IN LISTS PROCTYL_TEST_FEATURES)
        string(FIND "${other}" "${feature}" at)
        if(NOT feature STREQUAL other AND at GREATER -1)
            message(FATAL_ERROR "test feature ${other} holds the name of ${feature}")
        endif()
    endforeach()
endforeach()

# proctyl_features(<test> <feature...>): labels a test of this folder with features of the list.
# A test that this build does not make (a tool it lacks) is passed over.
function(proctyl_features test)
    foreach(feature IN LISTS ARGN)
        if(NOT feature IN_LIST PROCTYL_TEST_FEATURES)
            message(FATAL_ERROR "${test}: ${feature} is not a feature of PROCTYL_TEST_FEATURES")
        endif()
    endforeach()
    if(TEST ${test})
        set_property(TEST ${test} APPEND PROPERTY LABELS ${ARGN})
    endif()
endfunction()

# proctyl_check_test_features(): every build checks, from ctest's own list of this tree's tests,
# that each test has a feature label.
function(proctyl_check_test_features)
    add_custom_target(test_features ALL
        COMMAND "${CMAKE_COMMAND}" "-DCTEST=${CMAKE_CTEST_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
            -P "${PROJECT_SOURCE_DIR}/cmake/check_test_features.cmake"
        COMMENT "Every test has a feature label"
        VERBATIM)
endfunction()
