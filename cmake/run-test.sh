#!/bin/sh
# Runs one test with a private, throw-away HOME and XDG folders, so nothing touches the user's files.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime" TMPDIR="$tmp"
unset XDG_DOCUMENTS_DIR XDG_PICTURES_DIR XDG_VIDEOS_DIR
cd "$tmp" || exit 1
"$@"
rc=$?
exit $rc
