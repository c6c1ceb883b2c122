#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite, then builds the release
# configuration with its tests and runs the quick ones there, and checks the Debian package
# (scripts/check-package.sh). Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh test

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYWICK_SANITIZE=ON \
    -DTALLYWICK_WERROR=ON
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

# What the README tells people to build: the release configuration, optimised.
cmake -S . -B build/test-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWICK_WERROR=ON
cmake --build build/test-release --parallel "$jobs"
ctest --test-dir build/test-release --output-on-failure --parallel "$jobs" -L 'unit|window|package'

# The Debian package as Debian would check it: built twice and compared, hardened, lintian.
bash scripts/check-package.sh
