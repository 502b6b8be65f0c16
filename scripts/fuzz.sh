#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz, makes their seed
# corpora from the test fixtures (and the real boards in ../shared/boards when
# they are there, read in place) and runs one target for a while.
#
#   scripts/fuzz.sh [fuzz_board|fuzz_pair|fuzz_import] [seconds] [extra libFuzzer options]
#
# fuzz_import runs the whole import of a pair (the CAD build on the stand-in
# included), so its inputs are kept to a few kB and each may take seconds.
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
ninja -C "$build" fuzz_board fuzz_pair fuzz_import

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
  if [ "$target" = fuzz_board ]; then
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
prefix=pair-
[ "$target" = fuzz_board ] && prefix=board-
for f in tests/fixtures/fuzz/"$prefix"*.idf; do
  [ -f "$f" ] && cp "$f" "$seeds/"
done

# The pair seeds of the real boards are up to 25 kB; keep them whole. The
# whole import takes their first few kB only, so that OpenCASCADE's work
# stays short, and gets a longer time per input.
maxlen=8192
timeout=1
[ "$target" = fuzz_pair ] && maxlen=28000
[ "$target" = fuzz_import ] && maxlen=6000 && timeout=30

corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"
# The targets write their input files under TMPDIR: a memory file system
# when there is one. A small quarantine keeps ASan from touching fresh pages
# on every allocation.
work=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vornix-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
# The leak options of the sanitizer tests: the memory fontconfig (under Qt's
# font database) and OpenCASCADE's STEP tables keep until exit is suppressed
# by name, and the OpenCASCADE entries match only through the slow unwinder
# (its libraries have no frame pointers); any other leak still fails the run.
# The slow unwinder costs the whole-import target most of its speed (about 4
# inputs a second against 12 to 15); ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1
# runs the fast one, and then only the fontconfig entry can match.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=16}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/cmake/sanitizers/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$build/fuzz/$target" "$corpus" "$seeds" -artifact_prefix="$crashes/" \
  -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len="$maxlen" -dict=fuzz/idf.dict "$@"
