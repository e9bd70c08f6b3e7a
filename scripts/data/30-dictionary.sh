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
rm -f "$partial" "$text" "$RUN"/data/.*-pairs.partial
zcat "$source.dict.dz" > "$text"
"$DBTOOL" freedict "$partial" "$source.index" "$text" >/dev/null
rm -f "$text"
# The pairs of the shipped lessons (made before this script), so that every word a pupil meets in a lesson
# can be looked up; their sources allow it (data/lessons/README.md). A pair FreeDict has already is not
# added again. Both kinds of file export their columns in one order, English then Slovak.
lessons=()
for lesson in "$RUN"/lekcia*.ang; do
  [[ -e $lesson ]] && lessons+=("$lesson")
done
if ((${#lessons[@]})); then
  known=$RUN/data/.dictionary-pairs.partial
  pairs=$RUN/data/.lesson-pairs.partial
  "$DBTOOL" export "$partial" - --separator tab > "$known"
  for lesson in "${lessons[@]}"; do
    "$DBTOOL" export "$lesson" - --separator tab | tail -n +2
  done | awk 'FNR == NR { seen[$0]; next } !($0 in seen) { seen[$0]; print }' "$known" - > "$pairs"
  "$DBTOOL" import "$partial" "$pairs" --separator tab --no-header >/dev/null
  rm -f "$known" "$pairs"
fi
mv "$partial" "$target"
