#!/usr/bin/env bash
# Vortana's sample: a Slovak osemsmerovka and its word list, so that a new user sees the solver work at once.
set -euo pipefail
cp "$DATA/solver/osemsmerovka.txt" "$DATA/solver/slovnik.txt" "$RUN/"
