# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty prefix and checks that the program and its desktop
# files land in the standard places.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file IN ITEMS
        bin/tallywick
        share/applications/org.example.Tallywick.desktop
        share/metainfo/org.example.Tallywick.metainfo.xml
        share/icons/hicolor/16x16/apps/org.example.Tallywick.png
        share/icons/hicolor/24x24/apps/org.example.Tallywick.png
        share/icons/hicolor/32x32/apps/org.example.Tallywick.png
        share/icons/hicolor/48x48/apps/org.example.Tallywick.png
        share/icons/hicolor/64x64/apps/org.example.Tallywick.png
        share/icons/hicolor/256x256/apps/org.example.Tallywick.png
        share/man/man1/tallywick.1.gz
        share/man/zh_CN/man1/tallywick.1.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Debian's copyright and change log belong to the Debian package alone.
if(EXISTS ${PREFIX}/share/doc/tallywick)
    message(FATAL_ERROR "a plain install put Debian's documentation in share/doc/tallywick")
endif()
message(STATUS "installed in the standard places")
