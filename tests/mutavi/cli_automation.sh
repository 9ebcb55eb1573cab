#!/usr/bin/env bash
# The automation start on a private session bus (run under dbus-run-session): the name, the object and
# its interface, a clean exit on SIGTERM and SIGINT; without a bus, one line and status 1.
set -u
mutavi=$1
fail() { echo "FAIL: $*"; exit 1; }
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "run this under dbus-run-session"
TMPDIR_AUTOMATION=$(mktemp -d)
trap 'rm -rf "$TMPDIR_AUTOMATION"' EXIT

has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:Mutavi.Document 2>/dev/null | grep -q 'boolean true'
}

serve() {  # switch signal
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$mutavi" "$1" &
    local pid=$!
    for _ in $(seq 300); do has_owner && break; sleep 0.1; done
    has_owner || fail "$1: the name Mutavi.Document was not taken"
    xml=$(dbus-send --session --print-reply --dest=Mutavi.Document /Document \
        org.freedesktop.DBus.Introspectable.Introspect) || fail "$1: introspection"
    grep -q '<interface name="Mutavi.Document">' <<<"$xml" || fail "$1: interface not listed: $xml"
    kill -"$2" $pid
    wait $pid; local status=$?
    [ $status = 0 ] || fail "$1: exit status $status after SIG$2"
    for _ in $(seq 300); do has_owner || break; sleep 0.1; done
    has_owner && fail "$1: the name stayed taken"
    return 0
}

serve -Embedding TERM
serve /automation INT
serve -AUTOMATION TERM
serve /EMBEDDING TERM

# Calls of any size up to the protocol's 128 MiB are answered (an unknown method is refused), a larger one
# is refused by the bus; the server keeps serving through both.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$mutavi" -Automation 2>"$TMPDIR_AUTOMATION/big.err" &
pid=$!
for _ in $(seq 300); do has_owner && break; sleep 0.1; done
has_owner || fail "big calls: the name was not taken"
for size in 1000 100000000 134000000 134300000; do
    got=$(python3 "$(dirname "$0")/bus_call.py" $size) || fail "big call of $size bytes: the client failed"
    case $size in
    134300000) want="refused by the bus" ;;
    *) want=$'org.freedesktop.DBus.Error.UnknownMethod\npong' ;;
    esac
    [ "$got" = "$want" ] || fail "a call of $size bytes: $got"
    kill -0 $pid 2>/dev/null || fail "the server ended after a call of $size bytes: $(cat "$TMPDIR_AUTOMATION/big.err")"
done
xml=$(dbus-send --session --print-reply --dest=Mutavi.Document /Document \
    org.freedesktop.DBus.Introspectable.Introspect) || fail "no answer after the big calls"
kill -TERM $pid
wait $pid || fail "big calls: exit status $?: $(cat "$TMPDIR_AUTOMATION/big.err")"
[ -s "$TMPDIR_AUTOMATION/big.err" ] && fail "big calls: $(cat "$TMPDIR_AUTOMATION/big.err")"

err=$(DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$mutavi" -Embedding 2>&1 >/dev/null); status=$?
[ $status = 1 ] || fail "without a bus: status $status"
[ "$(wc -l <<<"$err")" = 1 ] || fail "without a bus, one line: $err"
echo OK
