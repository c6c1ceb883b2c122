#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command of the README on a brand-new minimal Debian, as a newcomer's machine would
# be: a debootstrap "minbase" system with nothing installed but Debian's base, in a chroot.
# For contributors who change the scripts, the package lists or the README.
#
#   scripts/fresh-debian.sh bookworm 'bash scripts/test.sh'
#   scripts/fresh-debian.sh trixie 'bash scripts/run.sh'     # shares this machine's DISPLAY
#
# Run it as root from a clone. It copies what is committed (git HEAD), not uncommitted
# changes. The first run for a release makes its base system (a few minutes, about 0.2 GiB)
# and keeps it in /var/cache/tallywick-fresh; every run unpacks it anew there, on disk (a
# Windows build needs several GiB, more than a temporary folder kept in memory may hold),
# and removes it after.
# Prints the command's output, then the time it took and the disk the whole system used.
#
# With TALLYWICK_CACHE set to a folder, that folder is the system's Qt for Windows cache
# (~/.cache/tallywick inside), kept from run to run: CI builds Debian 13's Windows program
# on Debian 12 that way without building Qt each time. Each Qt build there is named by its
# version and compiler, so Debian 12's and 13's stay apart.
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 bookworm|trixie 'COMMAND'" >&2
    exit 2
fi
suite=$1 command=$2
[[ $(id -u) -eq 0 ]] || { echo "fresh-debian: run as root (debootstrap and chroot need it)" >&2; exit 2; }
project=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)

cache=/var/cache/tallywick-fresh
base=$cache/$suite-minbase.tar
if [[ ! -s $base ]]; then
    command -v debootstrap >/dev/null ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null; }
    # The mirror this machine's apt uses.
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [[ -n $mirror ]] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    [[ -n $mirror ]] || mirror=http://deb.debian.org/debian
    mkdir -p "$cache"
    staging=$(mktemp -d "$cache/staging.XXXX")
    echo "fresh-debian: making the $suite base system (once)" >&2
    debootstrap --variant=minbase "$suite" "$staging/root" "$mirror" >"$staging/debootstrap.log" 2>&1 ||
        { tail -n 5 "$staging/debootstrap.log" >&2; rm -rf "$staging"; exit 1; }
    tar -C "$staging/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$staging"
fi

root=$(mktemp -d "$cache/$suite-root.XXXX")
mounts=(proc sys dev dev/pts dev/shm tmp/.X11-unix)
cache_mount=root/.cache/tallywick
cleanup() {
    local unmount=("$cache_mount")
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do unmount+=("${mounts[i]}"); done
    for m in "${unmount[@]}"; do
        mountpoint -q "$root/$m" && umount -l "$root/$m" || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
[[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
for m in "${mounts[@]}"; do
    mkdir -p "$root/$m"
    mount --bind "/$m" "$root/$m"
done
if [[ -n ${TALLYWICK_CACHE:-} ]]; then
    mkdir -p "$TALLYWICK_CACHE" "$root/$cache_mount"
    mount --bind "$TALLYWICK_CACHE" "$root/$cache_mount"
fi
mkdir -p "$root/root/project"
git -C "$project" archive HEAD | tar -C "$root/root/project" -xf -

start=$(date +%s)
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM=xterm LANG=C.UTF-8 CI="${CI:-}" DISPLAY="${DISPLAY:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/project && $command" </dev/null || status=$?
seconds=$(($(date +%s) - start))
used=$(du -sx --block-size=1M "$root" | cut -f1)
echo "fresh-debian: $suite, exit $status in $seconds s, $used MiB on disk for the whole system"
exit "$status"
