# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, described once: the flags it is built with, what it holds and needs,
# its file's name, how its program is stripped, and its checksum. In a build configured with
# the preset debian-package (scripts/package.sh), `cpack -G DEB` makes
# tallywick_<version>~deb<release>_<architecture>.deb and its .sha256 beside it.
include(ShippedFiles)

# Built as Debian builds its packages, with the preset debian-package: Debian's flags for
# this machine's architecture (cmake/DebianBuildFlags.cmake), and CMake's build type "None",
# so that those flags alone decide. Without it a developer's build is left as the developer
# configures it.
option(TALLYWICK_DEBIAN_FLAGS "Build with the flags Debian builds its packages with" OFF)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(TALLYWICK_DEBIAN_FLAGS)
    include(DebianBuildFlags)
    tallywick_debian_build_flags(${architecture} CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS}")
endif()

set(CPACK_PACKAGE_NAME tallywick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Snowdrift Softworks")
set(CPACK_PACKAGE_CONTACT "Snowdrift Softworks <tallywick-support@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill with whole numbers from 1 to 10")
set(CPACK_PACKAGE_DESCRIPTION "Tallywick asks arithmetic questions with whole numbers from 1
to 10, marks every answer in a log and keeps the score, by mouse or by
keyboard alone. Its interface is in Simplified Chinese.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program runs without them and says what is missing (a substitute face, English
# button texts), so they are recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming, qt6-translations-l10n")
# One package holding the program and the Debian documentation, which only the package
# installs.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)

# The Debian release the package is built on is part of its version: each release's package
# needs that release's Qt libraries (Debian 13 renamed them), so the two are two packages,
# 1.0.0.5~deb12 and 1.0.0.5~deb13, which sort below 1.0.0.5 and in the order of the
# releases, so that upgrading Debian upgrades the package too. A Debian without a release
# number (testing, unstable) or another system gets the plain version.
cmake_host_system_information(RESULT system QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET system 0 system_id)
list(GET system 1 system_release)
set(TALLYWICK_DEBIAN_VERSION ${PROJECT_VERSION})
if(system_id STREQUAL "debian" AND system_release MATCHES "^[0-9]+$")
    string(APPEND TALLYWICK_DEBIAN_VERSION "~deb${system_release}")
endif()
set(CPACK_DEBIAN_PACKAGE_VERSION ${TALLYWICK_DEBIAN_VERSION})

# Named as Debian names packages, for the architecture this machine builds for.
if(NOT architecture)
    set(architecture ${CMAKE_SYSTEM_PROCESSOR}) # no dpkg: cpack stops and says so
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
set(CPACK_DEBIAN_FILE_NAME
    ${CPACK_PACKAGE_NAME}_${TALLYWICK_DEBIAN_VERSION}_${architecture}.deb)
tallywick_ship(${CPACK_DEBIAN_FILE_NAME})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/WriteChecksums.cmake)

# Stripped as Debian strips its programs (dh_strip): the symbols, and then the compilers'
# version notes, which CPack's strip leaves.
set(CPACK_STRIP_FILES ON)
set(CPACK_TALLYWICK_STRIP ${CMAKE_STRIP}) # for that script, which runs inside cpack
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStripComments.cmake)
# Folders as dpkg-buildpackage makes them, whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
