# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has installed the package's files, stripped, into its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): drops the compilers' version notes from the program, as Debian's
# dh_strip does.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/tallywick")
list(FILTER programs INCLUDE REGEX "/bin/tallywick$")
if(NOT programs)
    message(FATAL_ERROR "no program to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_TALLYWICK_STRIP}" --remove-section=.comment "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
