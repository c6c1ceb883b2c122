#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds Tallywick for 64-bit Windows: Qt for Windows once
# (scripts/build-qt-windows.sh), then in build/windows Tallywick.exe, the installer
# Tallywick-<version>-setup.exe and the portable copy Tallywick-<version>-portable.zip.
#   build-windows.sh              with the tests, which scripts/windows.sh runs under Wine
#   build-windows.sh --no-tests   the program, the installer and the portable copy only
#
# Built reproducibly: build paths are mapped away, and every time written into the files
# (the program's header, the resources, the zip's entries) is the time of the last change to
# the source (SOURCE_DATE_EPOCH: the last commit, or outside a git checkout the change
# log's date), so the same source gives the same three files wherever and whenever it is
# built (scripts/check-reproducible.sh windows checks that).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=ON
[[ ${1:-} == --no-tests ]] && tests=OFF

bash scripts/install-deps.sh windows
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)

umask 0022
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l resources/debian/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWICK_WERROR=ON \
    -DBUILD_TESTING=$tests -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build build/windows --parallel "$(nproc)"
cmake --build build/windows --target installer portable
