#!/bin/sh
# The settings stress benchmark, given a folder, works in a folder of its own
# inside it and leaves what the folder held as it was.
#   settings_stress_folder.sh SETTINGS_STRESS
set -eu
stress=$1
work=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$work" "$log"' EXIT
echo "mine" >"$work/keep.txt"
mkdir "$work/sub"
"$stress" "$work" 2 5 1 >"$log" 2>&1 || {
    cat "$log"
    echo "FAILED: the benchmark did not run"
    exit 1
}
if [ "$(cat "$work/keep.txt" 2>/dev/null)" != "mine" ] || [ ! -d "$work/sub" ]; then
    echo "FAILED: the benchmark removed what the given folder held"
    exit 1
fi
if [ "$(ls "$work")" != "$(printf 'keep.txt\nsub')" ]; then
    ls -la "$work"
    echo "FAILED: the benchmark left its own folder behind"
    exit 1
fi
echo "passed"
