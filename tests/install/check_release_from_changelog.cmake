# SPDX-License-Identifier: GPL-3.0-or-later
# The release date the AppStream data and the manual pages take from the change log's last
# entry, and the stop when that entry is for another version than the project's.
#   cmake -DPROJECT_SOURCE_DIR=... -DWORK_DIR=... -P check_release_from_changelog.cmake
if(CHANGELOG) # one row, run in a cmake of its own, since a stop ends the script
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
    include(ReleaseFromChangelog)
    tallywick_release_date(${CHANGELOG} date)
    message("release date ${date}")
    return()
endif()

# project version | the last entry's version | its date | what must be said
set(table
    "1.0.0.5|1.0.0.5|Tue, 20 Oct 2009 12:00:00 +0800|release date 2009-10-20"
    "2.1.0.7|2.1.0.7|Sat, 05 Dec 2026 09:30:00 +0000|release date 2026-12-05"
    "2.1.0.7|2.1.0.7|Thu, 1 Jan 2026 00:00:00 +0000|release date 2026-01-01"
    "2.1.0.7|1.0.0.5|Sat, 05 Dec 2026 09:30:00 +0000|is for 1.0.0.5, but the project's version is 2.1.0.7")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(row IN LISTS table)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 project_version)
    list(GET row 1 entry_version)
    list(GET row 2 date)
    list(GET row 3 expected)
    file(WRITE ${WORK_DIR}/changelog "tallywick (${entry_version}) unstable; urgency=medium\n\n"
               "  * A release.\n\n -- T <t@example.org>  ${date}\n\n"
               "tallywick (0.9) unstable; urgency=medium\n\n  * Before.\n\n"
               " -- T <t@example.org>  Mon, 02 Mar 2009 12:00:00 +0800\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                            -DPROJECT_VERSION=${project_version} -DCHANGELOG=${WORK_DIR}/changelog
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    OUTPUT_VARIABLE said ERROR_VARIABLE said)
    string(REGEX REPLACE "[ \n]+" " " said "${said}")
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "version ${project_version}, last entry ${entry_version} of ${date}: "
                            "expected \"${expected}\", got: ${said}")
    endif()
endforeach()
message(STATUS "the release date comes from the change log's entry for the project's version")
