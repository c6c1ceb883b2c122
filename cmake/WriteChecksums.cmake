# SPDX-License-Identifier: GPL-3.0-or-later
# The one checksum rule for everything Tallywick ships: each file's SHA-256 beside it, as
# <file>.sha256 in sha256sum's format ("<hash>  <name>"), so that `sha256sum -c` checks a
# download in the folder it lands in. Written by the step that makes the file:
#   cmake "-DFILES=<file>;..." -P WriteChecksums.cmake   (the installer, the portable copy)
# and by cpack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS), which names
# what it made, still in its staging folder, in CPACK_PACKAGE_FILES: the checksum goes
# beside where cpack puts the package.
foreach(file IN LISTS FILES CPACK_PACKAGE_FILES)
    file(SHA256 "${file}" hash)
    get_filename_component(name "${file}" NAME)
    get_filename_component(folder "${file}" DIRECTORY)
    if(CPACK_PACKAGE_DIRECTORY)
        set(folder "${CPACK_PACKAGE_DIRECTORY}")
    endif()
    file(WRITE "${folder}/${name}.sha256" "${hash}  ${name}\n")
endforeach()
