#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lexora's start-up to its first shown window against a bare Qt window, in processor time and memory:
#   bash bench/startup/bench_startup.sh BUILD_DIR [PAIRS]   (15 pairs by default)
# Lexora starts as scripts/run.sh starts it, in a run folder filled with the shipped data, here made
# afresh in a temporary folder, which also holds the home and XDG folders of both programs, so that no
# setting of the user is read or touched. Without a DISPLAY the programs get a virtual X screen of their
# own with the openbox window manager, as the window tests do.
set -euo pipefail
if (($# < 1 || $# > 2)); then
  echo "usage: bench/startup/bench_startup.sh BUILD_DIR [PAIRS]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
pairs=${2:-15}
cd "$(dirname "$0")/../.."
source scripts/setup.sh
install_packages "${DATA_PACKAGES[@]}"
for program in lexora dbtool bare_window bench_startup; do
  [[ -x $build/bin/$program ]] || { echo "bench_startup.sh: $build/bin/$program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  if declare -F stop_window_manager >/dev/null; then stop_window_manager; fi
  rm -rf "$work"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  source scripts/window-manager.sh
  start_window_manager 1280x1024
  trap cleanup EXIT
fi
export QT_QPA_PLATFORM=xcb
bash scripts/prepare-run.sh "$build" "$work/run" >/dev/null
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/state"
mkdir -m 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
  XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime

cd "$work/run"
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
"$build/bin/bench_startup" "$pairs" "$build/bin/lexora" "$build/bin/bare_window"
echo "load average after:  $(cut -d ' ' -f 1-3 /proc/loadavg)"
