#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program built for Windows under Wine, as CTest would run it here.
#   run_under_wine.sh PLATFORM PROGRAM.exe [ARGUMENTS...]
# PLATFORM is what a window test must say it ran on: "windows" (Qt's Windows platform at
# scale 1), "windows-150" (the same with Windows set to 150 %, 144 dots per inch, while it
# runs), "windows-without-song-face" (scale 1, with Wine's Song face replacements taken
# away while it runs), or "-" for a test without windows. Qt Test under Wine writes its
# report only to a file, so the report goes through one and is printed here. Run it inside
# tests/windows/wine_session.sh, as scripts/windows.sh does.
set -euo pipefail
expected=$1 program=$2
shift 2
if [[ -z ${WINEPREFIX:-} || -z ${DISPLAY:-} ]]; then
    echo "run_under_wine: no Wine session; run the Windows tests with scripts/windows.sh" >&2
    exit 2
fi
report=$(mktemp --suffix=.txt)
restore=(:) # what puts the Wine prefix back as it was
if [[ $expected == windows-without-song-face ]]; then
    wine reg delete 'HKCU\Software\Wine\Fonts\Replacements' /f >/dev/null
    restore=(wine regedit /S "$(winepath -w "$TALLYWICK_SONG_FACE_REG")")
fi
scale=1
if [[ $expected == windows-150 ]]; then
    # Wine 8 reads the user's setting, Wine 10 the machine's; Wine 10 only when it starts.
    scale=1.5
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        wine reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
    done
    wineserver -k && wineserver -w
    restore=(set_dpi_back)
fi
set_dpi_back() {
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d 96 /f
    wineserver -k && wineserver -w
}
trap 'rm -f "$report"; "${restore[@]}" >/dev/null' EXIT

status=0
wine "$program" -o "$(winepath -w "$report"),txt" "$@" || status=$?
sed -i 's/\r$//' "$report" # Windows line ends
cat "$report"
if [[ $expected != - ]] && ! grep -aq "^QINFO  : .*platform windows, scale $scale\$" "$report"; then
    echo "run_under_wine: $program did not say it ran on Qt's Windows platform at scale $scale" >&2
    exit 1
fi
if [[ $expected == windows-without-song-face ]] &&
    grep -aqE "^QINFO  : .*face asked for: (宋体|SimSun|NSimSun)," "$report"; then
    echo "run_under_wine: $program still found a Song face" >&2
    exit 1
fi
exit "$status"
