#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, or the ones named as
# arguments (scripts/deps.sh ffmpeg espeak-ng); skips what is present. --a11y: the optional ones
# tools/a11y/drive.py needs (the accessibility bus, its Python bindings, Orca), not part of the build.
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev qt6-shadertools-dev qt6-tools-dev qt6-l10n-tools python3
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-window qml6-module-qtquick-templates
  qml6-module-qt-labs-qmlmodels
  qt6-svg-dev libqt6svg6
  qt6-multimedia-dev qml6-module-qtmultimedia libqt6multimedia6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  qcoro-qt6-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  dbus-daemon at-spi2-core
)
a11y_packages=(at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0 xvfb orca)
packages=("$@")
[ "${1:-}" = --a11y ] && packages=("${a11y_packages[@]}")
[ ${#packages[@]} -gt 0 ] || packages=("${build_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
