#!/usr/bin/env bash
# The automation server on buses of its own (private dbus-daemon processes): a bus that ends or stops
# answering under a running server, a socket that never answers, two servers and the hand-over of the
# name, the name refused by the bus's policy, and an object that exports nothing of QObject.
set -u
mutavi=$1
dir=$(mktemp -d)
daemons=()
servers=()
cleanup() {
    for pid in "${servers[@]}" "${daemons[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=../common/session_bus.sh
. "$(dirname "$0")/../common/session_bus.sh"

start_bus() {  # [CONFIG]: a private bus; sets bus (its address) and daemon (its process)
    local config=--session out
    [ -n "${1:-}" ] && config=--config-file=$1
    out=$(dbus-daemon "$config" --fork --print-address=1 --print-pid=1 2>/dev/null) || fail "dbus-daemon"
    bus=$(head -1 <<<"$out")
    daemon=$(tail -1 <<<"$out")
    daemons+=("$daemon")
}

on_bus() { DBUS_SESSION_BUS_ADDRESS=$bus "$@"; }
call() { on_bus dbus-send --session --print-reply "$@" 2>&1; }
owner() { call --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner string:Mutavi.Document | awk -F'"' '/string/ {print $2}'; }

serve() {  # NAME: a server on the current bus; its process in NAME, its stderr in $dir/NAME.err
    DBUS_SESSION_BUS_ADDRESS=$bus env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$mutavi" -Automation \
        2>"$dir/$1.err" &
    printf -v "$1" %s $!
    servers+=($!)
}

wait_for() {  # SECONDS COMMAND...: until the command succeeds
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}
named() { [ -n "$(owner)" ]; }
queued() { call --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListQueuedOwners string:Mutavi.Document | grep -c 'string ":1\.' | grep -qx 2; }
ended() { ! kill -0 "$1" 2>/dev/null; }

expect_exit() {  # PID STATUS SECONDS LABEL ERRFILE [LINES]: the server ends so, with LINES (1) on stderr
    wait_for "$3" ended "$1" || fail "$4: still running after $3 s"
    wait "$1"; local status=$?
    [ $status = "$2" ] || fail "$4: status $status: $(cat "$5")"
    [ "$2" = 0 ] || [ "$(wc -l <"$5")" = "${6:-1}" ] || fail "$4: one line expected: $(cat "$5")"
}

# Two servers: the second waits for the name and serves its object on its own unique name meanwhile;
# when the first ends, the name passes to the second.
start_bus
serve first
wait_for 30 named || fail "the first server did not take the name"
first_name=$(owner)
serve second
wait_for 30 queued || fail "the second server did not queue for the name: $(cat "$dir/second.err")"
wait_for 30 grep -q 'held by another instance' "$dir/second.err" || fail "the queued server says so: $(cat "$dir/second.err")"
[ "$(wc -l <"$dir/second.err")" = 1 ] || fail "the queued server says so in one line: $(cat "$dir/second.err")"
second_name=$(call --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListQueuedOwners string:Mutavi.Document |
    awk -F'"' '/string/ {print $2}' | tail -1)
[ "$second_name" != "$first_name" ] || fail "queue: $second_name"
call --dest="$second_name" /Document org.freedesktop.DBus.Introspectable.Introspect |
    grep -q '<interface name="Mutavi.Document">' || fail "the queued server does not serve /Document"

# The object exports nothing but its empty interface: QObject's objectName can be neither set nor read.
for interface in Mutavi.Document ""; do
    out=$(call --dest=Mutavi.Document /Document org.freedesktop.DBus.Properties.Set \
        string:"$interface" string:objectName variant:string:written) && fail "Set objectName ($interface) succeeded"
    grep -q '^Error org.freedesktop.DBus.Error.Unknown' <<<"$out" || fail "Set objectName ($interface): $out"
    call --dest=Mutavi.Document /Document org.freedesktop.DBus.Properties.Get string:"$interface" \
        string:objectName >/dev/null && fail "Get objectName ($interface) succeeded"
done
out=$(call --dest=Mutavi.Document /Document org.freedesktop.DBus.Properties.GetAll string:Mutavi.Document)
grep -q objectName <<<"$out" && fail "GetAll lists objectName: $out"
out=$(call --dest=Mutavi.Document /Document org.freedesktop.DBus.Introspectable.Introspect)
grep -qE 'objectName|deleteLater|destroyed' <<<"$out" && fail "QObject's members are introspected: $out"

kill -TERM "$first"
expect_exit "$first" 0 30 "the first server on SIGTERM" "$dir/first.err"
wait_for 30 eval '[ "$(owner)" = "$second_name" ]' || fail "the name did not pass to the second server: $(owner)"
call --dest=Mutavi.Document /Document org.freedesktop.DBus.Introspectable.Introspect |
    grep -q '<interface name="Mutavi.Document">' || fail "the second server does not answer for the name"

# The bus daemon killed under a running server ends it with status 1.
kill "$daemon"
expect_exit "$second" 1 30 "the bus killed" "$dir/second.err" 2
grep -q "closed the connection" "$dir/second.err" || fail "second: $(cat "$dir/second.err")"

# A bus that stops answering (its daemon stopped) ends the server within a few seconds.
start_bus
serve stopped
wait_for 30 named || fail "no server on the bus to be stopped"
kill -STOP "$daemon"
expect_exit "$stopped" 1 30 "the bus stopped" "$dir/stopped.err"
grep -q "does not answer" "$dir/stopped.err" || fail "stopped: $(cat "$dir/stopped.err")"
kill -CONT "$daemon"

# The server started under dbus-run-session outlives it: when the session ends, so does the server.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM dbus-run-session -- bash -c '
    "$1" -Automation 2>"$2/session.err" &
    echo $! >"$2/session.pid"
    for _ in $(seq 300); do
        dbus-send --session --print-reply --dest=Mutavi.Document /Document \
            org.freedesktop.DBus.Introspectable.Introspect >/dev/null 2>&1 && exit 0
        sleep 0.1
    done
    exit 1' bash "$mutavi" "$dir" || fail "no server under dbus-run-session"
session=$(cat "$dir/session.pid")
servers+=("$session")
wait_for 30 ended "$session" || fail "the server outlived its dbus-run-session"
[ "$(wc -l <"$dir/session.err")" = 1 ] || fail "after the session, one line: $(cat "$dir/session.err")"

# A bus socket that accepts connections and never answers.
python3 - "$dir/mute" <<'PY' &
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept()[0])
PY
daemons+=($!)
wait_for 30 test -S "$dir/mute" || fail "no mute socket"
bus=unix:path=$dir/mute
serve mute
expect_exit "$mute" 1 30 "a bus that never answers" "$dir/mute.err"
grep -q "does not answer" "$dir/mute.err" || fail "mute: $(cat "$dir/mute.err")"

# A name the bus's policy refuses: the line names the reason.
bus_config "$dir/deny.conf" "$dir" "" Mutavi.Document
start_bus "$dir/deny.conf"
serve denied
expect_exit "$denied" 1 30 "the name denied" "$dir/denied.err"
grep -qE 'Mutavi.Document on the session bus: [^ ]' "$dir/denied.err" || fail "no reason: $(cat "$dir/denied.err")"
echo OK
