#!/usr/bin/env bash
# Tarvik's postal codes "rsp.dat": the 71 district towns of Slovakia with their main postal code
# (data/postcodes/district-towns.csv). A full list is built the same way; see the README.
set -euo pipefail
target=$RUN/rsp.dat
# The user's edits in Tarvik's grid live in that file: an existing one is kept.
[[ -e $target ]] && exit 0
# Made beside it under another name and moved into place, so an interrupted run leaves no broken file.
partial=$RUN/.rsp.dat.partial
rm -f "$partial"
"$DBTOOL" create postcodes "$partial" "$DATA/postcodes/district-towns.csv" \
  --separator ';' --header --columns Cesky,Anglicky >/dev/null
mv "$partial" "$target"
