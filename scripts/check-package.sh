#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian would check one before trusting it:
#   1. reproducible: built here and from a copy of the source in another folder, the two
#      packages are the same, byte for byte (scripts/check-reproducible.sh deb);
#   2. hardened: hardening-check finds every protection on the packaged program;
#   3. lintian --pedantic reports no error, no warning and no hardening tag.
# scripts/test.sh runs it last. Its work is kept in build/package-check.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package-check
bash scripts/check-reproducible.sh deb
version=$(bash scripts/built-version.sh build/package)
package=build/package/tallywick_${version}_amd64.deb
work=$PWD/build/package-check
rm -rf "$work"
mkdir -p "$work"

root=$work/root
dpkg-deb --extract "$package" "$root"
# Control-flow protection is marked on a program only when every object linked into it
# has it, the C library's start files included. Debian 12's do not, so no program built on
# it can have the mark (nor on Debian 13 yet): there that one item is left out, and said
# so.
hardening=()
if ! readelf --notes "$(g++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "check-package: this C library's start files lack control-flow protection," \
         "so hardening-check is told not to require it"
    hardening=(--nocfprotection)
fi
# Branch protection (BTI and PAC) exists only on 64-bit ARM; Debian 13's hardening-check asks
# for it on every architecture.
if [[ $(dpkg --print-architecture) != arm64 &&
    $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    echo "check-package: branch protection is for 64-bit ARM only, so it is not required here"
    hardening+=(--nobranchprotection)
fi
hardening-check "${hardening[@]}" "$root/usr/bin/tallywick"

lintian_said=$(lintian --no-cfg --pedantic --display-info "$package" 2>&1) || true
echo "lintian --pedantic: ${lintian_said:-nothing to say}"
if grep -E '^(E|W):|hardening|unneeded-section' <<<"$lintian_said" >/dev/null; then
    echo "check-package: lintian has errors, warnings or hardening tags for the package" >&2
    exit 1
fi
echo "check-package: reproducible, hardened and lintian-clean"
