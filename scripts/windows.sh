#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick for 64-bit Windows with its installer, and
# tests both under Wine:
#   1. Qt for Windows, built once from Debian's own Qt source into ~/.cache/tallywick
#      (scripts/build-qt-windows.sh; 15 to 30 minutes the first time, nothing after);
#   2. Tallywick.exe, the tests, the installer build/windows/Tallywick-<version>-setup.exe
#      and the portable copy build/windows/Tallywick-<version>-portable.zip
#      (scripts/build-windows.sh);
#   3. the unit and window tests on Qt's Windows platform, the program's resources and
#      protections read back, and an install, play and uninstall round, in a Wine session
#      set up like a Chinese Windows (tests/windows/wine_session.sh);
#   4. the three files built again from a copy of the source in another folder, which must
#      give the same bytes (scripts/check-reproducible.sh windows);
#   5. each file's SHA-256 written beside it, for parents to check what they downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh
bash tests/windows/wine_session.sh build/windows/wineprefix \
    ctest --test-dir build/windows --output-on-failure
bash scripts/check-reproducible.sh windows

version=$(bash scripts/built-version.sh build/windows)
for file in Tallywick-"$version"-setup.exe Tallywick-"$version"-portable.zip; do
    (cd build/windows && sha256sum "$file" >"$file.sha256")
    echo "Made: build/windows/$file (build/windows/$file.sha256)"
done
