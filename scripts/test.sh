#!/usr/bin/env bash
# Builds Mirelot with its tests and benchmarks and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MIRELOT_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" -DMIRELOT_TESTS=ON -DMIRELOT_BENCH=ON "$@"
cd "$build"
ctest --output-on-failure --parallel "${MIRELOT_JOBS:-$(nproc)}" --timeout 300
