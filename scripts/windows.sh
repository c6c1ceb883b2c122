#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick for 64-bit Windows with its installer, and
# tests both under Wine:
#   1. Qt for Windows, built once from Debian's own Qt source into ~/.cache/tallywick
#      (scripts/build-qt-windows.sh; 15 to 30 minutes the first time, nothing after);
#   2. Tallywick.exe, the tests, the installer build/windows/Tallywick-<version>-setup.exe
#      and the portable copy build/windows/Tallywick-<version>-portable.zip;
#   3. the unit and window tests on Qt's Windows platform, the program's resources read
#      back, and an install, play and uninstall round, in a Wine session set up like a
#      Chinese Windows (tests/windows/wine_session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh windows
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWICK_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build build/windows --parallel "$jobs"
cmake --build build/windows --target installer portable

bash tests/windows/wine_session.sh build/windows/wineprefix \
    ctest --test-dir build/windows --output-on-failure
echo "The installer: build/windows/$(basename build/windows/Tallywick-*-setup.exe)"
echo "The portable copy: build/windows/$(basename build/windows/Tallywick-*-portable.zip)"
