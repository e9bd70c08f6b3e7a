#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lexora's sample lesson: about thirty everyday English–Slovak word pairs written for this project
# (data/lessons/lekcia1.csv), so that a new user can open "lekcia1.ang" and start a quiz at once.
set -euo pipefail
target=$RUN/lekcia1.ang
# The pupil's edits to the words live in that file: an existing one is kept.
[[ -e $target ]] && exit 0
# Made beside it under another name and moved into place, so an interrupted run leaves no broken lesson.
partial=$RUN/.lekcia1.ang.partial
rm -f "$partial"
"$DBTOOL" create vocabulary "$partial" "$DATA/lessons/lekcia1.csv" >/dev/null
mv "$partial" "$target"
