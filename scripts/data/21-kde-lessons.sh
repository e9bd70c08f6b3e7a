#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Three more lessons for Lexora's quiz from KDE's word lists (Debian's kdeedu-kvtml-data, GPL-2+): each
# list's English and Slovak file, whose entries pair up by id, with the pairs that do not (see
# data/lessons/README.md) put right or left out as data/lessons/kde-corrections.tsv says, and the
# translations a teacher would correct changed as data/lessons/translation-corrections.tsv says.
set -euo pipefail
lists=/usr/share/apps/kvtml
# Both lists of corrections as one: list, English word, the Slovak word it takes (empty: left out).
corrections=$(tail -n +2 "$DATA/lessons/kde-corrections.tsv"; tail -n +2 "$DATA/lessons/translation-corrections.tsv" | cut -f 1,2,4)
declare -A lessons=([easy]=lekcia-lahka [medium]=lekcia-stredna [hard]=lekcia-tazka)
for list in easy medium hard; do
  name=${lessons[$list]}.ang
  target=$RUN/$name
  # The pupil's edits to the words live in that file: an existing one is kept.
  [[ -e $target ]] && continue
  if [[ ! -e $lists/en/$list.kvtml || ! -e $lists/sk/$list.kvtml ]]; then
    echo "21-kde-lessons.sh: no English and Slovak KDE word list \"$list\" (package kdeedu-kvtml-data); no $name" >&2
    continue
  fi
  # Made beside it under other names and moved into place, so an interrupted run leaves no broken lesson.
  paired=$RUN/.$name.paired.partial
  text=$RUN/.$name.tsv.partial
  partial=$RUN/.$name.partial
  rm -f "$paired" "$text" "$partial"
  "$DBTOOL" kvtml vocabulary "$paired" --pair "$lists/en/$list.kvtml" "$lists/sk/$list.kvtml" >/dev/null
  "$DBTOOL" export "$paired" - --separator tab |
    awk -F '\t' -v OFS='\t' -v list="$list" '
      FNR == NR { if ($1 == list) corrected[$2] = $3; next }
      FNR > 1 && ($1 in corrected) { if (corrected[$1] == "") next; $2 = corrected[$1] }
      { print }' <(printf '%s\n' "$corrections") - > "$text"
  "$DBTOOL" create vocabulary "$partial" "$text" --separator tab >/dev/null
  rm -f "$paired" "$text"
  mv "$partial" "$target"
done
