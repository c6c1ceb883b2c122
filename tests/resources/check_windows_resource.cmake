# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resource script with windres and checks that the result holds the
# icon group, the version block and the manifest.
#   cmake -DWINDRES=... -DRC_FILE=... -DWORK_DIR=... -P check_windows_resource.cmake
set(res "${WORK_DIR}/tallywick.res")
execute_process(
    COMMAND ${WINDRES} --preprocessor=cpp -i ${RC_FILE} -O res -o ${res}
    RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${RC_FILE}: ${errors}")
endif()
execute_process(COMMAND ${WINDRES} -i ${res} -O rc OUTPUT_VARIABLE decompiled RESULT_VARIABLE read)
if(NOT read EQUAL 0)
    message(FATAL_ERROR "windres could not read back ${res}")
endif()

set(icons "")
foreach(id RANGE 30001 30014)
    list(APPEND icons "${id} 3 /* RT_ICON */")
endforeach()
foreach(expected IN ITEMS
        "LANGUAGE 4, 2"
        "1 14 /* RT_GROUP_ICON */"
        ${icons}
        "FILEVERSION 1, 0, 0, 5"
        "PRODUCTVERSION 1, 0, 0, 5"
        "FILEOS 0x4"
        "FILETYPE 0x1"
        "BLOCK \"080404B0\""
        "VALUE \"FileVersion\", \"1.00.0005\""
        "VALUE \"ProductVersion\", \"1.00.0005\""
        "VALUE \"ProductName\", \"Tallywick\""
        "VALUE \"InternalName\", \"Tallywick\""
        "VALUE \"OriginalFilename\", \"Tallywick.exe\""
        "VALUE \"CompanyName\", \"Snowdrift Softworks\""
        # windres writes what is not ASCII as escapes: 算术练习, ©
        "VALUE \"FileDescription\", L\"Tallywick \\x7b97\\x672f\\x7ec3\\x4e60\""
        "VALUE \"LegalCopyright\", L\"Copyright \\251 2009-2026 Snowdrift Softworks. GPL-3.0-or-later\""
        "VALUE \"Translation\", 0x804, 1200")
    string(FIND "${decompiled}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the compiled resource lacks: ${expected}\n${decompiled}")
    endif()
endforeach()

# The application manifest, resource 1 of type 24, as Windows reads it at start.
if(NOT decompiled MATCHES "(^|\n)1 24 ")
    message(FATAL_ERROR "the compiled resource has no manifest (1 24)\n${decompiled}")
endif()
file(STRINGS ${res} text)
foreach(expected IN ITEMS
        "supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"" # Windows 10 and 11
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
        ">PerMonitorV2</dpiAwareness>"
        "requestedExecutionLevel level=\"asInvoker\"")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manifest lacks: ${expected}")
    endif()
endforeach()
message(STATUS "windows resource: icon group, version block and manifest as they should be")
