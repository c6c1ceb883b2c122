#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the paths of what a configured build folder ships, one per line, as its CMake
# configuration names them (cmake/DebianPackage.cmake, cmake/WindowsRelease.cmake):
#   shipped-files.sh build/package     the Debian package
#   shipped-files.sh build/windows     the program as it ships, the installer, the portable copy
set -euo pipefail
list=$1/shipped-files.txt
[[ -f $list ]] || { echo "shipped-files: $1 is not a configured build folder" >&2; exit 1; }
while read -r name; do
    echo "$1/$name"
done <"$list"
