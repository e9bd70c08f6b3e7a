#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tarvik's postal codes "rsp.dat": the whole country. GeoNames' list of Slovak postal codes (CC BY 4.0,
# data/postcodes/sk-postcodes.csv) merged with the 71 district towns and their main postal codes
# (data/postcodes/district-towns.csv), which bring the towns GeoNames lacks (Nitra, Prešov, Zvolen ...).
set -euo pipefail
target=$RUN/rsp.dat
# The user's edits in Tarvik's grid live in that file: an existing one is kept.
[[ -e $target ]] && exit 0
# Made beside it under other names and moved into place, so an interrupted run leaves no broken file.
partial=$RUN/.rsp.dat.partial
merged=$RUN/.rsp.csv.partial
rm -f "$partial" "$merged"
# Both lists are "town;code" after a header line. One row per town and code, in the order of the
# GeoNames list (by bytes).
{
  echo 'town;postal_code'
  awk 'FNR > 1' "$DATA/postcodes/sk-postcodes.csv" "$DATA/postcodes/district-towns.csv" | LC_ALL=C sort -u
} > "$merged"
"$DBTOOL" create postcodes "$partial" "$merged" --separator ';' --header --columns Cesky,Anglicky >/dev/null
rm -f "$merged"
mv "$partial" "$target"
