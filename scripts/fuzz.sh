#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target longer than the test command does:  scripts/fuzz.sh [SECONDS]  (600 a target)
# Builds the clang sanitizer build as scripts/test.sh does, then runs the targets one after another.
# The inputs they add stay in build-asan/fuzz/corpus/, anything they find lands in build-asan/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${CLANG_PACKAGES[@]}"
build_sanitized

export LEXORA_FUZZ_SECONDS=${1:-600}
log=build-asan/fuzz/long-run.log
status=0
ctest --test-dir build-asan -L fuzz --timeout $((LEXORA_FUZZ_SECONDS + 300)) -V >"$log" 2>&1 || status=$?
# How many inputs each target ran, then CTest's verdict.
awk '/Test command:/ { match($0, /bin\/fuzz_[a-z]+/); name[$1] = substr($0, RSTART + 4, RLENGTH - 4) }
     /stat::number_of_executed_units/ { print name[$1] ": " $NF " inputs run" }
     /tests passed|\*\*\*/' "$log"
echo "whole output: $log"
exit "$status"
