# SPDX-License-Identifier: GPL-3.0-or-later
# The release is told once, in the project's version (CMakeLists.txt); its date and notes
# are in the change log's last entry (resources/debian/changelog), which must be for that
# version. The AppStream release and the manual pages take their date from there.
#   tallywick_release_date(<changelog> <date-var>)   sets <date-var> to YYYY-MM-DD, or stops
#                                                    when the last entry is for another version
function(tallywick_release_date changelog date_var)
    file(STRINGS ${changelog} heading LIMIT_COUNT 1 REGEX "^tallywick \\(")
    file(STRINGS ${changelog} trailer LIMIT_COUNT 1 REGEX "^ -- ")
    if(NOT heading MATCHES "^tallywick \\(([^)]+)\\)")
        message(FATAL_ERROR "${changelog} has no entry for tallywick")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "The change log's last entry is for ${CMAKE_MATCH_1}, but the "
                            "project's version is ${PROJECT_VERSION}: add an entry for it "
                            "(README, \"Making a release\").")
    endif()
    # " -- Name <address>  Tue, 20 Oct 2009 12:00:00 +0800", as dpkg-parsechangelog reads it
    if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "${changelog}: the last entry's date cannot be read: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "${changelog}: no month is called ${CMAKE_MATCH_2}")
    endif()
    math(EXPR month "${month} + 1")
    if(month LESS 10)
        set(month 0${month})
    endif()
    if(day MATCHES "^[0-9]$")
        set(day 0${day})
    endif()
    set(${date_var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
