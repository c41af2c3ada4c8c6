#!/bin/sh
# The focus-stacking benchmark prints enfuse's figures beside ours when enfuse and
# align_image_stack are installed. Tries to install them; never fails: the benchmark skips
# that column without them, and no test uses them.
command -v enfuse >/dev/null 2>&1 && command -v align_image_stack >/dev/null 2>&1 && exit 0
SUDO=""
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null 2>&1 || exit 0
  SUDO="sudo -n"
fi
echo "Installing enfuse and hugin-tools for the benchmark's comparison column"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -qq --no-install-recommends enfuse hugin-tools >/dev/null 2>&1 ||
  { $SUDO apt-get update -qq >/dev/null 2>&1 &&
    $SUDO apt-get install -y -qq --no-install-recommends enfuse hugin-tools >/dev/null 2>&1; } ||
  echo "enfuse could not be installed: its column is skipped"
exit 0
