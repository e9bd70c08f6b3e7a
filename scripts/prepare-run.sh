#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills the run folder with the shipped data, made by the database tool from the sources in data/, and
# the help pages:
#   scripts/prepare-run.sh BUILD_DIR RUN_DIR
# Each piece of data has a script of its own in scripts/data/, run here in name order with the
# environment variables DBTOOL (the database tool), DATA (the project's data/ folder) and RUN.
# The installation takes everything but the help pages (*.htm) as its sample data.
set -euo pipefail
mkdir -p "$2"
build=$(cd "$1" && pwd)
run=$(cd "$2" && pwd)
cd "$(dirname "$0")/.."
export DBTOOL=$build/bin/dbtool DATA=$PWD/data RUN=$run
for script in scripts/data/*.sh; do
  [[ -e $script ]] || continue
  bash "$script"
done
# The help pages are the project's own, not the user's: always the current ones.
cp help/*.htm "$run/"
