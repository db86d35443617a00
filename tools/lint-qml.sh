#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# qmllint over the app's QML, against the built module (BUILD_DIR/qt holds its qmldir and
# qmltypes). Qt 6.4's linter cannot see the types the app gives QML from C++ at run time (the
# element bags, the Ui singleton) and lacks parts of the Controls and Layouts qmltypes, so the
# kinds it reports for those are off: unqualified access, unknown properties and types,
# imports, deferred ids, the compiler's notes, and unused imports (which it reports for
# imports whose types it cannot resolve). Every other kind fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KELVARO_BUILD_DIR:-build}}
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
if [ ! -f "$build/qt/Kelvaro/qmldir" ]; then
  echo "lint-qml: no built QML module in $build/qt (build the app first)" >&2
  exit 1
fi
"$qmllint" -I "$build/qt" \
  --unqualified disable --property disable --type disable --import disable \
  --deferred-property-id disable --compiler disable --unused-imports disable \
  qt/qml/*.qml
echo "lint-qml: $(ls qt/qml/*.qml | wc -l) files clean" >&2
