# SPDX-License-Identifier: GPL-3.0-or-later
# Zips an installed folder into the portable copy:
#   cmake -DFOLDER=<parent of the installed folder> -DNAME=<installed folder's name>
#         -DZIP=<portable copy> -P WindowsPortable.cmake
# The files go in sorted by name, so that the zip does not depend on the order in which
# the file system lists them; with SOURCE_DATE_EPOCH set, `cmake -E tar` gives every entry
# that time. A zip entry's main time field is in local time: made in UTC, it is the same
# whoever makes it, wherever.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/${NAME}/*)
list(SORT files)
list(JOIN files "\n" listed)
file(WRITE ${FOLDER}/files.txt "${listed}\n")
set(ENV{TZ} UTC)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip --files-from=files.txt
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "could not make ${ZIP}")
endif()
