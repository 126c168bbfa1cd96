# Cross build of the whole program for 64-bit Windows: MinGW-w64 (posix threads) against the Qt for
# Windows that scripts/setup unpacks into a cache. Debian's own Qt 6.4.2 tools (moc, rcc,
# qmlcachegen, qsb) do the host work, so their version must match the target's exactly.
#
# PROCTYL_WINDOWS_QT (environment or cache) names the prefix; by default the cache of scripts/setup.
if(NOT PROCTYL_WINDOWS_QT)
    if(DEFINED ENV{PROCTYL_WINDOWS_QT})
        set(PROCTYL_WINDOWS_QT "$ENV{PROCTYL_WINDOWS_QT}")
    elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(PROCTYL_WINDOWS_QT "$ENV{XDG_CACHE_HOME}/proctyl/qt6-mingw")
    else()
        set(PROCTYL_WINDOWS_QT "$ENV{HOME}/.cache/proctyl/qt6-mingw")
    endif()
endif()
set(PROCTYL_WINDOWS_QT "${PROCTYL_WINDOWS_QT}" CACHE PATH "Qt for Windows (MinGW-w64) prefix")
if(NOT EXISTS "${PROCTYL_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for Windows at ${PROCTYL_WINDOWS_QT}: run scripts/setup, which "
        "unpacks it there, or set PROCTYL_WINDOWS_QT to its prefix.")
endif()
# Try-compiles load this file again and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROCTYL_WINDOWS_QT)

set(QT_HOST_PATH "/usr" CACHE PATH "Prefix of the host's Qt tools")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH "CMake folder of the host's Qt")

# Chains the prefix's MinGW toolchain file and adds the prefix to the search roots.
include("${PROCTYL_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
