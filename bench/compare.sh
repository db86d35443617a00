#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Release and prints, from paired runs in one go (at least 7 pairs a figure), how the
# app compares with its peers and floors: what a driver waits for in the window against a bare
# Qt Quick Controls window's first frame (the frame that shows the sign-in panel; a returning
# signed-in driver's usable home page, at KELVARO_COMPARE_HOME_SIZES entries); CSV import and
# export (whole processes) against the sqlite3 shell; the month grouping, the month list's
# summaries and the home totals against plain-SQLite floors in bench/. The data paths run at
# 10,000, 100,000 and 1,000,000 entries (KELVARO_COMPARE_SIZES to choose others); last, the
# history in the real window on 100,000 entries and the memory of ten tours of every screen
# (bench/window/). Every run of the app is
# pointed at the stand-in back ends on loopback. Ratios above 1 mean the app is slower or bigger.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KELVARO_COMPARE_BUILD:-$root/build-compare}"
sizes="${KELVARO_COMPARE_SIZES:-10000 100000 1000000}"
runs="${KELVARO_COMPARE_RUNS:-11}"
home_sizes="${KELVARO_COMPARE_HOME_SIZES:-100000}"

bash "$root/tools/install-deps.sh"
# Warnings are the test build's to judge: GCC 12 finds false -Wrestrict overlaps in string
# copies at -O3 (statement cells, push lines).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVARO_WERROR=OFF >/dev/null
cmake --build "$build" -j"${KELVARO_JOBS:-$(nproc)}" --target kelvaro kelvaro_bare_window \
  kelvaro-driver kelvaro_bench kelvaro_assets kelvaro_measure kelvaro_window_bench >/dev/null
# The stand-in back ends are not measured: they are built as the tests build them (gcc 12 warns
# falsely about one of their string copies at -O3).
server_build="${build}-devserver"
cmake -S "$root" -B "$server_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_QT=OFF \
  >/dev/null
cmake --build "$server_build" -j"${KELVARO_JOBS:-$(nproc)}" --target kelvaro-devserver >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
exec python3 "$root/bench/compare.py" --build "$build" --work "$work" --runs "$runs" \
  --sizes $sizes --home-sizes $home_sizes \
  --server "$server_build/tools/devserver/kelvaro-devserver"
