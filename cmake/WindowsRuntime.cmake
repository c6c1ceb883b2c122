# SPDX-License-Identifier: GPL-3.0-or-later
# What Tallywick.exe needs beside it on a Windows machine that has nothing else installed:
# Qt's DLLs, the plugins in the folders Qt looks for them in next to the program (the
# Windows platform, the ICO reader for the window's icon), Qt's own texts in Chinese, and the MinGW
# runtime. No style plugin: the program sets its own style, built on Qt's plain Windows
# style inside Qt6Widgets, before any widget exists, so Qt never loads one.
# `cmake --install` puts them all into one folder with the program (cmake/WindowsRelease.cmake
# strips it for shipping).

# The MinGW runtime DLLs the compiler links against, found where the compiler keeps them.
set(runtime_dlls "")
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        # libwinpthread lives with the MinGW-w64 libraries rather than with GCC.
        find_file(path NAMES ${dll} PATHS /usr/${TALLYWICK_MINGW_TRIPLE}/lib NO_DEFAULT_PATH)
    endif()
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "Cannot find the MinGW runtime library ${dll}")
    endif()
    list(APPEND runtime_dlls "${path}")
    unset(path CACHE)
endforeach()

# Each folder, relative to the program, with what goes into it. The build folder gets the
# same beside the program and the test programs, so they run there as they run installed.
set(folders . platforms imageformats)
set(files_. $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
            ${runtime_dlls})
set(files_platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
set(files_imageformats $<TARGET_FILE:Qt6::QICOPlugin>)
foreach(folder IN LISTS folders)
    install(FILES ${files_${folder}} DESTINATION ${folder})
    add_custom_command(TARGET tallywick POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:tallywick>/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files_${folder}}
                $<TARGET_FILE_DIR:tallywick>/${folder}
        VERBATIM)
endforeach()

# Qt's Chinese translations come from the machine's Qt (Debian: qt6-translations-l10n);
# .qm files are the same on every platform. The tests find them beside the test programs.
find_file(TALLYWICK_QTBASE_ZH_CN qtbase_zh_CN.qm
          PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TALLYWICK_QTBASE_ZH_CN)
    message(FATAL_ERROR "Cannot find Qt's Chinese translations (Debian: qt6-translations-l10n)")
endif()
file(COPY ${TALLYWICK_QTBASE_ZH_CN} DESTINATION ${CMAKE_BINARY_DIR}/translations)
install(FILES ${TALLYWICK_QTBASE_ZH_CN} DESTINATION translations)

