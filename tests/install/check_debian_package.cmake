# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build, checks its control fields and contents, runs
# lintian on it, and starts the program from the unpacked package with the menu entry's
# command.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DLINTIAN=... -DVERSION=... -DPACKAGE_VERSION=...
#         -P check_debian_package.cmake
# VERSION is the project's, PACKAGE_VERSION the package's (the release's, with the Debian
# release it is built on: 1.0.0.5~deb12).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE packed OUTPUT_VARIABLE packing ERROR_VARIABLE packing)
string(REPLACE "~" "?" name_pattern "tallywick_${PACKAGE_VERSION}_*.deb") # a glob's ~ is itself
file(GLOB package ${WORK_DIR}/${name_pattern})
if(NOT packed EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack failed:\n${packing}")
endif()

execute_process(COMMAND dpkg-deb --field ${package} Package Version Section Depends Recommends
                OUTPUT_VARIABLE fields)
# Qt's libraries are needed; the font and Qt's Chinese texts only recommended.
string(REPLACE "." "\\." version_pattern "${PACKAGE_VERSION}")
foreach(expected IN ITEMS "Package: tallywick\n" "Version: ${version_pattern}\n"
                          "Section: education\n"
                          "Depends: [^\n]*libqt6widgets6"
                          "Recommends: fonts-arphic-uming, qt6-translations-l10n\n")
    if(NOT fields MATCHES "${expected}")
        message(FATAL_ERROR "the package's control fields lack ${expected}:\n${fields}")
    endif()
endforeach()
if(fields MATCHES "Depends: [^\n]*(fonts-arphic-uming|qt6-translations-l10n)")
    message(FATAL_ERROR "the package requires what it only recommends:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents)
foreach(expected IN ITEMS ./usr/bin/tallywick
                          ./usr/share/applications/org.example.Tallywick.desktop
                          ./usr/share/metainfo/org.example.Tallywick.metainfo.xml
                          ./usr/share/icons/hicolor/256x256/apps/org.example.Tallywick.png
                          ./usr/share/man/man1/tallywick.1.gz
                          ./usr/share/man/zh_CN/man1/tallywick.1.gz
                          ./usr/share/doc/tallywick/copyright
                          ./usr/share/doc/tallywick/changelog.gz)
    string(FIND "${contents}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${expected}:\n${contents}")
    endif()
endforeach()

# Debian's own checks: errors fail the test; warnings and notes are printed.
execute_process(COMMAND ${LINTIAN} --no-cfg --fail-on error ${package}
                RESULT_VARIABLE linted OUTPUT_VARIABLE lintian_said ERROR_VARIABLE lintian_said)
message(STATUS "lintian:\n${lintian_said}")
if(NOT linted EQUAL 0)
    message(FATAL_ERROR "lintian found errors in ${package}")
endif()

# The program finds the system's Qt by the standard search path, with no RUNPATH of its own.
set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root})

# Software centres compare the AppStream release with the package's upstream version: the
# project's, in one form; the change log's last entry is for it too.
file(READ ${root}/usr/share/metainfo/org.example.Tallywick.metainfo.xml metainfo)
string(REPLACE "." "\\." release_pattern "${VERSION}")
if(NOT metainfo MATCHES "<release version=\"${release_pattern}\"")
    message(FATAL_ERROR "the AppStream release is not the project's version ${VERSION}")
endif()
if(NOT PACKAGE_VERSION MATCHES "^${release_pattern}(~deb[0-9]+)?$")
    message(FATAL_ERROR "the package's version ${PACKAGE_VERSION} is not the release's, ${VERSION}")
endif()
execute_process(COMMAND readelf --dynamic ${root}/usr/bin/tallywick OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "RUNPATH|RPATH")
    message(FATAL_ERROR "the installed program carries a search path:\n${dynamic}")
endif()

# The menu entry's command, from the unpacked package: still running after two seconds.
file(STRINGS ${root}/usr/share/applications/org.example.Tallywick.desktop exec REGEX "^Exec=")
string(REPLACE "Exec=" "" command "${exec}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen timeout 2 ${root}/usr/bin/${command}
    RESULT_VARIABLE status)
if(NOT status EQUAL 124)
    message(FATAL_ERROR "${command} from the package ended with ${status} instead of running")
endif()
message(STATUS "package ${package} holds the program, which starts")
