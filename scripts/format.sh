#!/bin/sh
# format.sh [--check]: lays out the C++ sources as .clang-format says; with --check, changes
# nothing and fails naming the files that differ.
set -u
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format: no clang-format"
    exit 1
fi
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null)
[ -n "$files" ] || files=$(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" = "--check" ]; then
    report=$(mktemp)
    # shellcheck disable=SC2086
    clang-format --style=file --dry-run --Werror $files 2>"$report"
    rc=$?
    grep -E '^[^ ]+:[0-9]+:[0-9]+: ' "$report" | cut -d: -f1 | sort -u |
        sed 's/^/format: not laid out as .clang-format says (make format): /'
    rm -f "$report"
    exit $rc
fi
# shellcheck disable=SC2086
clang-format --style=file -i $files
