#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${KELVARO_BUILD_DIR:-build}
bash tools/install-test-clients.sh "$build"
# ccache, where the machine has it, makes a rebuild of unchanged sources cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# The window's QML, against the module just built (absent when Qt is not built).
if [ -f "$build/qt/Kelvaro/qmldir" ]; then bash tools/lint-qml.sh "$build"; fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
