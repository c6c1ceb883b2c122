# SPDX-License-Identifier: GPL-3.0-or-later
# The flags the Debian package would be built with on each architecture, asked of this
# machine's dpkg as a build for that architecture would ask: every protection its compiler
# has there, and never another architecture's option (GCC stops at the first compile on one
# it does not know).
#   cmake -DPROJECT_SOURCE_DIR=... -P check_debian_flags.cmake
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
include(DebianBuildFlags)

# architecture | the flags it must have | the flags it must not have, each list by commas
set(table
    "amd64|-fstack-protector-strong,-fstack-clash-protection,-fcf-protection|-mbranch-protection"
    "arm64|-fstack-protector-strong,-fstack-clash-protection,-mbranch-protection=standard|-fcf-protection"
    "armhf|-fstack-clash-protection|-fcf-protection,-mbranch-protection"
    "ppc64el|-fstack-protector-strong|-fstack-clash-protection,-fcf-protection,-mbranch-protection")
foreach(row IN LISTS table)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 architecture)
    list(GET row 1 wanted)
    list(GET row 2 unwanted)
    string(REPLACE "," ";" wanted "${wanted}")
    string(REPLACE "," ";" unwanted "${unwanted}")
    tallywick_debian_build_flags(${architecture} compile link)
    set(flags " ${compile} ")
    foreach(flag IN LISTS wanted)
        if(NOT flags MATCHES " ${flag}[ =]")
            message(FATAL_ERROR "${architecture}: ${flag} is missing from ${compile}")
        endif()
    endforeach()
    foreach(flag IN LISTS unwanted)
        if(flags MATCHES " ${flag}[ =]")
            message(FATAL_ERROR "${architecture}: ${flag} is not for it: ${compile}")
        endif()
    endforeach()
    if(NOT link MATCHES "-Wl,-z,relro" OR NOT link MATCHES "-Wl,-z,now")
        message(FATAL_ERROR "${architecture}: the linker flags lack relro and now: ${link}")
    endif()
    message(STATUS "${architecture}: ${compile} | ${link}")
endforeach()
