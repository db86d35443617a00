#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app. Until the window app is built this
# starts the headless driver: type one command a line (for example `dump` or `quit`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KELVARO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
data=${KELVARO_DATA:-$HOME/.local/share/kelvaro}
mkdir -p "$data"
echo "Headless driver on $data: type one command a line (frames N, wait S, tap PATH, dump, log, quit)." >&2
exec "$build/tools/driver/kelvaro-driver" --data "$data" --assets "$build/assets" "$@"
