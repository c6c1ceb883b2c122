#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian would check one before trusting it:
#   1. reproducible: built here and from a copy of the source in another folder, the two
#      packages are the same, byte for byte (scripts/check-reproducible.sh deb);
#   2. hardened and lintian-clean (scripts/judge-package.sh).
# scripts/test.sh runs it last.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package-check
bash scripts/check-reproducible.sh deb
for package in $(bash scripts/shipped-files.sh build/package); do
    bash scripts/judge-package.sh "$package"
done
echo "check-package: reproducible, hardened and lintian-clean"
