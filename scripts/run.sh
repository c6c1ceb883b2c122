#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tallywick and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

# Say so at once, rather than after installing and building, when no window can open.
if [[ $(uname -s) == Linux && -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "Tallywick: 无法打开窗口：找不到可用的显示 (cannot open a window: no display; DISPLAY is not set)" >&2
    exit 1
fi

bash scripts/install-deps.sh run
cmake --preset run
cmake --build --preset run --parallel "$(nproc)"
exec build/release/ui/tallywick "$@"
