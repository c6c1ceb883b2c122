#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a Wine session set up like a Chinese Windows, and ends the session
# after it, also when the command fails:
#   wine_session.sh PREFIX COMMAND [ARGUMENTS...]
# - an X server of its own (Xvfb), as Wine draws its windows with X, without key repeat (a
#   key whose release Wine misses must not type on by itself);
# - the Wine prefix PREFIX (made on first use) with Wine's font replacements mapping "宋体"
#   and SimSun to AR PL UMing CN, as a Chinese Windows has its Song face;
# - the zh_CN.UTF-8 locale, built into a folder beside the prefix, so the machine's own
#   locale settings stay as they are;
# - Windows 10 as the Windows version Wine reports (Wine 8 says Windows 7 unless told), as
#   the installer refuses anything older;
# - no menu entries or icons written into the desktop of the machine's user
#   (winemenubuilder off);
# - one wineserver kept running for the whole session, which spares each test program the
#   2 to 3 seconds Wine takes to start.
# The command sees WINEPREFIX, DISPLAY, LANG and TALLYWICK_SONG_FACE_REG (the registry file
# that puts the replacements back, for a test that takes them away).
set -euo pipefail
prefix=$(realpath -m "$1")
shift

export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
# No prompts for Wine's Mono and Gecko, and no menu entries for what the tests install.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

locales=$prefix.locale
if [[ ! -d $locales/zh_CN.UTF-8 ]]; then
    mkdir -p "$locales"
    localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
fi
export LOCPATH=$locales

xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

exec {display_fd}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset -r 2>/dev/null)
xvfb_pid=$!
read -r -u "$display_fd" display
export DISPLAY=:$display

if [[ ! -f $prefix/system.reg ]]; then
    echo "wine session: making the Wine prefix $prefix (once)" >&2
    # Wine without its 32-bit half complains about 32-bit helpers; the prefix is fine.
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait # until the prefix is written out
    [[ -f $prefix/system.reg ]] || { echo "wine session: wineboot made no prefix" >&2; exit 1; }
fi
wineserver -p # stays until the cleanup
wine winecfg /v win10

# The registry file is UTF-16 with a byte-order mark, as regedit reads Chinese names.
export TALLYWICK_SONG_FACE_REG=$prefix.song-face.reg
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$TALLYWICK_SONG_FACE_REG"
wine regedit /S "$(winepath -w "$TALLYWICK_SONG_FACE_REG")"

# The command and the programs it starts run in Chinese (set here, not above, since this
# shell itself has no use for the locale).
LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 "$@"
