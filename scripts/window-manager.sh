# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by window-tests.sh and screenshots.sh: a virtual X screen with the openbox window manager on
# it, both ended when the sourcing script exits. Source it from the project's top folder.
source scripts/setup.sh
install_packages "${WINDOW_MANAGER_PACKAGES[@]}"

# start_window_manager WIDTHxHEIGHT: starts both on a display of their own and waits, at most ten
# seconds each, until they answer.
start_window_manager() {
  number_file=$(mktemp)
  trap stop_window_manager EXIT
  # Xvfb picks a free display itself and writes its number, so that no other screen is ever used.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  timeout 10 bash -c "until [[ -s $number_file ]]; do sleep 0.1; done" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(head -n 1 "$number_file") QT_QPA_PLATFORM=xcb
  timeout 10 bash -c 'until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done' || { echo "Xvfb did not answer on $DISPLAY" >&2; return 1; }
  openbox >/dev/null 2>&1 &
  openbox_pid=$!
  timeout 10 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done' \
    || { echo "openbox did not start on $DISPLAY" >&2; return 1; }
}

stop_window_manager() {
  if [[ -n ${openbox_pid:-} ]]; then kill "$openbox_pid" 2>/dev/null || true; fi
  if [[ -n ${xvfb_pid:-} ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [[ -n ${number_file:-} ]]; then rm -f "$number_file"; fi
}
