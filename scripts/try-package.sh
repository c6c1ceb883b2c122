#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package that scripts/package.sh made in build/package with apt, as a
# user installs a downloaded one, starts the installed program from its menu entry's command
# and checks it is still running two seconds later, then removes the package and checks
# nothing of it is left. CI runs it on Debian 12 and in a brand-new Debian 13; as root, and
# on a machine with a Tallywick package of its own installed, it replaces and removes that.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "try-package: run as root (it installs and removes a package)" >&2; exit 2; }
packages=$(bash scripts/shipped-files.sh build/package)
[[ -n $packages ]] || { echo "try-package: build/package ships nothing; run scripts/package.sh" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive
# Removed again whatever happens, so that a failed try leaves nothing behind.
trap 'apt-get purge -y -qq tallywick >/dev/null 2>&1 || true' EXIT
for package in $packages; do
    (cd "$(dirname "$package")" && sha256sum -c "$(basename "$package").sha256")
    # Even over the same version, so that it is this package's program that starts.
    apt-get install --reinstall -y -qq "./$package" >/dev/null
    version=$(dpkg-query -W -f='${Version}' tallywick)
    [[ $version == "$(dpkg-deb --field "$package" Version)" ]] ||
        { echo "try-package: installed version $version is not the package's" >&2; exit 1; }
    command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.Tallywick.desktop)
    status=0
    QT_QPA_PLATFORM=offscreen timeout 2 $command || status=$?
    [[ $status -eq 124 ]] ||
        { echo "try-package: the installed $command ended with $status instead of running" >&2; exit 1; }
    apt-get purge -y -qq tallywick >/dev/null
    if dpkg-query -W tallywick >/dev/null 2>&1 || [[ -e /usr/bin/tallywick ]]; then
        echo "try-package: tallywick is still installed after its removal" >&2
        exit 1
    fi
    echo "try-package: $package installs, starts ($command, version $version) and removes cleanly"
done
