# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_sanitizers: with TALLYWICK_SANITIZE (which the test command turns on), Tallywick's
# code is built and linked with AddressSanitizer and UndefinedBehaviorSanitizer; any error
# they find ends the program. The runtime layer links it publicly, so everything built on it
# (the engine, the window, the program, the tests) is built the same way.
option(TALLYWICK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(tallywick_sanitizers INTERFACE)
if(TALLYWICK_SANITIZE)
    target_compile_options(tallywick_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tallywick_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
