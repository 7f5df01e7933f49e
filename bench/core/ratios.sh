#!/usr/bin/env bash
# Builds core_bench in ${WURZEL_BENCH_BUILD_DIR:-build-bench} and prints the
# ratios parse/strtold and format/snprintf and the two worst-case run times.
# Extra arguments go to core_bench, e.g. --benchmark_repetitions=5. The build
# type is the one the program ships with (RelWithDebInfo, -O2).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${WURZEL_BENCH_BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWURZEL_BENCH=ON -DWURZEL_GUI=OFF -DWURZEL_TESTS=OFF -DWURZEL_FUZZ=OFF >/dev/null
cmake --build "$build" --target core_bench -j"$(nproc)" >/dev/null
"$build/bench/core/core_bench" "$@" 2>/dev/null | sed -n '/^Summary$/,$p'
