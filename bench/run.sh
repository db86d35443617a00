#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs them. Extra arguments go to kelvaro_bench
# (for example --benchmark_filter=Grouped).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVARO_BENCH_BUILD:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVARO_QT=OFF >/dev/null
cmake --build "$build" -j"${KELVARO_JOBS:-8}" --target kelvaro_bench
"$build/bench/kelvaro_bench" "$@"
