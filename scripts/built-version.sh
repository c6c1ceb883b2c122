#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the version a configured build folder builds (project() in CMakeLists.txt), which
# names what it makes: built-version.sh build/package
set -euo pipefail
sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
