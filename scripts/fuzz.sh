#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz, makes their seed
# corpora from the test fixtures (and the real boards in ../shared/boards when
# they are there, read in place) and runs one target for a while.
#
#   scripts/fuzz.sh [fuzz_board|fuzz_pair] [seconds] [extra libFuzzer options]
#
# New inputs go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/crashes/<target>/. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-fuzz_board}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))

build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DVORNIX_FUZZ=ON -DVORNIX_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
fi
ninja -C "$build" fuzz_board fuzz_pair

# Seeds: every IDF board and library file of the fixtures and the real boards
# for the board target; every board with its library beside it, joined by a
# line "#####", for the pair target.
seeds=$build/seeds/$target
rm -rf "$seeds"
mkdir -p "$seeds"
mapfile -t files < <(find tests/fixtures ../shared/boards -type f \
  \( -iname '*.emn' -o -iname '*.emp' -o -iname '*.brd' -o -iname '*.lib' \) 2>/dev/null | sort)
n=0
for f in "${files[@]}"; do
  n=$((n + 1))
  if [ "$target" != fuzz_pair ]; then
    cp "$f" "$seeds/$n-$(basename "$f")"
    continue
  fi
  case "${f,,}" in
    *.emn | *.brd)
      lib=""
      for ext in emp EMP lib LIB; do
        [ -f "${f%.*}.$ext" ] && lib="${f%.*}.$ext" && break
      done
      { cat "$f"; [ -n "$(tail -c1 "$f")" ] && echo; echo "#####"; [ -n "$lib" ] && cat "$lib"; } \
        >"$seeds/$n-$(basename "$f")"
      ;;
  esac
done
# The inputs the targets once failed on (tests/fixtures/fuzz) seed them too.
prefix=board-
[ "$target" = fuzz_pair ] && prefix=pair-
for f in tests/fixtures/fuzz/"$prefix"*.idf; do
  [ -f "$f" ] && cp "$f" "$seeds/"
done

# The pair seeds of the real boards are up to 25 kB; keep them whole.
maxlen=8192
[ "$target" = fuzz_pair ] && maxlen=28000

corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"
# The targets write their input files under TMPDIR: a memory file system
# when there is one. A small quarantine keeps ASan from touching fresh pages
# on every allocation.
work=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vornix-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$build/fuzz/$target" "$corpus" "$seeds" -artifact_prefix="$crashes/" \
  -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len="$maxlen" -dict=fuzz/idf.dict "$@"
