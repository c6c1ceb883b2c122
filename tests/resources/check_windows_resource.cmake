# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resource script with windres and checks that the result holds the
# icon group and the version block as designed.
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
        "VALUE \"CompanyName\""
        "VALUE \"FileDescription\""
        "VALUE \"Translation\", 0x804, 1200")
    string(FIND "${decompiled}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the compiled resource lacks: ${expected}\n${decompiled}")
    endif()
endforeach()
message(STATUS "windows resource: icon group and version block as designed")
