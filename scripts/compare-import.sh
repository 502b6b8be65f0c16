#!/usr/bin/env bash
# Compares what two revisions read and import, for refactorings that must not
# change behaviour:
#   scripts/compare-import.sh REV_A REV_B [EXTRA_BOARD_FOLDER...]
# Each revision is exported (git archive) into a temporary folder and built
# with scripts/compare-import/compare_dump.cpp as a bench target. The dump
# covers every fixture board (tests/fixtures/*/*.emn, *.idf) of this working
# tree, the shared real boards and the boards of any extra folders: the model
# read in cm, m and thou (logs, cleaned lines, every section and record at
# full precision) and the whole import with default options and with every
# hole and feature (prompts, logs, and volume, box, faces and placements of
# every file written). The run date, step times and process ids are masked
# before the two dumps are diffed.
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,4p "$0"; exit 2; }
src=$(cd "$(dirname "$0")/.." && pwd)
a=$1 b=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/compare-import.XXXXXX")
boards=$(ls "$src"/tests/fixtures/*/*.emn "$src"/tests/fixtures/*/*.idf /work/shared/boards/*/*.emn 2>/dev/null || true)
for extra in "$@"; do boards="$boards $(ls "$extra"/*.emn)"; done
for side in a b; do
  rev=${!side}
  mkdir -p "$work/$side/tree"
  git -C "$src" archive "$rev" | tar -x -C "$work/$side/tree"
  cp "$src/scripts/compare-import/compare_dump.cpp" "$work/$side/tree/bench/"
  cmake -S "$work/$side/tree" -B "$work/$side/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$work/$side/build" --target compare_dump >"$work/$side/build.log" 2>&1
  # shellcheck disable=SC2086
  "$work/$side/build/bench/compare_dump" model $boards >"$work/$side/model.txt" 2>/dev/null
  # shellcheck disable=SC2086
  "$work/$side/build/bench/compare_dump" import $boards >"$work/$side/import.txt" 2>/dev/null
done
mask() {
  sed -E -e 's/(IDF Import Log \t\t).*/\1DATE/' -e 's/(Time[^:]*: )[0-9]+:[0-9]+:[0-9]+/\1T/' \
    -e 's/created=[0-9/]+ [0-9:]+/created=NOW/' -e 's/compare_[0-9]+/compare_PID/g' "$1"
}
status=0
for f in model.txt import.txt; do
  if diff <(mask "$work/a/$f") <(mask "$work/b/$f") >"$work/diff-$f"; then
    echo "$f: same ($(wc -l <"$work/a/$f") lines)"
  else
    echo "$f: DIFFERENT (see $work/diff-$f)"; head -40 "$work/diff-$f"; status=1
  fi
done
echo "dumps in $work"
exit $status
