#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the three programs, with dbtool, the help pages and the sample data:
#   scripts/package.sh [BUILD_DIR]
# BUILD_DIR (default: build) is configured and what the package holds is built first; the package lands
# in BUILD_DIR/package/.
# Install it with "apt install ./BUILD_DIR/package/lexora_*.deb", remove it with "apt remove lexora".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir" --parallel "$(nproc)" --target lexora vortana tarvik dbtool helppages
rm -rf "$dir/package"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >"$dir/package.log" || { cat "$dir/package.log" >&2; exit 1; }
ls "$dir"/package/lexora_*.deb
