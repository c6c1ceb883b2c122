#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that what we ship is reproducible: built in this folder and again from a copy of
# the source in another folder, later, with another time zone, locale and umask, it must
# come out the same, byte for byte. If a file differs, says which (and for an archive,
# which files inside it).
#   check-reproducible.sh deb       the Debian package (scripts/package.sh)
#   check-reproducible.sh windows   Tallywick.exe, the installer and the portable copy
#                                   (scripts/build-windows.sh)
# The copy is kept in build/reproducible/<kind> for a closer look (diffoscope, if installed).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
# Here, the build as its command makes it; there, only what ships.
case $kind in
deb) build_here=(bash scripts/package.sh) build_there=("${build_here[@]}") ;;
windows)
    build_here=(bash scripts/build-windows.sh)
    build_there=(bash scripts/build-windows.sh --no-tests)
    ;;
*)
    echo "usage: $0 deb|windows" >&2
    exit 2
    ;;
esac
# Both builds take their times from the same commit.
SOURCE_DATE_EPOCH=$(bash scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH

# What each build makes, relative to its source folder.
shipped() {
    local folder=build/package
    [[ $kind == windows ]] && folder=build/windows
    local version
    version=$(bash scripts/built-version.sh "$folder")
    if [[ $kind == deb ]]; then
        echo $folder/tallywick_"$version"_amd64.deb
    else
        echo $folder/Tallywick.exe $folder/Tallywick-"$version"-setup.exe \
            $folder/Tallywick-"$version"-portable.zip
    fi
}
build_in() {
    local folder=$1 log=$2
    shift 2
    (cd "$folder" && "$@" >"$log" 2>&1) || {
        tail -n 50 "$log"
        echo "check-reproducible: the build in $folder failed; its log: $log" >&2
        exit 1
    }
}

work=$PWD/build/reproducible/$kind
rm -rf "$work"
mkdir -p "$work"
build_in . "$work/here.log" "${build_here[@]}"
# The other folder: another path, of another length, and files written now.
copy=$work/another-folder/tallywick-source
mkdir -p "$copy"
if git rev-parse --show-toplevel >/dev/null 2>&1; then
    # What git knows of, committed or not, without what it ignores (the build folders).
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 cp --parents --no-preserve=all -t "$copy"
else
    tar --create --exclude=./build . | tar --extract --no-same-owner --touch -C "$copy"
fi
(umask 0002 && TZ=Asia/Shanghai LC_ALL=C.UTF-8 build_in "$copy" "$work/there.log" "${build_there[@]}")

differ=0
for file in $(shipped); do
    if cmp -s "$file" "$copy/$file"; then
        echo "check-reproducible: the same in both builds: $file ($(sha256sum <"$file" | cut -c1-16)...)"
        continue
    fi
    differ=1
    echo "check-reproducible: $file differs between the two builds" >&2
    # An archive: name the files inside it that differ.
    rm -rf "$work/here" "$work/there"
    case $file in
    *.deb)
        dpkg-deb --raw-extract "$file" "$work/here"
        dpkg-deb --raw-extract "$copy/$file" "$work/there"
        ;;
    *.zip)
        unzip -q "$file" -d "$work/here"
        unzip -q "$copy/$file" -d "$work/there"
        ;;
    *) continue ;;
    esac
    if diff -rq "$work/here" "$work/there" >&2; then
        echo "(the files inside are the same: the archive itself differs)" >&2
    fi
done
exit $differ
