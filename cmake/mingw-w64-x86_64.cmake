# Cross-building Teeward for 64-bit Windows with Debian's MinGW-w64 compilers (the
# POSIX threading variant, which std::jthread needs). Programs are run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TEEWARD_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TEEWARD_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TEEWARD_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TEEWARD_MINGW}-windres)

# Libraries and packages only from the MinGW tree, never the host's; programs
# (cmake, python3) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TEEWARD_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file to ship: the compiler's own runtime (libstdc++, libgcc, winpthread) is
# linked in, so that the program imports only the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Built programs run under Wine (tests/windows/wine-run keeps one prefix and one
# Wine server for the build).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run)

# nlohmann-json is header-only: its own headers, without the host's (cmake/windows/).
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/windows/nlohmann_json)

# A release is built at -O2: at -O3 GCC 12 warns falsely (-Wrestrict) inside
# libstdc++'s own string copying. It is stripped, as a program to ship.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s" CACHE STRING "Link flags of a release")
