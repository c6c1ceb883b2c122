#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges a Debian package of Tallywick as Debian would before trusting it, and fails on the
# first fault, saying which:
#   - hardening-check finds every protection on its program;
#   - lintian --pedantic reports no error, no warning and no hardening tag.
#   judge-package.sh PACKAGE.deb
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 PACKAGE.deb" >&2
    exit 2
fi
package=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --extract "$package" "$work"

# Control-flow protection is marked on a program only when every object linked into it
# has it, the C library's start files included. Where they lack it (Debian 12's and 13's
# do), no program can have the mark: there that one item is left out, and said so.
hardening=()
if ! readelf --notes "$(g++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "judge-package: this C library's start files lack control-flow protection," \
         "so hardening-check is told not to require it"
    hardening=(--nocfprotection)
fi
# Branch protection (BTI and PAC) exists only on 64-bit ARM; Debian 13's hardening-check asks
# for it on every architecture.
if [[ $(dpkg --print-architecture) != arm64 &&
    $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    echo "judge-package: branch protection is for 64-bit ARM only, so it is not required here"
    hardening+=(--nobranchprotection)
fi
if ! hardening-check "${hardening[@]}" "$work/usr/bin/tallywick"; then
    echo "judge-package: the packaged program lacks a protection (above)" >&2
    exit 1
fi

# lintian exits 1 when it reports an error, which the tags below judge; anything else means
# it could not look at the package (not installed, or failed), and nothing was checked.
status=0
lintian_said=$(lintian --no-cfg --pedantic --display-info "$package" 2>&1) || status=$?
echo "lintian --pedantic: ${lintian_said:-nothing to say}"
if [[ $status -ne 0 && $status -ne 1 ]]; then
    echo "judge-package: lintian could not check the package (exit $status);" \
         "scripts/install-deps.sh package-check installs it" >&2
    exit 1
fi
if grep -E '^(E|W):|hardening|unneeded-section' <<<"$lintian_said" >/dev/null; then
    echo "judge-package: lintian has errors, warnings or hardening tags for the package" >&2
    exit 1
fi
