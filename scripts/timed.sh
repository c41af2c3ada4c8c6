#!/bin/sh
# timed.sh <part> <command...>: runs the command and prints "== <part>: N s" after it, also
# when it fails (the command's status is kept).
part=$1
shift
start=$(date +%s)
"$@"
rc=$?
echo "== $part: $(( $(date +%s) - start )) s"
exit $rc
