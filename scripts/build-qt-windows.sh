#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once, into a cache outside
# the source tree, and prints the Qt prefix as its last line. Later runs find the cache and
# build nothing; a build that was interrupted goes on where it stopped. The cache is keyed
# by the Qt source version, the compiler's version and the option list below, so changing
# any of them builds a new Qt beside the old one.
#
#   build-qt-windows.sh            cache in ${TALLYWICK_CACHE:-~/.cache/tallywick}
#
# The Windows Qt is the same version as this machine's qt6-base-dev (6.4 on Debian 12, 6.8
# on Debian 13): building Qt for another platform runs the host's own Qt tools (moc, rcc,
# uic), which must be of the same version, and its source comes from the same Debian archive
# as the host's Qt. Needs: cmake, ninja-build, g++-mingw-w64-x86-64-posix, dpkg-dev (to
# unpack the source) and qt6-base-dev. scripts/windows.sh installs them.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

qt_package=qt6-base
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ -z $qt_version ]]; then
    echo "build-qt-windows: Qt's host tools are missing; install qt6-base-dev" \
         "(bash scripts/install-deps.sh windows)." >&2
    exit 1
fi

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's +dfsg source leaves out the Wintab headers that tablet events need.
    -DFEATURE_tabletevent=OFF
)
case $qt_version in
6.4.*)
    # Qt 6.4 (Debian 12) is built without Direct2D; without it, DirectWrite 3 must go too,
    # or the platform plugin does not link. Qt 6.8 (Debian 13) needs both for its font
    # database, which does not compile without DirectWrite 3.
    qt_options+=(-DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF)
    ;;
6.8.*)
    # Qt 6.8 compiles its sources in batches (a unity build: about 420 compile commands in
    # place of 1,090), and leaves out the Direct2D platform plugin, which compiles the Windows
    # platform plugin's sources a second time and is never shipped.
    qt_options+=(-DQT_UNITY_BUILD=ON -DFEATURE_direct2d1_1=OFF)
    ;;
esac

compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$(printf '%s\n' "$qt_package $qt_version" "$compiler_version" "${qt_options[@]}" \
      "$(cat "$project/cmake/mingw-w64-x86_64.cmake")" | sha256sum | cut -c1-12)
cache=${TALLYWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tallywick}
prefix=$cache/qt-${qt_version%%+*}-mingw64-$key

if [[ -f $prefix/.complete ]]; then
    echo "Qt for Windows: using the build in $prefix" >&2
    echo "$prefix"
    exit 0
fi

# The work folder stays until Qt is installed, so a second run after an interruption
# finds the source unpacked and the build half done, and ninja goes on from there.
work=$cache/work-$key
mkdir -p "$work"
start=$(date +%s)

# Fetch the one source package through a private source list and private apt state, so the
# machine's apt configuration and package lists stay as they were. The source comes from
# the archive and suite the host's Qt came from, as apt-cache madison names them:
#   qt6-base-dev | 6.4.2+dfsg-10 | http://deb.debian.org/debian bookworm/main amd64 Packages
read -r mirror suite < <(apt-cache madison qt6-base-dev |
    awk -F' [|] ' -v v="$qt_version" '$2 == v { split($3, f, " "); sub("/.*", "", f[2]); print f[1], f[2]; exit }') ||
    true # nothing read: said below
if [[ -z ${mirror:-} ]]; then
    echo "build-qt-windows: no Debian archive in apt's lists offers qt6-base $qt_version;" \
         "run apt-get update, or install the qt6-base-dev the archive has now." >&2
    exit 1
fi
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
    >"$apt_dir/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
# Unpacked aside and moved in place when whole, so an interrupted unpack starts again.
source_dir=$work/source
if [[ ! -d $source_dir ]]; then
    echo "Qt for Windows: the source of $qt_package $qt_version, from $mirror $suite" >&2
    apt-get -qq "${apt_private[@]}" update
    rm -rf "$work/fetch" && mkdir "$work/fetch"
    (cd "$work/fetch" && apt-get -qq "${apt_private[@]}" source "$qt_package=$qt_version" >/dev/null)
    unpacked=$(find "$work/fetch" -mindepth 1 -maxdepth 1 -type d -name "${qt_package}-*" | head -n 1)
    [[ -n $unpacked ]] || { echo "build-qt-windows: the source did not unpack" >&2; exit 1; }
    mv "$unpacked" "$source_dir"
    rm -rf "$work/fetch"
fi

echo "Qt for Windows: configuring and building (about 25 minutes for Qt 6.4, 12 for Qt 6.8, on 2 cores)" >&2
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
    || { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1 \
    || { tail -n 40 "$work/install.log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$work"
echo "Qt for Windows: built in $(( ($(date +%s) - start) / 60 )) min, $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
