#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, starts the stand-in back ends (kelvaro-devserver) on
# loopback with their sample data, and starts the app pointed at them. Without a display it
# starts the headless driver instead. Extra arguments go to the app (or the driver).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KELVARO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"

data=${KELVARO_DATA:-$HOME/.local/share/kelvaro}
mkdir -p "$data"
run=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

# The server's working data lives beside the app's data; it starts as a copy of the sample.
server_data="$data/devserver-data.json"
"$build/tools/devserver/kelvaro-devserver" --port 0 --data "$server_data" --quiet \
  >"$run/server.out" &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^listening on ' "$run/server.out" 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || { echo "kelvaro-devserver did not start" >&2; exit 1; }
  sleep 0.1
done
base=$(sed -n 's/^listening on //p' "$run/server.out" | head -n 1)
[ -n "$base" ] || { echo "kelvaro-devserver did not say where it listens" >&2; exit 1; }

# The development review account: it signs in with this PIN and sends no request.
review=3185207964
# Every address of the app points at the stand-in server, with its default secret and key.
cat >"$run/config.json" <<EOF
{
  "jsonUrl": "$base/localdb.json",
  "phpUrl": "$base/kv_sendPinCode.php",
  "TlqUrl": "$base/vehicle_vuvuv_new_api",
  "updatePushUrl": "$base/DivOvo/updatePush.php",
  "updateUserDataUrl": "$base/DivOvo/updateUserData.php",
  "prayerTimesUrl": "$base",
  "weatherUrl": "$base",
  "secretCode": "dev-secret",
  "apiKey": "0123456789abcdef0123456789abcdef",
  "appId": "kelvaro-dev",
  "pushServer": "$base",
  "reviewAccount": {"chatId": "$review", "pin": "860391"}
}
EOF

echo "Stand-in back ends on $base (data: $server_data)." >&2
echo "To send a push notification to the signed-in driver (driver code CODE, e.g. 42):" >&2
echo "  curl -H 'Title: Gate open' -d 'Proceed to gate 3' $base/kelvaro-dev-CODE" >&2
echo "Sample drivers, by Telegram ID:" >&2
python3 - "$server_data" "$review" >&2 <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
for user in data.get("users", []):
    kind = user.get("vehicle_type", "no vehicle type")
    state = "approved" if user.get("approved") else "not approved"
    note = ""
    if str(user["chat_id"]) == sys.argv[2]:
        note = "  (the app-review account: no PIN is sent, it takes the review PIN setting)"
    print(f"  {user['chat_id']}  driver code {user.get('short_code')}, {kind}, {state}{note}")
EOF
echo "Type one of them and press Proceed, then Send PIN: the PIN shows here as 'PIN for ID: N'." >&2
# The PIN script's messages, as the server prints them, follow on this terminal.
tail -n +2 -f "$run/server.out" --pid "$server_pid" >&2 &

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here (\$DISPLAY and \$WAYLAND_DISPLAY are empty), so no window can open:" \
    "starting the headless driver instead. Type one command a line (frames N, wait S," \
    "tap PATH, type PATH TEXT, dump, log, quit)." >&2
  "$build/tools/driver/kelvaro-driver" --data "$data" --assets "$build/assets" \
    --config "$run/config.json" "$@"
else
  "$build/qt/kelvaro" --data "$data" --assets "$build/assets" --config "$run/config.json" "$@"
fi
