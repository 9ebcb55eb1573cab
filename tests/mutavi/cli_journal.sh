#!/usr/bin/env bash
# The journal on the command line: --sweep against the bench's readings at every position the Right
# arrow reaches, and --journal-csv of a journal file, read back.
set -u
mutavi=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$mutavi" --sweep --csv --voltage 100 >"$dir/sweep.csv" || fail "--sweep --csv exited $?"
for steps in 0 7 28; do
    "$mutavi" --report --json --voltage 100 --steps $steps >"$dir/report$steps.json" || fail "--report --steps $steps"
done
python3 - "$dir" <<'PY' || fail "sweep rows"
import csv, json, sys
d = sys.argv[1]
with open(d + "/sweep.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
assert rows[0][:3] == ["№", "X (cm)", "U1 (V)"], rows[0]
rows = rows[1:]
assert len(rows) == 29, len(rows)  # shifts 0, 10, ..., 280
for i, row in enumerate(rows):
    x = 74 * 20 / 345 + 10 * i * 20 / 345
    assert row[1] == ("%.2f" % x).rstrip("0").rstrip("."), (i, row[1], x)
for steps in (0, 7, 28):
    r = json.load(open(d + "/report%d.json" % steps))
    row = rows[steps]
    assert float(row[5]) == float("%.2f" % r["voltage2"]), (steps, row, r["voltage2"])
    assert float(row[10]) == r["mutualExact"], (steps, row[10], r["mutualExact"])
    assert abs(float(row[6]) - float(row[5]) / (float(row[3]) * float(row[4]))) < 1e-15
PY
python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); assert b.count(b"\r\n") == b.count(b"\n") == 30' \
    "$dir/sweep.csv" || fail "CRLF line ends expected"
"$mutavi" --sweep --scale 30 | head -1 | grep -q 'X (cm)' || fail "--sweep as a table"

cat >"$dir/lab.mtv" <<'JSON'
{"format": "mutavi-journal", "version": 1, "rows": [
 {"x_cm": 4.29, "u1_V": 100, "omega_per_s": 314, "i1_A": 0.95, "u2_V": 2.8, "m_H": 0.0093865,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.0079952},
 {"x_cm": 5.45, "u1_V": 0, "omega_per_s": 314, "i1_A": 0, "u2_V": 0, "m_H": null,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.0054023}]}
JSON
"$mutavi" --journal-csv "$dir/lab.csv" "$dir/lab.mtv" || fail "--journal-csv exited $?"
python3 - "$dir/lab.csv" <<'PY' || fail "journal CSV: $(cat "$dir/lab.csv")"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
assert len(rows) == 3 and len(rows[0]) == 11, rows
assert rows[1] == ["1", "4.29", "100", "314", "0.95", "2.8", "0.0093865", "4", "670", "20", "0.0079952"], rows[1]
assert rows[2][0] == "2" and rows[2][6] == "", rows[2]
PY
: >"$dir/empty.mtv"
"$mutavi" --journal-csv "$dir/empty.csv" "$dir/empty.mtv" || fail "an empty journal"
[ "$(wc -l <"$dir/empty.csv")" = 1 ] || fail "an empty journal gives the header alone"

printf '\x89PNG\r\n\x1a\n' >"$dir/picture.png"
echo old >"$dir/out.csv"
"$mutavi" --journal-csv "$dir/out.csv" "$dir/picture.png" 2>"$dir/err"; status=$?
[ $status = 1 ] || fail "a picture: status $status"
[ "$(wc -l <"$dir/err")" = 1 ] && grep -q "picture.png: not a Mutavi journal" "$dir/err" || fail "$(cat "$dir/err")"
[ "$(cat "$dir/out.csv")" = old ] || fail "a refused journal leaves OUT as it was"

for bad in "--sweep --steps 3" "--sweep --json" "--journal-csv $dir/x.csv" "--journal-csv $dir/x.csv $dir/lab.mtv --voltage 10" \
           "--sweep --report" "--csv --report" "--sweep $dir/lab.mtv"; do
    # shellcheck disable=SC2086
    "$mutavi" $bad 2>"$dir/err"; status=$?
    [ $status = 2 ] || fail "$bad: status $status"
    [ "$(wc -l <"$dir/err")" = 1 ] || fail "$bad: one line expected: $(cat "$dir/err")"
done
echo ok
