# SPDX-License-Identifier: GPL-3.0-or-later
# tallywick_warnings: the warnings Tallywick's own code is built with. With TALLYWICK_WERROR
# (which the test command and CI turn on) they are errors; a user's build only shows them,
# since another compiler version may warn where ours does not.
option(TALLYWICK_WERROR "Treat warnings in Tallywick's own code as errors" OFF)

add_library(tallywick_warnings INTERFACE)
if(MSVC)
    target_compile_options(tallywick_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${TALLYWICK_WERROR}>:/WX>)
else()
    target_compile_options(tallywick_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wnon-virtual-dtor
        $<$<BOOL:${TALLYWICK_WERROR}>:-Werror>)
endif()
