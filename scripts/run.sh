#!/usr/bin/env bash
# Installs what is missing, builds, prepares the run folder with the shipped data and starts a program
# in it:  scripts/run.sh lexora|vortana|tarvik
set -euo pipefail
cd "$(dirname "$0")/.."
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
