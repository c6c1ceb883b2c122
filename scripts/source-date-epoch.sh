#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints SOURCE_DATE_EPOCH for a build of this source: the one already set, or else the time
# of the last commit, or outside a git checkout (a source archive) the date of the last entry
# in the Debian change log. Every time a build writes into what we ship is this one, so the
# same source gives the same files whenever it is built.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
    echo "$SOURCE_DATE_EPOCH"
elif ! git log -1 --format=%ct 2>/dev/null; then
    dpkg-parsechangelog -l resources/debian/changelog -S Timestamp
fi
