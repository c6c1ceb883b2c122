#!/usr/bin/env bash
# Installs the Debian 12 packages that Tallywick needs and this machine lacks.
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, and what the test suite needs
set -euo pipefail

build_packages=(
    cmake ninja-build g++      # the build
    qt6-base-dev libgl-dev     # Qt 6 Core, Gui, Widgets and Test (Qt's Gui headers want GL)
    fonts-arphic-uming         # AR PL UMing CN: the Song face the window is laid out for
)
test_packages=(
    binutils-mingw-w64-x86-64  # windres, to check the Windows resource script
    xvfb xdotool imagemagick   # the end-to-end test: an X server, X input, screenshots
    dbus at-spi2-core python3 python3-pyatspi # ...and reading the window as a screen reader
    clang-14 libclang-rt-14-dev # the fuzz run: libFuzzer with the sanitizers
    desktop-file-utils appstream # validating the menu entry and the AppStream data
    dpkg-dev                   # the Debian package's library dependencies (dpkg-shlibdeps)
)

case "${1:-}" in
run) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
