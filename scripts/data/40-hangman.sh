#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lexora's sample hangman database: the English words of up to six letters from the KVTML word lists of
# Debian's kdeedu-kvtml-data (GPL-2+), each with its comment as the clue, so a new user can play at once.
set -euo pipefail
target=$RUN/slova.man
# The pupil's edited clues live in that file: an existing one is kept.
[[ -e $target ]] && exit 0
lists=(/usr/share/apps/kvtml/en/*.kvtml)
if [[ ! -e ${lists[0]} ]]; then
  echo "40-hangman.sh: no English KVTML word lists (package kdeedu-kvtml-data); no sample hangman database" >&2
  exit 0
fi
"$DBTOOL" kvtml hangman "$target" "${lists[@]}"
