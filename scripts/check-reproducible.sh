#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that what we ship is reproducible: built in this folder and again from a copy of
# the source in another folder, later, with another time zone, locale and umask, it must
# come out the same, byte for byte (scripts/compare-builds.sh names what differs).
#   check-reproducible.sh deb                     the Debian package (scripts/package.sh)
#   check-reproducible.sh windows [--here-built]  what ships for Windows
#                                                 (scripts/build-windows.sh)
# With --here-built the build in this folder is the one its command has just made
# (scripts/windows.sh, after its tests), and only the copy is built.
# The copy is kept in build/reproducible/<kind> for a closer look (diffoscope, if installed).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-} here_built=${2:-}
# Here, the build as its command makes it; there, only what ships.
case $kind in
deb)
    build_here=(bash scripts/package.sh) build_there=("${build_here[@]}") folder=build/package
    ;;
windows)
    build_here=(bash scripts/build-windows.sh)
    build_there=(bash scripts/build-windows.sh --no-tests)
    folder=build/windows
    ;;
*)
    echo "usage: $0 deb|windows [--here-built]" >&2
    exit 2
    ;;
esac
# Both builds take their times from this source's (a copy is no git checkout).
source scripts/release-environment.sh

build_in() {
    local where=$1 log=$2
    shift 2
    (cd "$where" && "$@" >"$log" 2>&1) || {
        tail -n 50 "$log"
        echo "check-reproducible: the build in $where failed; its log: $log" >&2
        exit 1
    }
}

work=$PWD/build/reproducible/$kind
rm -rf "$work"
mkdir -p "$work"
[[ $here_built == --here-built ]] || build_in . "$work/here.log" "${build_here[@]}"
# The other folder: another path, of another length, and files written now.
copy=$work/another-folder/tallywick-source
mkdir -p "$copy"
if git rev-parse --show-toplevel >/dev/null 2>&1; then
    # What the build here was made from: the files git knows of, committed or not, without
    # what it ignores (the build folders) and without those deleted since.
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
        xargs -0 cp --parents --no-preserve=all -t "$copy"
else
    tar --create --exclude=./build . | tar --extract --no-same-owner --touch -C "$copy"
fi
(umask 0002 && TZ=Asia/Shanghai LC_ALL=C.UTF-8 build_in "$copy" "$work/there.log" "${build_there[@]}")

bash scripts/compare-builds.sh "$folder" "$copy/$folder"
