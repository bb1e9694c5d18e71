#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the house style in .clang-format.
# With --fix it rewrites them instead.
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
fmt=$(command -v clang-format || command -v clang-format-14 || true)
[ -n "$fmt" ] || { echo "format: clang-format is missing (apt-get install clang-format)"; exit 2; }
mapfile -t files < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find engine framework game content app tests bench tools fuzz -name '*.h' -o -name '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$fmt" -i --style=file
  echo "format: ${#files[@]} files formatted"
  exit 0
fi
if printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$fmt" --dry-run --Werror --style=file 2>/tmp/format.$$; then
  rm -f /tmp/format.$$
  echo "format: ${#files[@]} files follow .clang-format"
else
  grep -E '^[^ ].*: (error|warning)' /tmp/format.$$ | cut -d: -f1 | sort -u | head -30
  rm -f /tmp/format.$$
  echo "format: the files above differ from .clang-format; run tools/format/check_format.sh --fix"
  exit 1
fi
