#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates what the package gives the desktop: the desktop entries (desktop-file-validate) and the
# AppStream metadata (appstreamcli, without the network), as the build configured them:
#   scripts/check-desktop.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
desktop-file-validate packaging/*.desktop
metadata=("$build"/packaging/*.metainfo.xml)
[[ -e ${metadata[0]} ]] || { echo "check-desktop.sh: no metadata in $build/packaging; build first" >&2; exit 1; }
appstreamcli validate --no-net "${metadata[@]}"
echo "desktop entries and AppStream metadata: valid"
