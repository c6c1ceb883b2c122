# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_hardening: protections for Tallywick's own code that the compiler does not give
# by default. The runtime layer links it publicly, so the engine, the window, the program and
# the tests all get it.
#
# On Linux it is empty: the Debian package takes Debian's own flags from dpkg-buildflags
# (scripts/package.sh), and a developer's build is left as the developer chose.
# On Windows, MinGW-w64's GCC gives ASLR (with high entropy) and DEP by default, but no
# stack protector: it is added here, with GCC's support library for it (libssp) linked into
# the program, so that nothing more ships beside it.
add_library(tallywick_hardening INTERFACE)
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tallywick_hardening INTERFACE -fstack-protector-strong)
    target_link_libraries(tallywick_hardening INTERFACE -l:libssp.a)
endif()
