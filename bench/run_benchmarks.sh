#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints Tallywick's benchmark figures: start-up and memory against a minimal Qt program in
# an X server of its own, then the in-process timings.
#   run_benchmarks.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}

read_fd=3
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -br -noreset 2>/dev/null)
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -u $read_fd display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

"$build/bench/startup_bench" "$build/ui/tallywick" "$build/bench/minimal_window" "$runs"
"$build/bench/inprocess_bench"
