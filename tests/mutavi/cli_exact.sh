#!/usr/bin/env bash
# The exact model on mutavi's headless command line: the sweep falls over the whole travel, reports and
# pictures name the model, the journal export refuses it.
set -u
mutavi=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for radius in 2 5 10; do
    "$mutavi" --sweep --csv --exact --voltage 100 --radius $radius --scale 20 >"$dir/sweep.csv" ||
        fail "--sweep --exact exited $?"
    python3 - "$dir/sweep.csv" <<'PY' || fail "exact sweep at radius $radius"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
assert len(rows) > 10 and all(r["Model"] == "exact" for r in rows)
u2 = [float(r["U2 (V)"]) for r in rows]
assert all(b <= a for a, b in zip(u2, u2[1:])), u2
PY
done
"$mutavi" --sweep --csv --voltage 100 --radius 5 | head -n 1 | grep -q Model && fail "the course's sweep has a model column"

json=$("$mutavi" --report --json --exact --voltage 100) || fail "--report --exact exited $?"
python3 -c 'import json,sys; d=json.loads(sys.argv[1]); assert d["model"]=="exact" and d["f"]==d["fExact"], d' "$json" ||
    fail "exact report: $json"
json=$("$mutavi" --report --json --voltage 100) || fail "--report exited $?"
python3 -c 'import json,sys; assert json.loads(sys.argv[1])["model"]=="course"' "$json" || fail "course report: $json"

# The largest coils on the shortest scale, in contact: the course's M exceeds its L1 = 0.1 H and the
# report says so; the exact model's coils couple below one and U2 stays below U1.
close="--voltage 200 --omega 628 --radius 10 --turns 1000 --scale 10"
for model in course exact; do
    flag=$([ $model = exact ] && echo --exact)
    json=$("$mutavi" --report --json $flag $close) || fail "--report $flag $close exited $?"
    python3 - "$json" $model <<'PY' || fail "$model report of the close coils: $json"
import json, sys
d = json.loads(sys.argv[1])
if sys.argv[2] == "course":
    assert d["couplingAboveOne"] and abs(d["mutual"] - 0.1214) < 1e-4 and abs(d["selfInductance1"] - 0.1) < 1e-7, d
else:
    assert not d["couplingAboveOne"] and d["coupling"] < 1 and d["voltage2"] < d["voltage1"], d
    assert abs(d["mutual"] - 0.2070) < 1e-4 and abs(d["selfInductance1"] - 0.34906) < 1e-4, d
PY
done
"$mutavi" --report $close | grep -qx "M exceeds L1: the course's model does not hold here" || fail "no line on M > L1"
"$mutavi" --report --exact $close | grep -q "exceeds" && fail "the exact model says M exceeds L1"

"$mutavi" --render bench --unlocked --voltage 100 --size 1022x700 -o "$dir/course.png" || fail "course render"
"$mutavi" --render bench --unlocked --voltage 100 --size 1022x700 --exact -o "$dir/exact.png" || fail "exact render"
cmp -s "$dir/course.png" "$dir/exact.png" && fail "the exact bench is the course's"

printf '{"format":"mutavi-journal","version":1,"rows":[]}\n' >"$dir/j.mtv"
"$mutavi" --journal-csv "$dir/j.csv" --exact "$dir/j.mtv" 2>"$dir/err"; status=$?
[ $status = 2 ] || fail "--journal-csv --exact: status $status ($(cat "$dir/err"))"
echo ok
