#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks the sources' formatting and licence lines, builds, and runs every
# test headless: a normal build with GCC, its window tests again under a window manager, then a build
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer, which also runs the fuzz targets
# briefly; then builds the Debian package and tries it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}" "${SOURCE_PACKAGES[@]}"

# A file not formatted as .clang-format says, or without its licence line, fails the run at once.
bash scripts/check-source.sh

build build RelWithDebInfo
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The window tests once more under a window manager (openbox on a virtual X screen), which frames and
# places windows as a desktop does: on a usual screen and on a small 1024 x 600 one. Each run leaves a
# screenshot of every program in the build folder.
bash scripts/window-tests.sh build 1280x1024
bash scripts/window-tests.sh build 1024x600

# The sanitizer build is clang's, so that the code keeps to what both compilers accept. It also builds
# the fuzz targets, and CTest gives each a short run from its seed corpus (scripts/fuzz.sh runs longer).
install_packages "${CLANG_PACKAGES[@]}"
build_sanitized
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

# The package: built, its desktop entries and metadata validated, and tried on a fresh Debian 12 root.
install_packages "${PACKAGE_PACKAGES[@]}"
deb=$(bash scripts/package.sh build | tail -n 1)
bash scripts/check-desktop.sh build
bash scripts/check-package.sh "$deb" build
