#!/usr/bin/env bash
# The headless report and render of the mutavi program: output, files and exit statuses.
set -u
mutavi=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$mutavi" --report) || fail "--report exited $?"
grep -q '^X  *4.289855 cm' <<<"$out" || fail "text report lacks X: $out"

json=$("$mutavi" --report --json --voltage 100 --steps 10) || fail "--report --json exited $?"
python3 - "$json" <<'PY' || fail "JSON report: $json"
import json, sys
d = json.loads(sys.argv[1])
assert abs(d["distance"] - 174 * 20 / 345) < 1e-12, d["distance"]
assert abs(d["k2"] - 0.38613) < 1e-5 and abs(d["f"] - 0.075839) < 1e-6
assert abs(d["voltage2"] - 0.5126) < 1e-3 and d["omega"] == 314 and d["coilShift"] == 100
assert abs(d["current1"] - 0.954) < 1e-6 and d["voltage1"] == 100
assert 1.1 < d["f"] / d["fExact"] < 1.2 and abs(d["mutualExact"] / d["mutual"] - d["fExact"] / d["f"]) < 1e-12
assert d["cmPerPixel"] == 20 / 345 and d["scaleLength"] == 20 and d["changeParameters"] is False
PY

json=$("$mutavi" --report --json --scale 30 --width 1022 --steps 1000) || fail "scale, width and steps"
python3 - "$json" <<'PY' || fail "30 cm on 1022 pixels: $json"
import json, sys
d = json.loads(sys.argv[1])
assert d["scaleLength"] == 30 and d["cmPerPixel"] == 30 / 392 and d["x0"] == 84 * 30 / 392
assert d["coilShift"] == 310, d["coilShift"]  # the last step from 300 ≤ 392 − 84
assert abs(d["omega"] - 314.159) < 1e-4  # OK without a trackbar moved keeps the edit's text
PY

for bad in "--voltage 201" "--omega 313" "--radius 1.5" "--turns x" "--scale 15" "--steps -1" "--width 0"; do
    # shellcheck disable=SC2086
    "$mutavi" --report $bad 2>"$dir/err"; status=$?
    [ $status = 2 ] || fail "$bad: status $status"
    [ "$(wc -l <"$dir/err")" = 1 ] || fail "$bad: one line expected: $(cat "$dir/err")"
done
"$mutavi" --report --turns 50 2>"$dir/err"
grep -q "from 200 to 1000" "$dir/err" || fail "the range is named: $(cat "$dir/err")"

for what in bench photo scheme formulas; do
    "$mutavi" --render $what --size 900x600 -o "$dir/$what.png" --unlocked --voltage 100 || fail "render $what"
    [ -s "$dir/$what.png" ] || fail "no $what.png"
done
"$mutavi" --render bench --size 640x480 -o "$dir/locked.png" || fail "render locked"
"$mutavi" --render bench --size 450x300 --render-scale 2 -o "$dir/bench2.png" --unlocked || fail "render at 2"
python3 - "$dir" <<'PY' || fail "rendered pictures"
import struct, sys, zlib
def size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", head[16:24])
d = sys.argv[1]
for what in ["bench", "photo", "scheme", "formulas"]:
    assert size(f"{d}/{what}.png") == (900, 600), what
assert size(f"{d}/locked.png") == (640, 480)
assert size(f"{d}/bench2.png") == (900, 600)
PY
"$mutavi" --render nothing --size 10x10 -o "$dir/x.png" 2>/dev/null; [ $? = 2 ] || fail "bad render state"
"$mutavi" --render bench --size 10 -o "$dir/x.png" 2>/dev/null; [ $? = 2 ] || fail "bad size"
"$mutavi" --render bench --size 10x10 --render-scale 9 -o "$dir/x.png" 2>/dev/null; [ $? = 2 ] || fail "bad scale"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$mutavi" 2>"$dir/err"; status=$?
[ $status = 2 ] || fail "window without a display: status $status"
[ "$(wc -l <"$dir/err")" = 1 ] || fail "one line without a display: $(cat "$dir/err")"
echo OK
