#!/usr/bin/env bash
# Builds Mirelot and starts it. Arguments go to the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" -DMIRELOT_TESTS=OFF -DMIRELOT_BENCH=OFF
exec "${MIRELOT_BUILD_DIR:-$root/build}/app/mirelot" "$@"
