#!/usr/bin/env bash
# Fails when a native source file differs from what clang-format makes of it (style in the root .clang-format).
# The Windows programs are not checked: their style is locked in tools/format/windows.clang-format, applied
# to what is written from now on, not to the whole tree at once.
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
mapfile -t files < <(find host terrain bench shell fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ ${#files[@]} -gt 0 ] || { echo "check-format: no native sources found under $PWD"; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: run clang-format -i on the files above"
  exit 1
fi
echo "check-format: ${#files[@]} native files as clang-format makes them"
