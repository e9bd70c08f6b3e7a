#!/usr/bin/env bash
# Fills the run folder with the shipped data, made by the database tool from the sources in data/:
#   scripts/prepare-run.sh BUILD_DIR RUN_DIR
# Each piece of data has a script of its own in scripts/data/, run here in name order with the
# environment variables DBTOOL (the database tool), DATA (the project's data/ folder) and RUN.
set -euo pipefail
cd "$(dirname "$0")/.."
export DBTOOL=$PWD/$1/bin/dbtool DATA=$PWD/data RUN=$PWD/$2
mkdir -p "$RUN"
for script in scripts/data/*.sh; do
  [[ -e $script ]] || continue
  bash "$script"
done
