# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds each package. A Debian package whose library dependencies
# were not worked out would install and then fail to start, so stop instead of making one.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(TALLYWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
    find_program(TALLYWICK_FILE file)
    if(NOT TALLYWICK_DPKG_SHLIBDEPS OR NOT TALLYWICK_FILE)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps and file to work out its "
                            "library dependencies: apt-get install dpkg-dev file "
                            "(or run scripts/package.sh, which installs them)")
    endif()
endif()
