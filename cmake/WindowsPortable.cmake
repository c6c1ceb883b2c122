# SPDX-License-Identifier: GPL-3.0-or-later
# Zips the shipped folder into the portable copy:
#   cmake -DFOLDER=<parent of the shipped folder> -DNAME=<its name>
#         -DZIP=<portable copy> -P WindowsPortable.cmake
# The files go in sorted by name, so that the zip does not depend on the order in which
# the file system lists them; with SOURCE_DATE_EPOCH set, `cmake -E tar` gives every entry
# that time. A zip entry's main time field is in local time, which scripts/release-
# environment.sh makes UTC.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/${NAME}/*)
list(SORT files)
list(JOIN files "\n" listed)
file(WRITE ${FOLDER}/files.txt "${listed}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip --files-from=files.txt
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "could not make ${ZIP}")
endif()
