#!/usr/bin/env bash
# The headless rendering of the quellor program and its start without a display: files, sizes, statuses.
set -u
quellor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Width and height from a PNG's header.
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

for mode in title work; do
    "$quellor" --render $mode --size 640x481 -o "$dir/$mode.png" || fail "--render $mode exited $?"
    [ "$(png_size "$dir/$mode.png")" = 640x481 ] || fail "$mode picture size $(png_size "$dir/$mode.png")"
done
cmp -s "$dir/title.png" "$dir/work.png" && fail "title and work pictures are the same"
"$quellor" --render work --size 640x481 --scale 2 -o "$dir/work2.png" || fail "--scale 2 exited $?"
[ "$(png_size "$dir/work2.png")" = 1280x962 ] || fail "scale 2 picture size $(png_size "$dir/work2.png")"
"$quellor" --render work --size 640x481 --scale 1 -o "$dir/work1.png" || fail "--scale 1 exited $?"
cmp -s "$dir/work.png" "$dir/work1.png" || fail "--scale 1 changed the picture"

"$quellor" --save "$dir/a.qlr" || fail "--save exited $?"
"$quellor" --render work --size 800x600 -o "$dir/file.png" "$dir/a.qlr" || fail "--render with a file exited $?"
"$quellor" --render title --size 800x600 -o "$dir/t1.png" "$dir/a.qlr" || fail "title with a file"
"$quellor" --render title --size 800x600 -o "$dir/t2.png" || fail "title without a file"
cmp -s "$dir/t1.png" "$dir/t2.png" || fail "a loaded study changed the title picture"

check_status() {
    local want=$1
    shift
    "$@" >/dev/null 2>"$dir/err"
    local got=$?
    [ $got = "$want" ] || fail "$* exited $got, not $want: $(cat "$dir/err")"
}
check_status 2 "$quellor" --render plot --size 640x480 -o "$dir/x.png"
check_status 2 "$quellor" --render work --size 640 -o "$dir/x.png"
check_status 2 "$quellor" --render work --size 640x480
check_status 2 "$quellor" --render work --size 640x480 --scale 0.5 -o "$dir/x.png"
check_status 2 "$quellor" --render work --size 640x480 --scale two -o "$dir/x.png"
check_status 1 "$quellor" --render work --size 640x480 -o "$dir/x.png" "$dir/missing.qlr"
check_status 1 "$quellor" --render work --size 64x48 -o "$dir/no/such/folder/x.png"

# Without any display the window program says so in one line and exits with status 2.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quellor" >/dev/null 2>"$dir/err"
status=$?
[ $status = 2 ] || fail "no display: status $status"
[ "$(wc -l <"$dir/err")" = 1 ] || fail "no display: $(cat "$dir/err")"
grep -q -- "--render" "$dir/err" || fail "no display: the headless options are not named"

# A named local X display without a server behind it is no display either: the same line, no abort.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:59999 "$quellor" >/dev/null 2>"$dir/err"
status=$?
[ $status = 2 ] || fail "X display without a server: status $status"
[ "$(wc -l <"$dir/err")" = 1 ] || fail "X display without a server: $(cat "$dir/err")"
grep -q -- ":59999" "$dir/err" || fail "X display without a server: the display is not named"
echo "ok"
