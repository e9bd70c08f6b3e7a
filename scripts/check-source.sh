#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the sources as the project keeps them: every C++ file formatted as .clang-format says, and every
# source file (C++, CMake, shell) with its licence line. Prints each file that is not, and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# The committed files where there is a checkout; otherwise the tree without the build and run folders.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- "$@"
  else
    local patterns=()
    for pattern in "$@"; do patterns+=(-o -name "$pattern"); done
    find . \( -path './build*' -o -path './run' -o -path './.git' \) -prune -o -type f \( -false "${patterns[@]}" \) -print \
      | sed 's|^\./||'
  fi
}

failed=0
mapfile -t cpp < <(list_files '*.cpp' '*.h')
mapfile -t sources < <(list_files '*.cpp' '*.h' '*CMakeLists.txt' '*.cmake' '*.sh')

for file in "${cpp[@]}"; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted as .clang-format says (clang-format -i $file): $file"
    failed=1
  fi
done
for file in "${sources[@]}"; do
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX-License-Identifier line in its first lines: $file"
    failed=1
  fi
done
if ((failed)); then
  exit 1
fi
echo "sources: ${#cpp[@]} C++ files formatted, ${#sources[@]} files with their licence line"
