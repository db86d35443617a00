#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install rules and the Debian package: `cmake --install` lays out the tree, the package
# made by CPack unpacks into a fresh root (no change to the system), and the installed driver
# starts on its installed assets. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A port on loopback that refuses connections, so the driver's start-up requests ask nobody.
closed="http://127.0.0.1:9"
cat >"$work/config.json" <<JSON
{"jsonUrl": "$closed/localdb.json", "phpUrl": "$closed/p.php", "TlqUrl": "$closed/q",
 "updatePushUrl": "$closed/u.php", "updateUserDataUrl": "$closed/d.php",
 "prayerTimesUrl": "$closed", "weatherUrl": "$closed"}
JSON

# The installed driver, with no --assets, must find salat.db installed beside it: the
# prayer card's Fajr is then a time, not empty.
check_driver() {
  local bin=$1 name=$2
  "$bin/kelvaro-driver" --version | grep -qx "kelvaro-driver [0-9.]*" || fail "$name: --version"
  "$bin/kelvaro-driver" --help | grep -q -- "--restore FILE" || fail "$name: --help"
  local data="$work/data-$name"
  mkdir -p "$data"
  local out
  out=$(printf 'frames 3\nget SalatMv.fajrText\nquit\n' |
    "$bin/kelvaro-driver" --data "$data" --config "$work/config.json" --now 2027-01-02T08:00:00)
  echo "$out" | grep -q '"text":"[0-9][0-9]:[0-9][0-9]' ||
    fail "$name: the installed driver did not read its installed prayer table: $out"
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kelvaro-driver share/kelvaro/salat.db share/kelvaro/fonts/KelvaroThaana-Regular.ttf \
  share/kelvaro/fonts/OFL.txt share/doc/kelvaro/LICENSE; do
  [ -f "$prefix/$f" ] || fail "cmake --install left out $f"
done
if [ -f "$build/qt/kelvaro" ]; then
  for f in bin/kelvaro share/applications/app.kelvaro.Kelvaro.desktop \
    share/icons/hicolor/scalable/apps/app.kelvaro.Kelvaro.svg \
    share/metainfo/app.kelvaro.Kelvaro.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "cmake --install left out $f"
  done
  appstreamcli validate --no-net "$prefix/share/metainfo/app.kelvaro.Kelvaro.metainfo.xml" >/dev/null ||
    fail "appstreamcli refused the metainfo"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/app.kelvaro.Kelvaro.desktop" ||
      fail "desktop-file-validate refused the desktop file"
  fi
  QT_QPA_PLATFORM=offscreen "$prefix/bin/kelvaro" --version | grep -qx "Kelvaro [0-9.]*" ||
    fail "kelvaro --version"
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/kelvaro" --help | grep -q -- "--data <DIR>" ||
    fail "kelvaro --help without a display"
fi
check_driver "$prefix/bin" prefix

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$work"/package/kelvaro_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for package in libsqlite3-0 libicu72 libstdc++6; do
  echo "$depends" | grep -q "$package" || fail "Depends lacks $package: $depends"
done
if [ -f "$build/qt/kelvaro" ]; then
  echo "$depends" | grep -q "libqt6quick6" || fail "Depends lacks libqt6quick6: $depends"
  echo "$depends" | grep -q "qml6-module-qtquick-controls" || fail "Depends lacks the QML modules"
fi
root="$work/root"
dpkg -x "$deb" "$root"
check_driver "$root/usr/bin" package
