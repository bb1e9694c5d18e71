#!/usr/bin/env bash
# Fails when a file includes a layer above its own. The layers, lowest first:
#   engine/core < the rest of engine/ < engine/backend (the SDL window)
#   < framework/ < game/ < content/ < app/
# Usage: check_layers.sh [ROOT]   (default: the repository this script lives in)
set -u
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root" || exit 2
dirs=()
for d in engine framework game content app; do [ -d "$d" ] && dirs+=("$d"); done
[ ${#dirs[@]} -gt 0 ] || { echo "layers: no sources under $root"; exit 2; }

grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "${dirs[@]}" |
awk '
function rank(p) {
  if (p ~ /^engine\/core\//) return 0
  if (p ~ /^engine\/backend\//) return 2
  if (p ~ /^engine\//) return 1
  if (p ~ /^framework\//) return 3
  if (p ~ /^game\//) return 4
  if (p ~ /^content\//) return 5
  if (p ~ /^app\//) return 6
  return -1
}
{
  split($0, parts, ":"); file = parts[1]; line = parts[2]
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
  own = rank(file); dep = rank(target)
  if (own >= 0 && dep > own) {
    printf "%s:%s: includes \"%s\", a layer above its own\n", file, line, target
    bad = 1
  }
}
END {
  if (bad) exit 1
  print "layers: every include points at its own layer or one below"
}'
