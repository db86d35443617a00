#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wake-ups of the window's main thread while a signed-in driver's home page sits idle
# (offscreen): voluntary context switches of the main thread (/proc/PID/status) and CPU time
# over 20 seconds, with the frames sleeping while idle and, for comparison, with a frame every
# 16 ms (KELVARO_NO_IDLE_SLEEP=1). Usage: bash bench/idle.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-20}
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/tools/devserver/kelvaro-devserver" --port 0 --quiet >"$work/server.out" &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^listening on ' "$work/server.out" 2>/dev/null && break
  sleep 0.1
done
base=$(sed -n 's/^listening on //p' "$work/server.out" | head -n 1)
cat >"$work/config.json" <<JSON
{"jsonUrl": "$base/localdb.json", "phpUrl": "$base/kv_sendPinCode.php",
 "TlqUrl": "$base/vehicle_vuvuv_new_api", "updatePushUrl": "$base/DivOvo/updatePush.php",
 "updateUserDataUrl": "$base/DivOvo/updateUserData.php", "prayerTimesUrl": "$base",
 "weatherUrl": "$base", "secretCode": "dev-secret",
 "apiKey": "0123456789abcdef0123456789abcdef",
 "reviewAccount": {"chatId": "3185207964", "pin": "860391"}}
JSON

measure() {
  local label=$1
  shift
  local data="$work/data-$label"
  mkdir -p "$data"
  # A returning driver: signed in once, so the window opens on the home page by itself.
  printf '%s\n' 'frames 5' 'type MainScript.TelegramIdInput 3185207964' 'tap MainScript.ProceedBtn' \
    'type MainScript.SixDigitCodeInput 860391' 'tap MainScript.SignInBtn' 'frames 30' 'quit' |
    XDG_STATE_HOME="$work/state" "$build/tools/driver/kelvaro-driver" --data "$data" \
      --config "$work/config.json" >/dev/null 2>&1
  env "$@" QT_QPA_PLATFORM=offscreen XDG_STATE_HOME="$work/state" \
    "$build/qt/kelvaro" --data "$data" --config "$work/config.json" 2>/dev/null &
  local pid=$!
  sleep 6  # start, sign-in, the first requests and the stay-awake time after them
  read_switches() { sed -n 's/^voluntary_ctxt_switches:\s*//p' "/proc/$pid/status"; }
  read_cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  local s0 c0 s1 c1
  s0=$(read_switches) c0=$(read_cpu)
  sleep "$seconds"
  s1=$(read_switches) c1=$(read_cpu)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local hz
  hz=$(getconf CLK_TCK)
  awk -v l="$label" -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v t="$seconds" -v hz="$hz" \
    'BEGIN { printf "%-22s %8.1f wake-ups/s  %6.2f s CPU in %d s\n", l, s / t, c / hz, t }'
}

echo "idle home page, offscreen, main thread:"
measure sleeping-while-idle
measure every-16-ms KELVARO_NO_IDLE_SLEEP=1
