#!/bin/sh
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Quick and silent when everything is already there.
set -eu
PKGS="cmake make g++ pkg-config
qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev qt5-image-formats-plugins
libqt5multimedia5-plugins qttranslations5-l10n
libopencv-dev libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev ffmpeg
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
libavcodec59 libavformat59 libswscale6
xvfb xauth fonts-liberation fonts-noto-cjk
clang clang-format libclang-rt-14-dev
dpkg-dev file desktop-file-utils appstream lintian"

missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
