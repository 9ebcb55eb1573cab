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

# --journal-pdf: the student, the group and the date on the first page, the table as the bench shows
# it (two decimals, M in mH to four figures), continued on the next page under its head, the plot below.
# Two sets: the bench's first (R = 4 cm, U1 = 100 V) and R = 6 cm, U1 = 200 V, ω = 628, the 30 cm scale.
"$mutavi" --sweep --csv --voltage 100 >"$dir/a.csv" || fail "--sweep a"
"$mutavi" --sweep --csv --voltage 200 --omega 628 --radius 6 --scale 30 >"$dir/b.csv" || fail "--sweep b"
python3 - "$dir" <<'PY' || fail "the journal of two sets"
import csv, json, sys
d = sys.argv[1]
rows = []
for name in ("a.csv", "b.csv"):
    for r in list(csv.reader(open(f"{d}/{name}", newline="", encoding="utf-8")))[1:]:
        v = [float(x) if x else None for x in r]
        rows.append({"x_cm": v[1], "u1_V": v[2], "omega_per_s": v[3], "i1_A": v[4], "u2_V": v[5], "m_H": v[6],
                     "radius_cm": v[7], "turns": v[8], "scale_cm": v[9], "m_exact_H": v[10]})
json.dump({"format": "mutavi-journal", "version": 1, "rows": rows}, open(f"{d}/two.mtv", "w"))
PY
before=$(date +%F)
"$mutavi" --journal-pdf "$dir/two.pdf" "$dir/two.mtv" --student "Иванова Мария" --group "ЭЭ-21" ||
    fail "--journal-pdf exited $?"
after=$(date +%F)
pdfinfo "$dir/two.pdf" | grep -q "^Page size: *595.* x 841.* pts\|^Page size: *595.* x 842 pts" || fail "not A4"
pages=$(pdfinfo "$dir/two.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 2 ] || fail "58 rows and the plot on $pages pages"
pdftotext -layout -f 1 -l 1 "$dir/two.pdf" "$dir/p1.txt"
grep -q "Student: Иванова Мария" "$dir/p1.txt" || fail "no student"
grep -q "Group: ЭЭ-21" "$dir/p1.txt" || fail "no group"
grep -q "Date: $before\|Date: $after" "$dir/p1.txt" || fail "no date"
pdftotext -layout "$dir/two.pdf" "$dir/two.txt"
python3 - "$dir" <<'PY' || fail "the journal's numbers on paper"
import csv, math, re, sys
d = sys.argv[1]
text = open(f"{d}/two.txt", encoding="utf-8").read()
pages = text.split("\f")
want = []
for name in ("a.csv", "b.csv"):
    want += list(csv.reader(open(f"{d}/{name}", newline="", encoding="utf-8")))[1:]

def four(v):  # four significant figures as fixed-point text
    v = float(v) * 1000
    digits = max(0, 3 - math.floor(math.log10(abs(v))))
    if digits and round(abs(v) * 10 ** digits) >= 10 ** 4:
        digits -= 1
    return f"{v:.{digits}f}"

lines = {}
for p, page in enumerate(pages):
    for line in page.splitlines():
        cells = line.split()
        if len(cells) == 12 and cells[0].isdigit():
            lines[int(cells[0])] = (p, cells)
assert len(lines) == len(want), (len(lines), len(want))
for i, r in enumerate(want, 1):
    p, cells = lines[i]
    shown = [str(i), f"{float(r[1]):.2f}", f"{float(r[2]):.2f}", f"{float(r[3]):.0f}", f"{float(r[4]):.2f}",
             f"{float(r[5]):.2f}", four(r[6]) if r[6] else "", f"{float(r[7]):.0f}", f"{float(r[8]):.0f}",
             f"{float(r[9]):.0f}", four(r[10]), "course"]
    assert cells == shown, (i, cells, shown)
# Every page with rows has the table's head; the plot is on the last page.
for p in {p for p, _ in lines.values()}:
    assert re.search(r"№\s+X \(cm\)\s+U1 \(V\)", pages[p]), p
assert "X, distance between the coil centres (cm)" in pages[len(pages) - 2], "no plot on the last page"
assert text.count("Student:") == 1
PY
# A short journal: the plot below the table on its single page; the options go with --journal-pdf only.
"$mutavi" --journal-pdf "$dir/lab.pdf" "$dir/lab.mtv" || fail "--journal-pdf of two rows"
[ "$(pdfinfo "$dir/lab.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "two rows and the plot not on one page"
pdftotext -layout "$dir/lab.pdf" - | grep -q "Student: ______" || fail "no rule for the student's name"
"$mutavi" --journal-csv "$dir/x.csv" "$dir/lab.mtv" --student A 2>/dev/null && fail "--student with --journal-csv"
"$mutavi" --journal-pdf "$dir/x.pdf" 2>/dev/null && fail "--journal-pdf without a FILE"
"$mutavi" --journal-pdf "$dir/x.pdf" "$dir/picture.png" 2>/dev/null && fail "--journal-pdf of a picture"
[ -e "$dir/x.pdf" ] && fail "a refused journal wrote a PDF"
echo "ok"
