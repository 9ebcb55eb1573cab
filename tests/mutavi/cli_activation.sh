#!/usr/bin/env bash
# The installed D-Bus service file starts the program on demand: a private session bus that reads the
# service file (its Exec pointed at the built program) starts mutavi when the name is first called.
set -u
mutavi=$1
template=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$dir/services"
sed "s|^Exec=.*/mutavi |Exec=$mutavi |" "$template" >"$dir/services/Mutavi.Document.service"
grep -q "^Exec=$mutavi -Automation$" "$dir/services/Mutavi.Document.service" || fail "service file: $(cat "$dir/services/Mutavi.Document.service")"
grep -q '^Name=Mutavi.Document$' "$dir/services/Mutavi.Document.service" || fail "service name"
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$dir</listen>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM dbus-run-session --config-file="$dir/bus.conf" -- bash -c '
    fail() { echo "FAIL: $*"; exit 1; }
    xml=$(dbus-send --session --print-reply --dest=Mutavi.Document /Document \
        org.freedesktop.DBus.Introspectable.Introspect) || fail "the bus did not start mutavi"
    grep -q "<interface name=\"Mutavi.Document\">" <<<"$xml" || fail "interface not listed"
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:Mutavi.Document | awk "/uint32/ {print \$2}")
    [ -n "$pid" ] || fail "no process for the name"
    kill -TERM "$pid"
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
    fail "mutavi did not end on SIGTERM"
' || exit 1
echo OK
