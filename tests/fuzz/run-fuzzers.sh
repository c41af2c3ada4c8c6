#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a while on a copy of its seeds.
# Prints the inputs each target ran; any crash, leak or hang fails the run, and the input
# that caused it is kept in <build>/fuzz-crashes/ (copy it to crashes/<target>/ to replay it
# in every test run from then on). Without clang there is nothing to do.
# Usage: run-fuzzers.sh <build folder> [jobs] [seconds per target]
set -u
build=$1
jobs=${2:-2}
seconds=${3:-60}
src=$(cd "$(dirname "$0")/../.." && pwd)

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: no clang++, fuzz targets not run"
    exit 0
fi

started=$(date +%s)
# The compilers count only when the folder is first configured.
CC=clang CXX=clang++ cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DBUILD_BENCH=OFF >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target fuzz_targets || exit 1
built=$(date +%s)

work=$build/fuzz-corpus
crashes=$build/fuzz-crashes
rm -rf "$work" "$crashes"
mkdir -p "$work" "$crashes"

run_one() {
    name=$1
    cp -r "$src/tests/fuzz/corpus/$name" "$work/$name"
    # Inputs that once failed are seeds too (read only: new inputs go to the first folder).
    found=
    [ -d "$src/tests/fuzz/crashes/$name" ] && found=$src/tests/fuzz/crashes/$name
    # A reader that needs 10 s for one input of a few kilobytes hangs.
    "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$crashes/$name-" "$work/$name" $found >"$work/$name.log" 2>&1
    echo $? >"$work/$name.status"
}

# As many targets at once as there are jobs.
running=0
for dir in "$src"/tests/fuzz/corpus/*/; do
    run_one "$(basename "$dir")" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait

failed=0
for dir in "$src"/tests/fuzz/corpus/*/; do
    name=$(basename "$dir")
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$work/$name.log")
    if [ "$(cat "$work/$name.status")" = 0 ] && [ -n "$runs" ]; then
        echo "fuzz_$name: $runs"
    else
        failed=1
        echo "fuzz_$name: FAILED, see $work/$name.log; input kept in $crashes/"
        grep -E '^(==[0-9]+==ERROR|SUMMARY)' "$work/$name.log"
    fi
done
echo "fuzz: build $((built - started)) s, runs $(($(date +%s) - built)) s"
exit $failed
