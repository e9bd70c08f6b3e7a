#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lexora's sample dictation: a few short English sentences written for this project (data/dictation/vety.txt),
# spoken by espeak-ng into WAV files, so that a new user can try the dictation exercise at once. The
# database names its recordings relative to the run folder ("diktat/veta01.wav"), where Lexora starts.
set -euo pipefail
target=$RUN/diktat.dat
sentences=$DATA/dictation/vety.txt
# The exercise never writes to the file, so it is made again only when the sentences have changed.
[[ -e $target && $target -nt $sentences ]] && exit 0
if ! command -v espeak-ng >/dev/null; then
  echo "45-dictation.sh: espeak-ng is not installed; no sample dictation" >&2
  exit 0
fi
rm -f "$target"
"$DBTOOL" dictation "$target" "$sentences" "$RUN/diktat"
