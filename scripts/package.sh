#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick as Debian builds its own packages and makes the
# Debian package build/package/tallywick_<version>_amd64.deb, with its SHA-256 in
# tallywick_<version>_amd64.deb.sha256 beside it. Install it with
#   apt-get install ./build/package/tallywick_*_amd64.deb
#
# As Debian's tools do for a package: the compiler and linker flags come from
# dpkg-buildflags (hardening, and build paths mapped away), the build type is CMake's "None"
# so that those flags alone decide, and every time written into the package is the time of
# the last change to the source (SOURCE_DATE_EPOCH, see scripts/source-date-epoch.sh). So
# the same source gives the same package, byte for byte, wherever and whenever it is built
# (scripts/check-package.sh checks that).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package

# Files and folders written with the same permissions whoever builds, as dpkg-buildpackage
# sets them.
umask 0022
SOURCE_DATE_EPOCH=$(bash scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH

# Every hardening feature, as a package's debian/rules asks with hardening=+all. The flags
# are read here, in the source folder, which -ffile-prefix-map maps to ".".
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# Debian 13's dpkg adds stack clash protection and control-flow protection by itself;
# Debian 12's compiler supports both, its dpkg does not yet ask for them.
for flag in -fstack-clash-protection -fcf-protection; do
    [[ " $CXXFLAGS " == *" $flag "* ]] || CXXFLAGS+=" $flag"
done
# CMake reads no preprocessor flags of its own: they go with the compiler's, as Debian's
# helper for CMake does.
CXXFLAGS="$CPPFLAGS $CXXFLAGS"

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS"
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB)

# Its SHA-256 beside it, for whoever downloads it to check (sha256sum -c).
version=$(bash scripts/built-version.sh "$build")
package=tallywick_${version}_amd64.deb
(cd "$build" && sha256sum "$package" >"$package.sha256")
echo "Made: $build/$package ($build/$package.sha256)"
