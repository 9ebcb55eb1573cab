#!/usr/bin/env bash
# What others can plant does not fool the quellor program's writes: another user's link in a folder
# shared by all, a file this user may not write, the owner of a file replaced; every export without a
# single Qt warning; a render's output of a kind it does not write; file names that are no UTF-8.
set -u
quellor=$1
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
scratch_folder
study=$dir/study.qlr
"$quellor" --save "$study" || fail "first study"

# Every export with Qt's warnings fatal: a warning aborts the program, and nothing may reach stderr.
quiet() { # WHAT COMMAND...
    local what=$1
    shift
    QT_FATAL_WARNINGS=1 timeout 60 "$@" >/dev/null 2>"$dir/err" || fail "$what: status $?: $(cat "$dir/err")"
    [ -s "$dir/err" ] && fail "$what: $(cat "$dir/err")"
    return 0
}
for mode in title work equipotentials point-equipotential charge-vectors image-vectors resultant-vectors; do
    for type in png svg pdf; do
        quiet "--render $mode to $type" "$quellor" --render "$mode" --size 320x240 -o "$dir/$mode.$type" "$study"
    done
done
quiet "--pdf" "$quellor" --pdf "$dir/report.pdf" "$study"
quiet "--csv" "$quellor" --csv "$dir/marks.csv" "$study"
quiet "--save" "$quellor" --save "$dir/again.qlr" "$study"

# A render writes PNG, SVG or PDF; any other suffix is a usage error and nothing is written.
for name in a.gif b.jpg c.qlr; do
    expect 2 "--render to $name" "$quellor" --render work --size 64x48 -o "$dir/$name"
    [ -e "$dir/$name" ] && fail "$name was written"
done
expect 0 "--render to UPPER.PNG" "$quellor" --render work --size 64x48 -o "$dir/UPPER.PNG"

# File names are bytes: two names that are no UTF-8 make two files under exactly those names.
mkdir "$dir/names"
expect 0 "--save to \\xff\\xfe.qlr" "$quellor" --save "$dir/names/"$'\xff\xfe.qlr'
expect 0 "--save to \\xfe\\xff.qlr" "$quellor" --save "$dir/names/"$'\xfe\xff.qlr'
[ -f "$dir/names/"$'\xff\xfe.qlr' ] && [ -f "$dir/names/"$'\xfe\xff.qlr' ] ||
    fail "not written under their bytes: $(ls "$dir/names" | od -c)"
expect 0 "--report of \\xff\\xfe.qlr" "$quellor" --report "$dir/names/"$'\xff\xfe.qlr'

# Another user: as root, setpriv runs a command as nobody; elsewhere the cases need a user namespace
# with a second user mapped, which the kernel may refuse.
other=65534
as_other=(env HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_RUNTIME_DIR="$dir/home/runtime"
    setpriv --reuid=$other --regid=$other --clear-groups --)
if [ "$(id -u)" != 0 ] || ! setpriv --reuid=$other --regid=$other --clear-groups true 2>/dev/null; then
    echo "cli untrusted: ok (the other-user cases skipped: this process may not act as another user)"
    exit 0
fi
chmod 755 "$dir"
mkdir -p "$dir/home/runtime" "$dir/sys"
chmod 700 "$dir/home/runtime"
chown -R $other:$other "$dir/home"
echo "root:x:0:0" >"$dir/sys/passwd"
cp "$dir/sys/passwd" "$dir/passwd.copy"

# A link that nobody planted in a sticky world-writable folder is not followed by root; root's own is.
mkdir -m 1777 "$dir/shared"
"${as_other[@]}" ln -s ../sys/passwd "$dir/shared/report.pdf"
expect 1 "--pdf through another user's link" "$quellor" --pdf "$dir/shared/report.pdf" "$study"
grep -q "another user" "$dir/err" || fail "the reason: $(cat "$dir/err")"
unchanged "$dir/sys/passwd" "$dir/passwd.copy" "the file behind another user's link"
[ -L "$dir/shared/report.pdf" ] || fail "the link was replaced"
expect 1 "--csv through another user's link" "$quellor" --csv "$dir/shared/report.pdf" "$study"
unchanged "$dir/sys/passwd" "$dir/passwd.copy" "the file behind another user's link (csv)"
cp "$dir/sys/passwd" "$dir/sys/own"
ln -s ../sys/own "$dir/shared/own.csv"
expect 0 "--csv through root's own link" "$quellor" --csv "$dir/shared/own.csv" "$study"
cmp -s "$dir/sys/own" "$dir/passwd.copy" && fail "the file behind root's own link was not replaced"

# Write permission as the kernel decides, never by the owner's bit alone; the owner stays.
mkdir -m 777 "$dir/open"
for mode in 644 666; do
    cp "$dir/passwd.copy" "$dir/open/root-$mode.csv"
    chmod $mode "$dir/open/root-$mode.csv"
    expect 1 "nobody's --csv over root's $mode file" "${as_other[@]}" "$quellor" --csv "$dir/open/root-$mode.csv" "$study"
    unchanged "$dir/open/root-$mode.csv" "$dir/passwd.copy" "root's $mode file"
    [ "$(stat -c %u:%a "$dir/open/root-$mode.csv")" = "0:$mode" ] || fail "root's $mode file changed hands"
done
grep -q "owner" "$dir/err" || fail "the 666 file's reason: $(cat "$dir/err")"
"${as_other[@]}" cp "$dir/passwd.copy" "$dir/open/nobody.csv"
chmod 640 "$dir/open/nobody.csv"
expect 0 "nobody's --csv over its own file" "${as_other[@]}" "$quellor" --csv "$dir/open/nobody.csv" "$study"
cp "$dir/open/nobody.csv" "$dir/nobody.copy"
expect 0 "root's --csv over nobody's file" "$quellor" --csv "$dir/open/nobody.csv" "$dir/again.qlr"
[ "$(stat -c %u:%g:%a "$dir/open/nobody.csv")" = "$other:$other:640" ] ||
    fail "nobody's file is now $(stat -c %u:%g:%a "$dir/open/nobody.csv")"
echo "cli untrusted: ok"
