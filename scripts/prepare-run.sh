#!/usr/bin/env bash
# Fills the run folder with the shipped data, made by the database tool from the sources in data/:
#   scripts/prepare-run.sh BUILD_DIR RUN_DIR
# Each piece of data has a script of its own in scripts/data/, run here in name order with the
# environment variables DBTOOL (the database tool), DATA (the project's data/ folder) and RUN.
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
