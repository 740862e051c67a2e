#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang's libFuzzer under ASan+UBSan and runs each
# for the given number of seconds, starting from its seed corpus in tests/fuzz/corpus/<target>.
# Inputs found on the way go to build/fuzz/corpus/<target>, crashes and hangs to
# build/fuzz/crashes/<target>/, the run's output to build/fuzz/logs/<target>.log.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default 60 seconds, every target)
# VH_FUZZ_CMAKE_ARGS adds configure arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build/fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

# Every library is built with the sanitizers and instrumented for coverage (fuzzer-no-link);
# only the targets link libFuzzer. clang does not know some of the g++ warning switches the
# build turns off, and clang 14 fails on coroutines under its function-type check
# ("Cannot represent a difference across sections"), so that check is left out.
sanitize="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer"
# shellcheck disable=SC2086
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVH_FUZZ=ON -DVH_SANITIZE=OFF -DVH_BENCH=OFF \
  "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link $sanitize" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitize -Wno-unknown-warning-option" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" ${VH_FUZZ_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/logs"
failed=0
summary=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  log="$build/logs/$target.log"
  status=ok
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" \
    "$build/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=FAILED
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ "$status" = ok ] || failed=1
  summary+=("$(printf '%-22s %-7s %12s runs' "$target" "$status" "${runs:-?}")")
done
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "Findings are in $build/crashes/; logs in $build/logs/." >&2
  exit 1
fi
