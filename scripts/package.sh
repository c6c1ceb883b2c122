#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release configuration and makes the Debian package
# build/release/tallywick_<version>_amd64.deb. Install it with
#   apt-get install ./build/release/tallywick_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --parallel "$(nproc)"
(cd build/release && cpack -G DEB)
ls build/release/tallywick_*_amd64.deb
