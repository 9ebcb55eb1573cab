#!/usr/bin/env bash
# What the mutavi program writes is whole or not at all: pictures and reports on a full disk, targets
# that are no regular file; the limits of --size and the options that a use does not take.
set -u
mutavi=$1
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
in_own_namespace "$0" "$@"
scratch_folder

"$mutavi" --render scheme --size 64x48 -o "$dir/old.png" || fail "first picture"
cp "$dir/old.png" "$dir/old.copy"

if small_disk "$dir/disk" 256; then
    "$mutavi" --render scheme --size 64x48 -o "$dir/disk/old.png" || fail "picture on the small disk"
    fill_disk "$dir/disk"
    truncate -s -8192 "$dir/disk/fill" # two pages left: the bench of 69 KiB is cut
    expect 1 "picture on a nearly full disk" "$mutavi" --render bench --size 640x481 -o "$dir/disk/old.png"
    grep -q "No space left" "$dir/err" || fail "the reason is named: $(cat "$dir/err")"
    unchanged "$dir/disk/old.png" "$dir/old.copy" "picture on a nearly full disk"
    fill_disk "$dir/disk"
    expect 1 "new picture on a full disk" "$mutavi" --render bench --size 50x50 -o "$dir/disk/m.png"
    [ -e "$dir/disk/m.png" ] && fail "an empty picture is left"
    for format in "" --json; do
        # shellcheck disable=SC2086
        "$mutavi" --report $format >"$dir/disk/report$format" 2>"$dir/err"
        status=$?
        [ $status = 1 ] || fail "report $format on a full disk: status $status"
        grep -q "^mutavi: standard output: " "$dir/err" || fail "report on a full disk: $(cat "$dir/err")"
    done
else
    echo "no tmpfs can be mounted here: the full-disk cases run on /dev/full only"
fi
if [ -c /dev/full ]; then
    for format in "" --json; do
        # shellcheck disable=SC2086
        "$mutavi" --report $format >/dev/full 2>"$dir/err"
        status=$?
        [ $status = 1 ] || fail "report $format to /dev/full: status $status"
        [ "$(cat "$dir/err")" = "mutavi: standard output: No space left on device" ] ||
            fail "report to /dev/full: $(cat "$dir/err")"
    done
    expect 1 "picture to /dev/full" "$mutavi" --render bench --size 50x50 -o /dev/full
fi

mkfifo "$dir/pipe"
expect 1 "picture to a pipe" "$mutavi" --render bench --size 50x50 -o "$dir/pipe"
[ -p "$dir/pipe" ] || fail "the pipe was replaced"
: >"$dir/a.png.tmp4711"
"$mutavi" --render scheme --size 64x48 -o "$dir/a.png" || fail "render beside a stale temporary"
[ -e "$dir/a.png.tmp4711" ] && fail "the stale temporary stays"

# Sizes: at most 16384 pixels a side and 128 megapixels in all; a failed allocation says so.
expect 2 "a side too long" "$mutavi" --render scheme --size 1x16385 -o "$dir/x.png"
grep -q "16384" "$dir/err" || fail "the side limit is named: $(cat "$dir/err")"
expect 2 "too many pixels" "$mutavi" --render scheme --size 11586x11586 -o "$dir/x.png"
grep -q "128 megapixels" "$dir/err" || fail "the area limit is named: $(cat "$dir/err")"
(
    ulimit -v 300000
    expect 1 "a picture without the memory for it" "$mutavi" --render scheme --size 16384x8192 -o "$dir/old.png"
    grep -q "not enough memory" "$dir/err" || fail "the allocation is named: $(cat "$dir/err")"
) || exit 1

# Options that the use does not take, options given twice, an empty file name.
for args in "--report x.doc" "--report --size 9x9" "--report -o x.png" "--report --unlocked" \
    "--render bench --size 9x9 -o x.png --width 900" "--render bench --size 9x9 -o x.png x.doc" \
    "--voltage 10 --voltage 20 --report" "--report --json --json" "--render bench --size 9x9 -o a.png -o b.png" \
    "--render bench --size 9x9 -o ''" "--json"; do
    eval "expect 2 \"$args\" \"$mutavi\" $args"
done
echo "cli outputs: ok"
