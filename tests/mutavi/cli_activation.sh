#!/usr/bin/env bash
# The installed D-Bus service file starts the program on demand: a private session bus that reads the
# service file (its Exec pointed at the built program) starts mutavi when the name is first called.
set -u
mutavi=$1
template=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=../common/session_bus.sh
. "$(dirname "$0")/../common/session_bus.sh"

mkdir "$dir/services"
sed "s|^Exec=.*/mutavi |Exec=$mutavi |" "$template" >"$dir/services/Mutavi.Document.service"
grep -q "^Exec=$mutavi -Automation$" "$dir/services/Mutavi.Document.service" || fail "service file: $(cat "$dir/services/Mutavi.Document.service")"
grep -q '^Name=Mutavi.Document$' "$dir/services/Mutavi.Document.service" || fail "service name"
bus_config "$dir/bus.conf" "$dir" "$dir/services"
started_by_bus "$dir/bus.conf" || exit 1
echo OK
