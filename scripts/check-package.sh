#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian would check one before trusting it:
#   1. reproducible: the source is copied into two different folders, at two different
#      times, and scripts/package.sh run in each, the second with another time zone, locale
#      and umask; the two packages must be identical, byte for byte, or the files that differ
#      are named;
#   2. hardened: hardening-check finds every protection on the packaged program;
#   3. lintian --pedantic reports no error, no warning and no hardening tag.
# scripts/test.sh runs it last. Its work is kept in build/package-check.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package-check
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
work=$PWD/build/package-check
rm -rf "$work"

# The files git knows of, committed or not, without what git ignores (build folders).
copy_source() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 cp --parents --no-preserve=all -t "$1"
}
package_in() {
    (cd "$1" && bash scripts/package.sh >build.log 2>&1) || {
        cat "$1/build.log"
        echo "check-package: scripts/package.sh failed in $1" >&2
        exit 1
    }
    ls "$1"/build/package/tallywick_*.deb
}

copy_source "$work/one/tallywick"
first=$(package_in "$work/one/tallywick")
copy_source "$work/second-copy/source"
second=$(umask 0002 && TZ=Asia/Shanghai LC_ALL=C.UTF-8 package_in "$work/second-copy/source")

if ! cmp -s "$first" "$second"; then
    for deb in "$first" "$second"; do dpkg-deb --raw-extract "$deb" "$deb.unpacked"; done
    echo "check-package: the two builds differ:" >&2
    diff -rq "$first.unpacked" "$second.unpacked" >&2 ||
        echo "(no file differs: the archives themselves do, e.g. in their times)" >&2
    exit 1
fi
echo "check-package: both builds give the same $(basename "$first"), $(sha256sum <"$first" | cut -c1-16)..."

root=$work/root
dpkg-deb --extract "$first" "$root"
# Control-flow protection is marked on a program only when every object linked into it
# has it, the C library's start files included. Debian 12's do not, so no program built on
# it can have the mark: there that one item is left out, and said so.
hardening=()
if ! readelf --notes "$(g++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "check-package: this C library's start files lack control-flow protection," \
         "so hardening-check is told not to require it"
    hardening=(--nocfprotection)
fi
hardening-check "${hardening[@]}" "$root/usr/bin/tallywick"

lintian_said=$(lintian --no-cfg --pedantic --display-info "$first" 2>&1) || true
echo "lintian --pedantic: ${lintian_said:-nothing to say}"
if grep -E '^(E|W):|hardening|unneeded-section' <<<"$lintian_said" >/dev/null; then
    echo "check-package: lintian has errors, warnings or hardening tags for the package" >&2
    exit 1
fi
echo "check-package: reproducible, hardened and lintian-clean"
