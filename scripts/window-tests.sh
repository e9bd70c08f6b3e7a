#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the window tests on a virtual X screen under the openbox window manager, which frames and
# places windows as a desktop does (the ordinary test run has no window manager):
#   scripts/window-tests.sh BUILD_DIR [WIDTHxHEIGHT]
# Each test has a time limit; the screen and the window manager are ended whatever happens.
set -euo pipefail
if (($# < 1 || $# > 2)); then
  echo "usage: scripts/window-tests.sh BUILD_DIR [WIDTHxHEIGHT]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
screen=${2:-1280x1024}
cd "$(dirname "$0")/.."
source scripts/window-manager.sh
start_window_manager "$screen"

# Vortana's start is repeated, since its faults came and went with the window manager's timing.
export LEXORA_WINDOW_STARTS=10
# The screen with each program's window, for people to look at.
export LEXORA_SCREENSHOTS=$build/window-shots-$screen
mkdir -p "$LEXORA_SCREENSHOTS"
status=0
for test in test_window_places test_exercise_windows test_solver_window test_solver_maker_window test_tarvik test_helpkeys; do
  echo "$test under openbox on $screen"
  timeout 300 "$build/bin/$test" || { echo "$test failed under openbox on $screen" >&2; status=1; }
done
echo "screenshots under openbox on $screen: $LEXORA_SCREENSHOTS"
exit $status
