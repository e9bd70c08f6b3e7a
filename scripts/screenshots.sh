#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes screenshots of the windows: runs every screenshot program build/bin/shot_* on a virtual X
# screen under the openbox window manager, each writing its PNG files into the output folder.
#   scripts/screenshots.sh OUTPUT_DIR [BUILD_DIR]
# BUILD_DIR (default: build) must hold a build of the project; scripts/run.sh or scripts/test.sh make one.
set -euo pipefail
if (($# < 1 || $# > 2)); then
  echo "usage: scripts/screenshots.sh OUTPUT_DIR [BUILD_DIR]" >&2
  exit 2
fi
mkdir -p "$1"
output=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${DISPLAY_PACKAGES[@]}"
source scripts/window-manager.sh
build=${2:-build}
programs=("$build"/bin/shot_*)
if [[ ! -x ${programs[0]} ]]; then
  echo "screenshots.sh: no screenshot programs in $build/bin; build the project first" >&2
  exit 1
fi
# A screen large enough for every window at its fixed place, in true colour, with a window manager
# that frames and places the windows as a desktop does.
start_window_manager 1280x1024
status=0
for program in "${programs[@]}"; do
  echo "${program##*/}"
  timeout 300 "$program" "$output" || { echo "${program##*/} failed" >&2; status=1; }
done
exit $status
