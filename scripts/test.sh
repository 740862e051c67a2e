#!/usr/bin/env bash
# Installs what the project needs, builds it three times and runs the tests: plain (every test,
# the include check among them), AddressSanitizer + UBSan with leak checking (every test), and
# ThreadSanitizer (the suites that use threads, ctest label "threads").
# Under CI=true the configurations require the window layer and Xvfb, and a skipped test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

# Leaks are checked; what is suppressed, and why, is in the suppressions of the suites.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVH_SANITIZE=ON -DVH_BENCH=OFF "${launcher[@]}"
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVH_TSAN=ON -DVH_BENCH=OFF "${launcher[@]}"
cmake --build build/tsan -j "$jobs" --target thread_suites
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L threads
