# Cross-builds the Windows program on Debian with mingw-w64 (the posix threading flavour, whose
# C++ library has std::thread and friends), and runs what it builds under wine: ctest and
# try_run go through CMAKE_CROSSCOMPILING_EMULATOR.
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# wine in a prefix of the build folder's own, quiet, with no offer to fetch Mono or Gecko and no
# menu entries made for the desktop (winemenubuilder): nothing of the user's ~/.wine, menus or
# icons is read or written. The tests make the prefix first and stop its
# wineserver last (tests/win32/CMakeLists.txt).
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d wine)

# Static C and C++ runtimes: a program imports Windows' own DLLs alone, and runs from any folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
