#!/bin/sh
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one fuzz target:  run.sh TARGET GROWN_CORPUS SEED_CORPUS FINDINGS_PREFIX
# for LEXORA_FUZZ_SECONDS seconds (10 when unset), so that one CTest test serves both the test
# command's short run and scripts/fuzz.sh's long one. Any finding ends it with a failure.
exec "$1" -max_total_time="${LEXORA_FUZZ_SECONDS:-10}" -timeout=10 -print_final_stats=1 -artifact_prefix="$4" "$2" "$3"
