#!/bin/sh
# A program copied elsewhere with the STEP translator module in lib/ beside
# its bin/ folder (as an installation lays them out) imports a board with a
# library STEP part, run from a working folder of its own; without the module
# its error names every place looked at.
#   copied_program.sh IMPORT_DRIVER MODULE BOARD_FILE
set -eu
driver=$1 module=$2 board=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/lib" "$work/parts" "$work/run"
cp "$driver" "$work/bin/"
cp "$module" "$work/lib/"
program="$work/bin/$(basename "$driver")"
cd "$work/run"

# The library STEP part: an auto part of a first import.
"$program" "$board" "$work/first" >/dev/null 2>&1
cp "$work/first/"*AutoParts/SMALL.VX_PRT "$work/parts/"

"$program" "$board" "$work/second" --library "$work/parts" >"$work/second.log" 2>&1 || {
    cat "$work/second.log"
    echo "FAILED: the copied program could not import the board with a library STEP part"
    exit 1
}

rm "$work/lib/libvornix_step.so"
cp "$module" "$work/run/"
if "$program" "$board" "$work/third" --library "$work/parts" >"$work/third.log" 2>&1; then
    echo "FAILED: the import ended without errors with no module beside the program"
    exit 1
fi
for place in "$work/bin/libvornix_step.so: not there" "$work/lib/libvornix_step.so: not there"; do
    grep -qF "$place" "$work/third.log" || {
        cat "$work/third.log"
        echo "FAILED: the error does not name $place"
        exit 1
    }
done
echo "passed"
