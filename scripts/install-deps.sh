#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Tallywick needs and this machine lacks, on Debian 12
# (bookworm) or Debian 13 (trixie); every name below exists under that name in both.
#   install-deps.sh run      what building and running the program needs
#   install-deps.sh package  that, and what building the Debian package needs
#   install-deps.sh package-check  that, and what checking the package needs
#   install-deps.sh test     all of that, and what the test suite needs
#   install-deps.sh windows  what building for Windows and testing under Wine needs
set -euo pipefail

build_packages=(
    cmake ninja-build g++      # the build
    qt6-base-dev libgl-dev     # Qt 6 Core, Gui, Widgets and Test (Qt's Gui headers want GL)
    qt6-translations-l10n      # Qt's own texts (buttons, menus) in Chinese
    fonts-arphic-uming         # AR PL UMing CN: the Song face the window is laid out for
)
package_packages=(
    dpkg-dev file              # the Debian package's library dependencies (dpkg-shlibdeps)
)
package_check_packages=(
    lintian devscripts         # Debian's checks on a package, and hardening-check
)
test_packages=(
    binutils-mingw-w64-x86-64  # windres, to check the Windows resource script
    xvfb xdotool imagemagick   # the end-to-end test: an X server, X input, screenshots
    openbox x11-utils          # ...a window manager, as on a desktop, and reading its frames
    dbus at-spi2-core python3 python3-pyatspi # ...and reading the window as a screen reader
    orca speech-dispatcher     # ...and hearing it through one, its speech written to a file,
    espeak-ng locales          # ...read by a Mandarin voice, in a zh_CN locale
    fcitx5 fcitx5-pinyin fcitx5-module-fullwidth fcitx5-frontend-qt6 # ...and typing Chinese
    clang libclang-rt-dev      # the fuzz run: libFuzzer with the sanitizers
    desktop-file-utils appstream # validating the menu entry and the AppStream data
    man-db                     # rendering the manual pages
    shellcheck                 # judging the shell scripts
    clang-format               # the layout of the C++ sources (.clang-format is for 14)
)
windows_packages=(
    cmake ninja-build qt6-base-dev qt6-translations-l10n # Qt's host tools and translations
    g++-mingw-w64-x86-64-posix # the Windows compiler, with std::thread
    cpp                        # the preprocessor the resource script's test runs windres with
    dpkg-dev                   # unpacking Debian's Qt source
    nsis                       # the installer
    icoutils                   # reading the program's icon back (wrestool)
    wine wine64 fonts-wine     # running and testing the Windows build
    xvfb xdotool imagemagick   # ...in an X server of its own, with X input and screenshots
    x11-utils                  # ...and window positions (xwininfo)
    fonts-arphic-uming locales # a Chinese face and the zh_CN locale for the Wine prefix
    python3                    # the installer test
    osslsigncode openssl       # signing the programs (when a certificate is given), and the
    softhsm2 libengine-pkcs11-openssl # ...test of it: a throwaway certificate, a software token
)

case "${1:-}" in
run) wanted=("${build_packages[@]}") ;;
package) wanted=("${build_packages[@]}" "${package_packages[@]}") ;;
package-check)
    wanted=("${build_packages[@]}" "${package_packages[@]}" "${package_check_packages[@]}")
    ;;
test)
    wanted=("${build_packages[@]}" "${package_packages[@]}" "${package_check_packages[@]}"
            "${test_packages[@]}")
    ;;
windows) wanted=("${windows_packages[@]}") ;;
*)
    echo "usage: $0 run|package|package-check|test|windows" >&2
    exit 2
    ;;
esac

# The releases these lists are written and tested for. Elsewhere apt would fail on some
# name half-way through; say so before anything is installed.
release=$( (. /etc/os-release 2>/dev/null && echo "${ID:-}-${VERSION_CODENAME:-}") || true)
case $release in
debian-bookworm | debian-trixie) ;;
*)
    echo "install-deps: this is '${release:-an unknown system}', but the package lists are" \
         "for Debian 12 (bookworm) and Debian 13 (trixie). Install the packages named in the" \
         "README's table with your system's tools, or set TALLYWICK_ANY_RELEASE=1 to try" \
         "these names anyway." >&2
    [[ -n ${TALLYWICK_ANY_RELEASE:-} ]] || exit 1
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
# Only installing needs root: as another user, through sudo.
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || {
        echo "install-deps: installing packages needs root, and this machine has no sudo:" \
             "run this command as root once (it installs only what is missing)." >&2
        exit 1
    }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
