# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where fontconfig knows no Chinese face: it must say once, on standard
# error, which face is missing and which Debian package brings it, and go on running. With
# the face installed it says nothing of the kind.
#   cmake -DPROGRAM=... -DWORK_DIR=... -P check_missing_face.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/fonts.conf "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${WORK_DIR}/cache</cachedir>
</fontconfig>
")

function(start_program result_var errors_var)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARGN} timeout 2 ${PROGRAM}
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    set(${result_var} ${status} PARENT_SCOPE)
    set(${errors_var} "${errors}" PARENT_SCOPE)
endfunction()

start_program(status errors FONTCONFIG_FILE=${WORK_DIR}/fonts.conf)
if(NOT status EQUAL 124)
    message(FATAL_ERROR "without a Chinese face the program ended with ${status}:\n${errors}")
endif()
string(REGEX MATCHALL "Tallywick: [^\n]*AR PL UMing CN[^\n]*fonts-arphic-uming[^\n]*" said "${errors}")
list(LENGTH said times)
if(NOT times EQUAL 1)
    message(FATAL_ERROR "expected one line naming the face and its package, got:\n${errors}")
endif()

start_program(status errors)
if(errors MATCHES "fonts-arphic-uming")
    message(FATAL_ERROR "with the face installed the program still warned:\n${errors}")
endif()
message(STATUS "said once: ${said}")
