# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 GCC, the POSIX thread variant
# (the win32 variant has no std::thread, which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYWICK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLYWICK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYWICK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYWICK_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot (and whatever prefixes the caller adds);
# programs run on this machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TALLYWICK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
