#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lexora's dictionary "data/Slovnik.slo": the Slovak headwords of Debian's dict-freedict-slk-eng (FreeDict,
# GPL-2+) with their English translations, one row for each translation.
set -euo pipefail
target=$RUN/data/Slovnik.slo
# The user's edits in the dictionary's grid live in that file: an existing one is kept.
[[ -e $target ]] && exit 0
source=/usr/share/dictd/freedict-slk-eng
if [[ ! -e $source.index || ! -e $source.dict.dz ]]; then
  echo "30-dictionary.sh: no Slovak-English FreeDict dictionary (package dict-freedict-slk-eng); no data/Slovnik.slo" >&2
  exit 0
fi
mkdir -p "$RUN/data"
# Made beside it under other names and moved into place, so an interrupted run leaves no broken file.
partial=$RUN/data/.Slovnik.slo.partial
text=$RUN/data/.slk-eng.dict.partial
rm -f "$partial" "$text"
zcat "$source.dict.dz" > "$text"
"$DBTOOL" freedict "$partial" "$source.index" "$text" >/dev/null
rm -f "$text"
mv "$partial" "$target"
