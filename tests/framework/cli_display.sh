#!/usr/bin/env bash
# A display that cannot be reached ends each program with one line naming it and status 2, not with the
# platform plugin's abort: a remote display with no server behind it (a dead ssh -X tunnel), a display
# name that is no display, a platform plugin that does not exist.
set -u
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
err=$dir/err
trap 'rm -rf "$dir"' EXIT

expect_one_line() {  # NAME-IN-THE-LINE LABEL COMMAND...
    local name=$1 label=$2 status
    shift 2
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$err" >/dev/null; status=$?
    [ $status = 2 ] || fail "$label: status $status: $(cat "$err")"
    [ "$(wc -l <"$err")" = 1 ] || fail "$label: one line expected: $(cat "$err")"
    grep -qF "$name" "$err" || fail "$label: the line does not name $name: $(cat "$err")"
}

for program in "$@"; do
    for setting in DISPLAY=localhost:10.0 DISPLAY=garbage QT_QPA_PLATFORM=bogus; do
        expect_one_line "${setting#*=}" "$(basename "$program") $setting" "$setting" "$program"
    done
done
# A picture is drawn without a window, but the platform of the application object must start as well.
expect_one_line localhost:10.0 "quellor --render" DISPLAY=localhost:10.0 "$1" --render work --size 50x50 -o "$dir/q.png"
expect_one_line bogus "mutavi --render" QT_QPA_PLATFORM=bogus "$2" --render bench --size 50x50 -o "$dir/m.png"
echo OK
