#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and makes the Debian package in build/package, as Debian builds its
# own packages: tallywick_<version>~deb<release>_<architecture>.deb, with its SHA-256 beside
# it in the same name with .sha256 added. Install it with
#   sudo apt-get install ./build/package/tallywick_*.deb
# How it is built (Debian's flags, its name, its stripping, its checksum) is described once,
# in cmake/DebianPackage.cmake, and made by the workflow preset debian-package; the build
# environment is scripts/release-environment.sh's. So the same source gives the same package,
# byte for byte, wherever and whenever it is built (scripts/check-package.sh checks that).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
source scripts/release-environment.sh

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset debian-package
for file in $(bash scripts/shipped-files.sh build/package); do
    echo "Made: $file ($file.sha256)"
done
