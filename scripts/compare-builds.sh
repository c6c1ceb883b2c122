#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what two builds ship, byte for byte, and names each file that differs, and for an
# archive the files inside it that differ. Exits 1 when any differs or is missing.
#   compare-builds.sh BUILD-FOLDER OTHER-BUILD-FOLDER
# What ships is what the first build folder names (scripts/shipped-files.sh).
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 BUILD-FOLDER OTHER-BUILD-FOLDER" >&2
    exit 2
fi
here=$1 there=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shipped=$(bash "$(dirname "$0")/shipped-files.sh" "$here")
[[ -n $shipped ]] || { echo "compare-builds: $here ships nothing to compare" >&2; exit 1; }
differ=0
for file in $shipped; do
    other=$there/${file#"$here"/}
    if cmp -s "$file" "$other"; then
        echo "check-reproducible: the same in both builds: $file ($(sha256sum <"$file" | cut -c1-16)...)"
        continue
    fi
    differ=1
    if [[ ! -f $file || ! -f $other ]]; then
        echo "check-reproducible: $file is missing from one of the builds" >&2
        continue
    fi
    echo "check-reproducible: $file differs between the two builds" >&2
    # An archive: name the files inside it that differ.
    rm -rf "$work/here" "$work/there"
    case $file in
    *.deb)
        dpkg-deb --raw-extract "$file" "$work/here"
        dpkg-deb --raw-extract "$other" "$work/there"
        ;;
    *.zip)
        mkdir "$work/here" "$work/there"
        (cd "$work/here" && cmake -E tar xf "$(realpath "$file")")
        (cd "$work/there" && cmake -E tar xf "$(realpath "$other")")
        ;;
    *) continue ;;
    esac
    if diff -rq "$work/here" "$work/there" >&2; then
        echo "(the files inside are the same: the archive itself differs)" >&2
    fi
done
exit $differ
