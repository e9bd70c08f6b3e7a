#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the pictures of a printed puzzle sheet and its answer key for the README: Vortana makes a
# puzzle of its sample word list from the command line, and pdftoppm renders the PDF's two pages.
#   scripts/puzzle-sheet.sh OUTPUT_DIR [BUILD_DIR]
set -euo pipefail
if (($# < 1 || $# > 2)); then
  echo "usage: scripts/puzzle-sheet.sh OUTPUT_DIR [BUILD_DIR]" >&2
  exit 2
fi
mkdir -p "$1"
output=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
build=${2:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/vortana" --make-puzzle data/solver/slovnik.txt --message "Dobrú chuť, deti!" \
  --seed 2026 --out "$work/ovocie"
pdftoppm -r 60 -png "$work/ovocie.pdf" "$work/strana"
cp "$work/strana-1.png" "$output/vortana-sheet.png"
cp "$work/strana-2.png" "$output/vortana-sheet-key.png"
