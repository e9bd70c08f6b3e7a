#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Vortana's sample: a Slovak osemsmerovka and its word list, so that a new user sees the solver work at once.
set -euo pipefail
cp "$DATA/solver/osemsmerovka.txt" "$DATA/solver/slovnik.txt" "$RUN/"
