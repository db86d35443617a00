#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the outside clients the tests hold the stand-in servers to, into BUILD/npm: the npm
# "ntfy" package publishes to the stand-in push service. Does nothing when it is there already;
# without npm (or without the registry) the test that needs it says it is skipped.
set -uo pipefail
build=${1:-build}
version=1.15.6
target="$build/npm"
installed="$target/node_modules/ntfy/package.json"
if [ -f "$installed" ] && grep -q "\"version\": \"$version\"" "$installed"; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "npm is missing: the npm ntfy client test will be skipped" >&2
  exit 0
fi
mkdir -p "$target"
npm install --prefix "$target" --no-audit --no-fund --silent "ntfy@$version" >&2 ||
  echo "npm could not install ntfy@$version: the npm ntfy client test will be skipped" >&2
exit 0
