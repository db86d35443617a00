#!/usr/bin/env bash
# Builds Release and prints, from paired runs in one go, how the app compares with its peers
# and floors: start to first frame and peak memory against a bare Qt Quick Controls window;
# CSV import and export (whole processes) against the sqlite3 shell; month grouping and home
# totals against plain-SQLite floors in bench/. The data paths run at 10,000, 100,000 and
# 1,000,000 entries (KELVARO_COMPARE_SIZES to choose others); last, the history in the real
# window on 100,000 entries (bench/window/). Ratios above 1 mean the app is slower or bigger.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVARO_COMPARE_BUILD:-$root/build-compare}"
sizes="${KELVARO_COMPARE_SIZES:-10000 100000 1000000}"
runs="${KELVARO_COMPARE_RUNS:-11}"

bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${KELVARO_JOBS:-$(nproc)}" --target kelvaro kelvaro_bare_window \
  kelvaro-driver kelvaro_bench kelvaro_assets kelvaro_measure kelvaro_window_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
exec python3 "$root/bench/compare.py" --build "$build" --work "$work" --runs "$runs" \
  --sizes $sizes
