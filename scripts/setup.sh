# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by run.sh and test.sh: installs what is missing from Debian 12 and builds the project.
# Source it from the project's top folder.

BUILD_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev
  # The alphabetical orders of the dictionary and the postal codes (sort keys stored in the files).
  libicu-dev
  # Qt Multimedia plays through GStreamer; WAV needs the "good" plug-ins, MP3 and Ogg come with them.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Metric-compatible stand-ins for "Courier New", "Arial" and "MS Sans Serif".
  fonts-liberation fonts-dejavu-core
  # Speech: words, sentences and dictations spoken offline, with the English and Slovak voices.
  espeak-ng libespeak-ng-dev espeak-ng-data
  # Qt's own Slovak texts, loaded at start; the desktop's MIME database, to test our file types.
  qt6-translations-l10n shared-mime-info
  # The tests read Vortana's printed puzzle sheets back (pdftotext) and render them (pdftoppm).
  poppler-utils
  # Likely misspellings in a lesson: Hunspell and its English and Slovak dictionaries.
  libhunspell-dev hunspell-en-us hunspell-sk
  # The database tool's Slovak texts, built from their .ts file by lrelease.
  qt6-l10n-tools qt6-tools-dev
  # Teachers' spreadsheets (.ods, .xlsx) are zip archives, read in memory.
  libzip-dev
  # The start-up benchmark watches the X server for the programs' windows.
  libxcb1-dev
  # The tests write those spreadsheets with other programs than ours: Debian's Python modules.
  python3-odf python3-openpyxl
)
# Sources of the shipped sample data: the run folder is made from them, and tests check their import.
DATA_PACKAGES=(dict-freedict-slk-eng kdeedu-kvtml-data)
# Making the Debian package, checking its desktop entries and metadata, and trying it in a fresh
# Debian 12 root under a virtual display.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream debootstrap xvfb xauth xdotool)
# A virtual screen with a window manager, for the window tests and the screenshots; xdpyinfo and xprop
# tell when they are ready.
WINDOW_MANAGER_PACKAGES=(xvfb openbox x11-utils xdotool)
# A display for screenshots, and sound output for people (PulseAudio or plain ALSA).
DISPLAY_PACKAGES=(xvfb xauth gstreamer1.0-pulseaudio gstreamer1.0-alsa)
# The sources' own checks: their formatting (.clang-format) is clang-format 14's.
SOURCE_PACKAGES=(clang-format git)
# The sanitizer build and the fuzz targets: clang, its sanitizer and libFuzzer runtimes, and the
# symbolizer that puts file names and lines into their reports.
CLANG_PACKAGES=(clang libclang-rt-14-dev llvm)

install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# build DIR BUILD_TYPE [CMAKE_OPTION...]
build() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

# The sanitizer build, with clang, and the fuzz targets in it.
build_sanitized() {
  # A cache made with GCC would lose these options when CMake starts over with the other compiler.
  grep -qs '^CMAKE_CXX_COMPILER:.*clang' build-asan/CMakeCache.txt || rm -f build-asan/CMakeCache.txt
  build build-asan Debug -DLEXORA_SANITIZE=ON -DLEXORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
}
