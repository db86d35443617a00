#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in their own build folder and
# runs each for SECONDS (default 60):  bash fuzz/run.sh [SECONDS] [TARGET...]
# TARGET is a name such as csv_import (default: every fuzz/*_fuzz.cpp). Each target starts from
# its seeds and its corpus grown by earlier runs (build-fuzz/grown/TARGET); what it finds
# (crash-*, leak-*, timeout-*, oom-*) goes to build-fuzz/findings/TARGET/, emptied at the start
# of the target's run, with its output in build-fuzz/findings/TARGET.log. The status is 1 when
# any target found something. KELVARO_FUZZ_PARALLEL=N runs N targets at a time (default 1);
# KELVARO_FUZZ_BUILD_DIR picks the build folder (default build-fuzz); KELVARO_FUZZ_KEEP_GOING=1
# goes on past findings (libFuzzer's fork mode), for long runs that look for more than one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${KELVARO_FUZZ_BUILD_DIR:-build-fuzz}
parallel=${KELVARO_FUZZ_PARALLEL:-1}

bash tools/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Warnings are the gcc build's to judge; clang's own set would only stop the fuzzing here.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DKELVARO_FUZZ=ON -DKELVARO_QT=OFF -DKELVARO_WERROR=OFF >/dev/null
cmake --build "$build" --target kelvaro_fuzz_targets --parallel "$(( $(nproc) < 6 ? $(nproc) : 6 ))"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
# The font libraries' process-long caches (the statement target draws text) are not leaks.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp}

run_one() {
  local name=$1
  local binary="$build/fuzz/kelvaro_fuzz_$name"
  local seeds="fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds="$build/fuzz/corpus/$name"
  [ -x "$binary" ] && [ -d "$seeds" ] || { echo "no fuzz target or seeds for $name" >&2; return 1; }
  local grown="$build/grown/$name" findings="$build/findings/$name"
  rm -rf "$findings"
  mkdir -p "$grown" "$findings"
  local more=()
  [ "${KELVARO_FUZZ_KEEP_GOING:-0}" = 1 ] && more=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  local log="$build/findings/$name.log" ran=0
  "$binary" "${more[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$grown" "$seeds" >"$log" 2>&1 || ran=$?
  if [ "$ran" -eq 0 ] && [ -z "$(ls -A "$findings")" ]; then
    # Runs: libFuzzer's final count, or in fork mode the last progress line's.
    local runs
    runs=$(awk '/stat::number_of_executed_units/ { s += $NF; f = 1 }
      /^#[0-9]+/ { n = $1; gsub(/[#:]/, "", n); last = n }
      END { print f ? s : last + 0 }' "$log")
    echo "$name: $runs runs in ${seconds}s, nothing found"
  else
    echo "$name: FOUND SOMETHING (see $log and $findings/)" >&2
    grep -m3 -E 'ERROR|runtime error|property broken|Timeout|out-of-memory' "$log" >&2 || true
    return 1
  fi
}

status=0
running=0
for name in "${targets[@]}"; do
  if [ "$parallel" -le 1 ]; then
    run_one "$name" || status=1
    continue
  fi
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
