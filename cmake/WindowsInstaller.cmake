# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer from the shipped folder:
#   cmake -DSTAGE=<shipped folder> -DSCRIPT=<configured installer.nsi> -DWORK_DIR=...
#         -DMAKENSIS=makensis -DSIGN_SCRIPT=<SignWindows.cmake> -DUNINSTALLER=<copy>
#         -P WindowsInstaller.cmake
# The installer puts every file of the folder in place, and its uninstaller removes exactly
# those files and the folders they made. Both are signed as they are made (SignWindows.cmake),
# and the uninstaller as the installer holds it is kept in UNINSTALLER.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(kib 0)
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(folder)
        string(APPEND install "    SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    else()
        string(APPEND install "    SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install "    File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "    Delete \"$INSTDIR\\${windows_file}\"\n")
    if(folder)
        list(APPEND folders "${windows_folder}")
    endif()
    file(SIZE "${STAGE}/${file}" bytes)
    math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
endforeach()
string(APPEND install "    SetOutPath \"$INSTDIR\"\n")
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING) # inner folders first
foreach(folder IN LISTS folders)
    string(APPEND uninstall "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/install_files.nsh "${install}")
file(WRITE ${WORK_DIR}/uninstall_files.nsh "${uninstall}")

# makensis runs these on the uninstaller before it packs it, and on the installer once it is
# written; each must succeed.
set(sign "\"${CMAKE_COMMAND}\" \"-DFILE=%1\" -P \"${SIGN_SCRIPT}\"")
set(sign_uninstaller "\"${CMAKE_COMMAND}\" \"-DFILE=%1\" \"-DKEEP=${UNINSTALLER}\" -P \"${SIGN_SCRIPT}\"")
set(signing "!uninstfinalize '${sign_uninstaller}' = 0\n!finalize '${sign}' = 0")

file(READ ${SCRIPT} script)
string(REPLACE "@TALLYWICK_INSTALLED_KIB@" "${kib}" script "${script}")
string(REPLACE "@TALLYWICK_SIGNING@" "${signing}" script "${script}")
file(WRITE ${WORK_DIR}/installer.nsi "${script}")
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD ${WORK_DIR}/installer.nsi
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "makensis could not make the installer")
endif()
