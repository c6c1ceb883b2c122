# SPDX-License-Identifier: GPL-3.0-or-later
# Makes an installed folder the folder that ships:
#   cmake -DFOLDER=<installed folder> -DSTRIP=<strip> -DSIGN_SCRIPT=<SignWindows.cmake>
#         -P WindowsShippedFolder.cmake
# Every program and library in it stripped of what only a debugger reads, then the program
# signed (SignWindows.cmake, which does nothing without a certificate).
file(GLOB_RECURSE binaries "${FOLDER}/*.dll" "${FOLDER}/*.exe")
list(SORT binaries)
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" "-DFILE=${FOLDER}/Tallywick.exe" -P "${SIGN_SCRIPT}"
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT DEFINED ENV{TALLYWICK_SIGN_PKCS12} AND NOT DEFINED ENV{TALLYWICK_SIGN_PKCS11_MODULE})
    message(STATUS "Not signed: no code-signing certificate given (TALLYWICK_SIGN_PKCS12 or "
                   "TALLYWICK_SIGN_PKCS11_MODULE, see the README), so Tallywick.exe, the "
                   "uninstaller and the installer are built unsigned")
endif()
