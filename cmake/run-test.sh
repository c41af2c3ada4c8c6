#!/bin/sh
# Runs one test with a private, throw-away HOME and XDG folders, so nothing touches the user's files.
# A broken invariant reported by KESTROVA_EXPECT ("WARNING: <file>:<line>: expected ...") fails
# the test even when every check passed; a test that provokes one on purpose says so with
# QTest::ignoreMessage, which keeps the line out of the output.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-test.XXXXXX") || exit 1
log=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-log.XXXXXX") || exit 1
trap 'rm -rf "$tmp" "$log"' EXIT INT TERM
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime" TMPDIR="$tmp"
unset XDG_DOCUMENTS_DIR XDG_PICTURES_DIR XDG_VIDEOS_DIR
cd "$tmp" || exit 1
# The output still streams (ctest keeps it if the test hangs) while a copy is searched.
mkfifo "$log/pipe" || exit 1
tee "$log/output" < "$log/pipe" &
"$@" > "$log/pipe" 2>&1
rc=$?
wait
if grep -E -q 'WARNING: [^ ]+:[0-9]+: expected ' "$log/output"; then
  echo "FAIL!  : a broken invariant was reported (the WARNING: lines above)"
  [ $rc -ne 0 ] || rc=1
fi
exit $rc
