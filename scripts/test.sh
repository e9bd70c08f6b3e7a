#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}"

build build RelWithDebInfo
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

build build-asan Debug -DLEXORA_SANITIZE=ON
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
