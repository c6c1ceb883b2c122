# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where no display can be reached: it must say so in one line and exit
# with a failure status, not crash. With LOGGING_RULES, Qt's logging rules are set so (the
# platform's own warning switched off, Qt's several-line reason left as the only one).
#   cmake -DPROGRAM=... [-DLOGGING_RULES=...] -P check_no_display.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=xcb "QT_LOGGING_RULES=${LOGGING_RULES}" ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected exit status 1, got '${status}'")
endif()
string(STRIP "${output}${errors}" said)
string(FIND "${said}" "\n" newline)
if(NOT newline EQUAL -1 OR NOT said MATCHES "^Tallywick: 无法打开窗口：找不到可用的显示 ")
    message(FATAL_ERROR "expected one line about the display, got:\n${said}")
endif()
message(STATUS "said: ${said}")
