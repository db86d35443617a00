#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the app and the tests need; only the missing ones.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libicu-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev ca-certificates libssl-dev openssl
  nlohmann-json3-dev libcpp-httplib-dev
  libqrencode-dev libpng-dev libjpeg62-turbo-dev libexif-dev libzbar-dev libzip-dev
  libcairo2-dev libpango1.0-dev poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  python3 python3-ephem python3-fonttools fonts-noto-core qt6-l10n-tools
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qtcore qml6-module-qtmultimedia
  qml6-module-qt-labs-folderlistmodel
  libfontconfig-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core fonts-material-design-icons-iconfont
  nodejs dbus dunst
  appstream desktop-file-utils dpkg-dev
)
# Some Node.js builds (NodeSource's) bring npm themselves and conflict with Debian's npm.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
