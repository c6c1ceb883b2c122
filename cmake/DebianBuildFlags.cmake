# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_debian_build_flags(<architecture> <compile-flags-var> <link-flags-var>)
# The compiler and linker flags Debian builds a package with for <architecture> (a Debian
# name: amd64, arm64, ...): dpkg-buildflags with every hardening feature, as a package's
# debian/rules asks with hardening=+all, read in the source folder, which their
# -ffile-prefix-map maps to ".". The preprocessor flags go with the compiler's, as Debian's
# helper for CMake does.
#
# Debian 13's dpkg also turns on stack clash protection and branch protection, each only
# where the compiler has it for that architecture. Debian 12's dpkg knows neither feature,
# though its compiler has both: there they are added as Debian 13's dpkg adds them, by the
# same table (Dpkg/Vendor/Debian.pm), so that an arm64 build never gets an x86 option.
function(tallywick_debian_build_flags architecture compile_flags link_flags)
    set(environment DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH=${architecture})
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} dpkg-buildflags --get ${kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                            dpkg-buildflags --query-features hardening
                    OUTPUT_VARIABLE features COMMAND_ERROR_IS_FATAL ANY)
    set(added)
    if(NOT features MATCHES "Feature: stackclash"
       AND architecture MATCHES "^(amd64|arm64|armhf|armel)$")
        list(APPEND added -fstack-clash-protection)
    endif()
    if(NOT features MATCHES "Feature: branch")
        if(architecture STREQUAL "amd64")
            list(APPEND added -fcf-protection)
        elseif(architecture STREQUAL "arm64")
            list(APPEND added -mbranch-protection=standard)
        endif()
    endif()
    list(JOIN added " " added)
    string(STRIP "${CPPFLAGS} ${CXXFLAGS} ${added}" compile)
    set(${compile_flags} "${compile}" PARENT_SCOPE)
    set(${link_flags} "${LDFLAGS}" PARENT_SCOPE)
endfunction()
