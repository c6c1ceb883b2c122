#!/usr/bin/env bash
# Installs what is missing, builds Tallywick with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYWICK_SANITIZE=ON
cmake --build build/test --parallel
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
