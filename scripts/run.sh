#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, prepares the run folder with the shipped data and starts a program
# in it:  scripts/run.sh lexora|vortana|tarvik
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it on a desktop or under xvfb-run" >&2
  exit 1
fi
program=${1:-}
case "$program" in
  lexora|vortana|tarvik) ;;
  *) echo "usage: scripts/run.sh lexora|vortana|tarvik" >&2; exit 2 ;;
esac
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
build build RelWithDebInfo
bash scripts/prepare-run.sh build run
cd run
exec "../build/bin/$program"
