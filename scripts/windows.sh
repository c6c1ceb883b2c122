#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick for 64-bit Windows with its installer, and
# tests both under Wine:
#   1. Qt for Windows, built once from Debian's own Qt source into ~/.cache/tallywick
#      (scripts/build-qt-windows.sh; 12 to 25 minutes the first time, nothing after);
#   2. Tallywick.exe, the tests, the installer build/windows/Tallywick-<version>-setup.exe
#      and the portable copy build/windows/Tallywick-<version>-portable.zip, each with its
#      SHA-256 beside it (scripts/build-windows.sh);
#   3. the unit and window tests on Qt's Windows platform, the program's resources and
#      protections read back, and an install, play and uninstall round, in a Wine session
#      set up like a Chinese Windows (tests/windows/wine_session.sh);
#   4. what ships built again from a copy of the source in another folder, which must give
#      the same bytes (scripts/check-reproducible.sh windows);
#   5. both builds signed with a throwaway certificate: every program verifies, and the
#      signed files are the same in both (tests/windows/signing_round.py); the files are
#      left unsigned. A release is signed afterwards with scripts/build-windows.sh --no-tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# The signing round signs with its own throwaway certificate and leaves the files unsigned:
# with a publisher's certificate set, what this leaves would look signed and not be.
if compgen -e | grep -q '^TALLYWICK_SIGN_'; then
    echo "windows.sh: the Windows command tests signing with a throwaway certificate and leaves" \
         "the files unsigned; run it without the TALLYWICK_SIGN_ variables, then sign what ships" \
         "with: bash scripts/build-windows.sh --no-tests (README, Making a release)" >&2
    exit 2
fi

bash scripts/build-windows.sh
bash tests/windows/wine_session.sh build/windows/wineprefix \
    ctest --test-dir build/windows --output-on-failure
bash scripts/check-reproducible.sh windows --here-built
(source scripts/release-environment.sh &&
    /usr/bin/python3 tests/windows/signing_round.py build/windows \
        build/reproducible/windows/another-folder/tallywick-source/build/windows)
for file in $(bash scripts/shipped-files.sh build/windows); do
    if [[ -f $file.sha256 ]]; then
        echo "Made: $file ($file.sha256)"
    fi
done
