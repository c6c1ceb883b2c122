#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds Tallywick for 64-bit Windows: Qt for Windows once
# (scripts/build-qt-windows.sh), then in build/windows Tallywick.exe, the installer
# Tallywick-<version>-setup.exe and the portable copy Tallywick-<version>-portable.zip.
#   build-windows.sh              with the tests, which scripts/windows.sh runs under Wine
#   build-windows.sh --no-tests   the program, the installer and the portable copy only
#
# Built reproducibly: build paths are mapped away, the program's header holds no link time,
# and the zip's entries have the time of the last change to the source (SOURCE_DATE_EPOCH,
# see scripts/source-date-epoch.sh), so the same source gives the same three files wherever
# and whenever it is built (scripts/check-reproducible.sh windows checks that).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=ON
[[ ${1:-} == --no-tests ]] && tests=OFF

bash scripts/install-deps.sh windows
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)

umask 0022
SOURCE_DATE_EPOCH=$(bash scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWICK_WERROR=ON \
    -DBUILD_TESTING=$tests -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." \
    -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build build/windows --parallel "$(nproc)"
cmake --build build/windows --target installer portable
