#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once, into a cache outside
# the source tree, and prints the Qt prefix as its last line. Later runs find the cache and
# build nothing. The cache is keyed by the Qt source version, the compiler's version and
# the option list below, so changing any of them builds a new Qt beside the old one.
#
#   build-qt-windows.sh            cache in ${TALLYWICK_CACHE:-~/.cache/tallywick}
#
# Needs: cmake, ninja-build, g++-mingw-w64-x86-64-posix, dpkg-dev (to unpack the source) and
# qt6-base-dev of the same version (its host tools: moc, rcc, uic). scripts/windows.sh
# installs them.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

# The source package, pinned: the same Qt as Debian 12's qt6-base-dev, whose tools the build
# runs on this machine.
qt_package=qt6-base
qt_version=6.4.2+dfsg-10

# Only what Tallywick uses (Core, Gui, Widgets and Test, the Windows platform, the JPEG and
# ICO readers), every third-party library bundled so the DLLs need nothing from the system.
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
    # Without Direct2D, DirectWrite 3 must go too, or the platform plugin does not link.
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
)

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

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ ${host_version%%+*} != "${qt_version%%+*}" ]]; then
    echo "build-qt-windows: Qt's host tools are version '${host_version:-missing}', but the" \
         "Windows Qt is ${qt_version%%+*}; install qt6-base-dev ${qt_version}." >&2
    exit 1
fi

work=$cache/work-$key
rm -rf "$work"
mkdir -p "$work"
start=$(date +%s)

# Fetch the one source package through a private source list and private apt state, so the
# machine's apt configuration and package lists stay as they were.
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[[ -n $mirror ]] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[[ -n $mirror ]] || mirror=http://deb.debian.org/debian
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    >"$apt_dir/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
echo "Qt for Windows: fetching the source of $qt_package $qt_version from $mirror" >&2
apt-get -qq "${apt_private[@]}" update
(cd "$work" && apt-get -qq "${apt_private[@]}" source "$qt_package=$qt_version" >/dev/null)
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "${qt_package}-*" | head -n 1)
[[ -n $source_dir ]] || { echo "build-qt-windows: the source did not unpack" >&2; exit 1; }

echo "Qt for Windows: configuring and building (15 to 30 minutes on 2 cores)" >&2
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
cmake --install "$work/build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "Qt for Windows: built in $(( ($(date +%s) - start) / 60 )) min, $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
