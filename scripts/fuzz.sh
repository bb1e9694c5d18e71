#!/usr/bin/env bash
# Builds the fuzz targets with clang (into build-fuzz/ or $MIRELOT_FUZZ_BUILD_DIR) and runs each:
# first over its seeds and regression inputs, then fuzzing for $MIRELOT_FUZZ_SECONDS seconds
# (default 5). Any finding fails the script; the input that found it is left in
# <build>/findings/. Installs clang and its fuzzing runtime when missing (as root).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MIRELOT_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${MIRELOT_FUZZ_SECONDS:-5}"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

bash "$root/scripts/deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DMIRELOT_FUZZ=ON -DMIRELOT_TESTS=OFF \
  -DMIRELOT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz --parallel "${MIRELOT_JOBS:-$(nproc)}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$build/findings"
mkdir -p "$findings"
failed=0
passed=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="${target##*/fuzz_}"
  work="$build/corpus/$name"
  mkdir -p "$work"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  replay=()
  for dir in "$root/fuzz/corpus/$name" "$root/fuzz/regressions/$name"; do
    [ -d "$dir" ] && while IFS= read -r -d '' f; do replay+=("$f"); done < <(find "$dir" -type f -print0)
  done
  echo "== fuzz $name: ${#replay[@]} stored inputs, then ${seconds}s"
  ok=1
  # Each stored input whole (a regression input may be longer than the fuzzing length bound).
  if [ ${#replay[@]} -gt 0 ] && ! "$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/$name-" \
      "${replay[@]}" >"$build/$name.replay.log" 2>&1; then
    ok=0
    echo "fuzz $name: a stored input fails (log: $build/$name.replay.log)"
    tail -40 "$build/$name.replay.log"
  fi
  # New inputs go to the scratch corpus (the first folder); the repository's stay as they are.
  if [ $ok -eq 1 ] && ! "$target" "$work" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=0 -artifact_prefix="$findings/$name-" >"$build/$name.log" 2>&1; then
    ok=0
    echo "fuzz $name: FINDING (log: $build/$name.log)"
    tail -40 "$build/$name.log"
  fi
  if [ $ok -eq 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
