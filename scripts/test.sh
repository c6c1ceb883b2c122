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

# Each configuration is a preset of CMakePresets.json, as an IDE or `cmake --preset` finds it.
cmake --preset test
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"

# What the README tells people to build: the release configuration, optimised.
cmake --preset test-release
cmake --build --preset test-release --parallel "$jobs"
ctest --preset test-release --parallel "$jobs"

# The Debian package as Debian would check it: built twice and compared, hardened, lintian.
bash scripts/check-package.sh
