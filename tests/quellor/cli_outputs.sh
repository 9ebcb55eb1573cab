#!/usr/bin/env bash
# What the quellor program writes is whole or not at all: pictures and studies on a full disk, targets
# that are no regular file, links, long names and temporaries left behind; inputs that are no file;
# the limits of --size and the usage errors of the command line.
set -u
quellor=$1
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
in_own_namespace "$0" "$@"
scratch_folder

"$quellor" --render title --size 64x48 -o "$dir/old.png" || fail "first picture"
cp "$dir/old.png" "$dir/old.copy"
"$quellor" --save "$dir/old.qlr" || fail "first study"
cp "$dir/old.qlr" "$dir/old.qlr.copy"

# Full disk: a small tmpfs where this process may mount one, else the full device only.
if small_disk "$dir/disk" 256; then
    "$quellor" --render title --size 64x48 -o "$dir/disk/old.png" || fail "picture on the small disk"
    "$quellor" --save "$dir/disk/old.qlr" || fail "study on the small disk"
    fill_disk "$dir/disk"
    truncate -s -8192 "$dir/disk/fill" # two pages left: the picture of 14 KiB is cut half-way
    expect 1 "picture on a nearly full disk" "$quellor" --render equipotentials --size 640x481 -o "$dir/disk/old.png"
    grep -q "No space left" "$dir/err" || fail "the reason is named: $(cat "$dir/err")"
    unchanged "$dir/disk/old.png" "$dir/old.copy" "picture on a nearly full disk"
    expect 1 "new picture on a nearly full disk" "$quellor" --render equipotentials --size 640x481 -o "$dir/disk/new.png"
    [ -e "$dir/disk/new.png" ] && fail "a cut new picture is left"
    fill_disk "$dir/disk"
    expect 1 "study on a full disk" "$quellor" --save "$dir/disk/old.qlr" "$dir/old.qlr"
    unchanged "$dir/disk/old.qlr" "$dir/old.qlr.copy" "study on a full disk"
    for format in "" --json; do
        # shellcheck disable=SC2086
        "$quellor" --report $format >"$dir/disk/report$format" 2>"$dir/err"
        status=$?
        [ $status = 1 ] || fail "report $format on a full disk: status $status"
        grep -q "^quellor: standard output: " "$dir/err" || fail "report on a full disk: $(cat "$dir/err")"
    done
else
    echo "no tmpfs can be mounted here: the full-disk cases run on /dev/full only"
fi

# Targets that are no regular file are refused without waiting for a reader.
mkfifo "$dir/pipe"
expect 1 "picture to a pipe" "$quellor" --render title --size 64x48 -o "$dir/pipe"
expect 1 "study to a pipe" "$quellor" --save "$dir/pipe"
[ -p "$dir/pipe" ] || fail "the pipe was replaced"
if [ -c /dev/full ]; then
    expect 1 "picture to /dev/full" "$quellor" --render title --size 64x48 -o /dev/full
    grep -q "not a regular file" "$dir/err" || fail "picture to /dev/full: $(cat "$dir/err")"
fi
# An input that is no regular file is refused, not waited on.
expect 1 "study from a pipe" "$quellor" --report "$dir/pipe"
expect 1 "study from a device" "$quellor" --report /dev/zero

# Links: followed to their file; a dangling link or a loop is refused and stays a link.
ln -s old.png "$dir/link.png"
"$quellor" --render work --size 64x48 -o "$dir/link.png" || fail "picture through a link"
[ -L "$dir/link.png" ] || fail "the link was replaced"
cmp -s "$dir/old.png" "$dir/old.copy" && fail "the picture behind the link was not replaced"
ln -s nowhere.qlr "$dir/dangling.qlr"
ln -s loop-b.qlr "$dir/loop-a.qlr"
ln -s loop-a.qlr "$dir/loop-b.qlr"
ln -s nowhere.png "$dir/dangling.png"
ln -s loop-b.png "$dir/loop-a.png"
ln -s loop-a.png "$dir/loop-b.png"
for target in dangling loop-a; do
    expect 1 "study to $target.qlr" "$quellor" --save "$dir/$target.qlr"
    [ -L "$dir/$target.qlr" ] || fail "$target.qlr was replaced"
    expect 1 "picture to $target.png" "$quellor" --render title --size 64x48 -o "$dir/$target.png"
    [ -L "$dir/$target.png" ] || fail "$target.png was replaced by a picture"
done
[ -e "$dir/nowhere.qlr" ] && fail "a file was made behind the dangling link"

# A long valid name saves (125 Cyrillic letters and .qlr: 254 bytes); temporaries that a killed save
# left beside a target go at the next save of it.
long=$(printf 'ж%.0s' $(seq 125)).qlr
expect 0 "a study with a long name" "$quellor" --save "$dir/$long"
expect 0 "a picture with a long name" "$quellor" --render title --size 64x48 -o "$dir/${long%.qlr}.png"
mkdir "$dir/stale"
: >"$dir/stale/a.qlr.tmp1234"
: >"$dir/stale/a.png.tmp98"
: >"$dir/stale/a.qlr.bak"
"$quellor" --save "$dir/stale/a.qlr" || fail "save beside a stale temporary"
"$quellor" --render title --size 64x48 -o "$dir/stale/a.png" || fail "render beside a stale temporary"
[ "$(cd "$dir/stale" && echo *)" = "a.png a.qlr a.qlr.bak" ] || fail "stale temporaries: $(ls "$dir/stale")"

# Sizes: at most 16384 pixels a side and 128 megapixels in all; a failed allocation says so.
expect 2 "a side too long" "$quellor" --render title --size 16385x1 -o "$dir/x.png"
grep -q "16384" "$dir/err" || fail "the side limit is named: $(cat "$dir/err")"
expect 2 "too many pixels" "$quellor" --render title --size 11586x11586 -o "$dir/x.png"
grep -q "128 megapixels" "$dir/err" || fail "the area limit is named: $(cat "$dir/err")"
expect 2 "a huge size" "$quellor" --render title --size 99999x99999 -o "$dir/x.png"
expect 0 "the longest side" "$quellor" --render title --size 16384x1 -o "$dir/x.png"
(
    ulimit -v 300000
    expect 1 "a picture without the memory for it" "$quellor" --render title --size 16384x8192 -o "$dir/old.png"
    grep -q "not enough memory" "$dir/err" || fail "the allocation is named: $(cat "$dir/err")"
) || exit 1

# Usage errors: an option given twice, an empty file name; --help names the program.
for args in "--save a.qlr --save b.qlr" "--report --json --json" "--render title --render work --size 9x9 -o x.png" \
    "--render title --size 9x9 -o x.png --output y.png" "--render title --size 9x9 -o ''" "--save ''"; do
    eval "expect 2 \"$args\" \"$quellor\" $args"
done
"$quellor" --help >"$dir/out" || fail "--help"
head -1 "$dir/out" | grep -q "^Usage: .*quellor " || fail "--help: $(head -1 "$dir/out")"
echo "cli outputs: ok"
