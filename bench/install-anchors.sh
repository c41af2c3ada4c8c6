#!/bin/sh
# The benchmarks print other programs' figures beside ours when they are installed: enfuse and
# align_image_stack beside focus stacking, ffmpeg (libx264) beside recording. Tries to install
# what is missing; never fails: a benchmark skips that column without them, and no test uses them.
missing=""
{ command -v enfuse && command -v align_image_stack; } >/dev/null 2>&1 || missing="enfuse hugin-tools"
command -v ffmpeg >/dev/null 2>&1 || missing="$missing ffmpeg"
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null 2>&1 || exit 0
  SUDO="sudo -n"
fi
echo "Installing$missing for the benchmarks' comparison columns"
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null 2>&1 ||
  { $SUDO apt-get update -qq >/dev/null 2>&1 &&
    $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null 2>&1; } ||
  echo "$missing could not be installed: their columns are skipped"
exit 0
