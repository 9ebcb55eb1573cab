# shellcheck shell=bash
# Sourced by the tests of Mutavi's D-Bus service, after they define fail:
#   bus_config FILE FOLDER [SERVICES] [DENIED]   writes a private session bus's configuration: it listens
#       in FOLDER, starts on demand the services of the folder SERVICES, and lets no one own DENIED.
#   started_by_bus CONFIG [PROGRAM]   on a bus of that configuration, the first call to Mutavi.Document
#       starts mutavi (the executable PROGRAM, when given), which serves /Document and ends on SIGTERM.
bus_config() {
    local file=$1 folder=$2 services=${3:-} denied=${4:-}
    {
        cat <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$folder</listen>
CONF
        [ -z "$services" ] || echo "  <servicedir>$services</servicedir>"
        cat <<CONF
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
CONF
        [ -z "$denied" ] || echo "    <deny own=\"$denied\"/>"
        echo '  </policy>'
        echo '</busconfig>'
    } >"$file"
}

started_by_bus() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM dbus-run-session --config-file="$1" -- bash -c '
        fail() { echo "FAIL: $*"; exit 1; }
        xml=$(dbus-send --session --print-reply --dest=Mutavi.Document /Document \
            org.freedesktop.DBus.Introspectable.Introspect) || fail "the bus did not start mutavi"
        grep -q "<interface name=\"Mutavi.Document\">" <<<"$xml" || fail "interface not listed"
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:Mutavi.Document | awk "/uint32/ {print \$2}")
        [ -n "$pid" ] || fail "no process for the name"
        [ -z "$1" ] || [ "$(readlink "/proc/$pid/exe")" = "$1" ] ||
            fail "the bus started $(readlink "/proc/$pid/exe"), not $1"
        kill -TERM "$pid"
        for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
        fail "mutavi did not end on SIGTERM"
    ' bash "${2:-}"
}
