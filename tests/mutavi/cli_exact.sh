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

"$mutavi" --render bench --unlocked --voltage 100 --size 1022x700 -o "$dir/course.png" || fail "course render"
"$mutavi" --render bench --unlocked --voltage 100 --size 1022x700 --exact -o "$dir/exact.png" || fail "exact render"
cmp -s "$dir/course.png" "$dir/exact.png" && fail "the exact bench is the course's"

printf '{"format":"mutavi-journal","version":1,"rows":[]}\n' >"$dir/j.mtv"
"$mutavi" --journal-csv "$dir/j.csv" --exact "$dir/j.mtv" 2>"$dir/err"; status=$?
[ $status = 2 ] || fail "--journal-csv --exact: status $status ($(cat "$dir/err"))"
echo ok
