# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_ship(<file>...): names what this build makes for users, relative to the build
# folder, in <build>/shipped-files.txt. The scripts that build, check and publish them read
# the names there (scripts/shipped-files.sh) instead of spelling them.
function(tallywick_ship)
    list(JOIN ARGN "\n" names)
    file(WRITE ${PROJECT_BINARY_DIR}/shipped-files.txt "${names}\n")
endfunction()
