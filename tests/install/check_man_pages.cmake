# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each manual page as man shows it, at several widths, and fails on any warning of
# groff's and on what a reader would trip over: in the Chinese page, a blank after a full
# stop or comma (where one source line meets the next) or a font's name broken over two
# lines.
#   cmake -DMAN=man -DPAGES=<page>;<page> -P check_man_pages.cmake
foreach(page IN LISTS PAGES)
    foreach(width IN ITEMS 66 80 120)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 MANWIDTH=${width}
                                ${MAN} --warnings -l ${page}
                        OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE failed)
        if(failed OR warnings OR NOT shown)
            message(FATAL_ERROR "man --warnings -l ${page} (${width} columns):\n${warnings}")
        endif()
        if(shown MATCHES "(。|，|；|：) +[^ \n]")
            message(FATAL_ERROR "${page} at ${width} columns has a blank after a mark:\n${shown}")
        endif()
        if(page MATCHES "zh_CN" AND NOT shown MATCHES "AR PL UMing CN")
            message(FATAL_ERROR "${page} at ${width} columns breaks AR PL UMing CN:\n${shown}")
        endif()
    endforeach()
endforeach()
message(STATUS "the manual pages render without a warning")
