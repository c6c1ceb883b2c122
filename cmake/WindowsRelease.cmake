# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as it ships, described once: the flags that make its bytes depend on
# nothing but the source, the names of what ships, how the shipped folder is stripped and
# signed, and the installer, the portable copy and their checksums.
#   cmake --build <build> --target installer portable
# makes, beside the build's own Tallywick.exe:
#   shipped/Tallywick/           the folder as it ships: the program, stripped and (when a
#                                certificate is given, see SignWindows.cmake) signed, with
#                                Qt and the MinGW runtime
#   shipped/Uninstall.exe        the uninstaller as the installer holds it
#   Tallywick-<version>-setup.exe      the installer, with its .sha256
#   Tallywick-<version>-portable.zip   the folder zipped, with its .sha256
# The protections the program is compiled with are cmake/TallywickHardening.cmake's.
include(ShippedFiles)

# Reproducible wherever and whenever it is built: the source folder's path, which holds the
# release build folder, mapped away; no link time in the program's header. (The zip's times
# are the source's, SOURCE_DATE_EPOCH; rcc writes none, see ui/CMakeLists.txt.)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_link_options(-Wl,--no-insert-timestamp)

set(TALLYWICK_SHIPPED_FOLDER ${PROJECT_BINARY_DIR}/shipped/Tallywick)
set(TALLYWICK_SHIPPED_UNINSTALLER ${PROJECT_BINARY_DIR}/shipped/Uninstall.exe)
set(TALLYWICK_INSTALLER ${PROJECT_BINARY_DIR}/Tallywick-${PROJECT_VERSION}-setup.exe)
set(TALLYWICK_PORTABLE ${PROJECT_BINARY_DIR}/Tallywick-${PROJECT_VERSION}-portable.zip)
tallywick_ship(shipped/Tallywick/Tallywick.exe shipped/Uninstall.exe
               Tallywick-${PROJECT_VERSION}-setup.exe Tallywick-${PROJECT_VERSION}-portable.zip)

set(sign_script ${PROJECT_BINARY_DIR}/SignWindows.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SignWindows.cmake ${sign_script} @ONLY)
set(checksums ${CMAKE_CURRENT_LIST_DIR}/WriteChecksums.cmake)

# The folder as it ships: what `cmake --install` puts in place, every program and library
# stripped, then the program signed.
add_custom_target(shipped_folder
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${TALLYWICK_SHIPPED_FOLDER}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${TALLYWICK_SHIPPED_FOLDER}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${TALLYWICK_SHIPPED_FOLDER} -DSTRIP=${CMAKE_STRIP}
            -DSIGN_SCRIPT=${sign_script} -P ${CMAKE_CURRENT_LIST_DIR}/WindowsShippedFolder.cmake
    DEPENDS tallywick
    COMMENT "Making ${TALLYWICK_SHIPPED_FOLDER}"
    VERBATIM)

find_program(TALLYWICK_MAKENSIS makensis)
if(TALLYWICK_MAKENSIS)
    set(installer_dir ${PROJECT_SOURCE_DIR}/resources/windows)
    set(work ${PROJECT_BINARY_DIR}/installer)
    set(TALLYWICK_ICON ${PROJECT_SOURCE_DIR}/resources/tallywick.ico)
    set(TALLYWICK_SIDE_PICTURE ${installer_dir}/installer_side.bmp)
    # The licence page: a paragraph in Chinese on what the licence allows, then the licence
    # itself, which is the text that binds. UTF-8 with a byte-order mark, as NSIS reads it.
    set(TALLYWICK_LICENSE ${work}/license.txt)
    file(READ ${installer_dir}/license_note_zh.txt note)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    file(WRITE ${TALLYWICK_LICENSE} "${note}${licence}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${installer_dir}/license_note_zh.txt ${PROJECT_SOURCE_DIR}/LICENSE)
    set(TALLYWICK_INSTALL_LIST ${work}/install_files.nsh)
    set(TALLYWICK_UNINSTALL_LIST ${work}/uninstall_files.nsh)
    # Filled in when the installer is made: the folder's size, and the signing steps.
    set(TALLYWICK_INSTALLED_KIB @TALLYWICK_INSTALLED_KIB@)
    set(TALLYWICK_SIGNING @TALLYWICK_SIGNING@)
    configure_file(${installer_dir}/installer.nsi.in ${work}/installer.nsi.in @ONLY)

    add_custom_target(installer
        COMMAND ${CMAKE_COMMAND} -DSTAGE=${TALLYWICK_SHIPPED_FOLDER} -DSCRIPT=${work}/installer.nsi.in
                -DWORK_DIR=${work} -DMAKENSIS=${TALLYWICK_MAKENSIS} -DSIGN_SCRIPT=${sign_script}
                -DUNINSTALLER=${TALLYWICK_SHIPPED_UNINSTALLER}
                -P ${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake
        COMMAND ${CMAKE_COMMAND} -DFILES=${TALLYWICK_INSTALLER} -P ${checksums}
        DEPENDS shipped_folder
        COMMENT "Making ${TALLYWICK_INSTALLER}"
        VERBATIM)
else()
    message(STATUS "No makensis: the installer target is left out (Debian: nsis)")
endif()

# The portable copy, for computers where a pupil cannot install: the shipped folder zipped,
# to unpack anywhere (a USB stick too) and start from there. Tallywick writes nothing,
# neither files nor registry, so nothing is left behind.
add_custom_target(portable
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_BINARY_DIR}/shipped -DNAME=Tallywick
            -DZIP=${TALLYWICK_PORTABLE} -P ${CMAKE_CURRENT_LIST_DIR}/WindowsPortable.cmake
    COMMAND ${CMAKE_COMMAND} -DFILES=${TALLYWICK_PORTABLE} -P ${checksums}
    DEPENDS shipped_folder
    COMMENT "Making ${TALLYWICK_PORTABLE}"
    VERBATIM)
