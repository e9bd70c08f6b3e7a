#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the whole test suite several times while another program keeps every core busy, as on a
# classroom machine that does other work:  scripts/stress-test.sh [RUNS] [BUILD_TYPE]  (5 runs, RelWithDebInfo)
# A wait that assumes a quiet machine shows up here as a failed run. Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}" stress-ng

runs=${1:-5}
build build "${2:-RelWithDebInfo}"
stress-ng --cpu "$(nproc)" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
for ((run = 1; run <= runs; run++)); do
  SECONDS=0
  if ! ctest --test-dir build --output-on-failure --parallel "$(nproc)" >"build/stress-run-$run.log" 2>&1; then
    tail -n 40 "build/stress-run-$run.log"
    echo "run $run of $runs failed with every core busy: build/stress-run-$run.log"
    exit 1
  fi
  echo "run $run of $runs passed in $SECONDS s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
done
