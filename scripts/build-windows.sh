#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds Tallywick for 64-bit Windows: Qt for Windows once
# (scripts/build-qt-windows.sh), then in build/windows Tallywick.exe and what ships: the
# installer Tallywick-<version>-setup.exe and the portable copy
# Tallywick-<version>-portable.zip, each with its .sha256, and the shipped folder they hold.
#   build-windows.sh              with the tests, which scripts/windows.sh runs under Wine
#   build-windows.sh --no-tests   what ships only
#
# How it is built (the flags that make it reproducible, the names, the stripping, the
# signing, the checksums) is described once, in cmake/WindowsRelease.cmake, and configured by
# the presets windows-test (with the tests) and windows-release (the workflow of what ships
# only); the build environment is scripts/release-environment.sh's. So
# the same source gives the same files wherever and whenever it is built
# (scripts/check-reproducible.sh windows checks that). With a code-signing certificate given
# in the environment (cmake/SignWindows.cmake), the programs are signed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=windows-test
[[ ${1:-} == --no-tests ]] && preset=windows-release

bash scripts/install-deps.sh windows
TALLYWICK_WINDOWS_QT=$(bash scripts/build-qt-windows.sh | tail -n 1)
export TALLYWICK_WINDOWS_QT
source scripts/release-environment.sh

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL
if [[ $preset == windows-release ]]; then
    cmake --workflow --preset windows-release
else
    cmake --preset windows-test
    cmake --build --preset windows-test
    cmake --build --preset windows-test-shipped
fi
