# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The environment every build of what ships runs in, whoever runs it and wherever; sourced
# by scripts/package.sh and scripts/build-windows.sh:
#   umask 0022          files and folders with the permissions dpkg-buildpackage gives them;
#   SOURCE_DATE_EPOCH   every time written into what ships: the one already set, or else the
#                       last commit's, or outside a git checkout (a source archive) the date of
#                       the last entry in the Debian change log;
#   TZ=UTC              times kept in local time (a zip entry's) the same everywhere.
# So the same source gives the same files whenever it is built (scripts/check-reproducible.sh).
umask 0022
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l "$(dirname "${BASH_SOURCE[0]}")/../resources/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH TZ=UTC
