#!/usr/bin/env bash
# The lab report, the marks and the grades out of the quellor program: --pdf read back with the PDF
# tools, --csv read back to the marks, vector renders, --grades over a class with a file that cannot be
# read, and failed writes that leave an old file as it was.
set -u
quellor=$1
data=$(dirname "$0")/data
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
scratch_folder
study=$data/study.qlr

# The report of the distinct-value study: A4 pages, no raster image, and every number of the tables as
# the dialogs and the panel show it.
expect 0 "--pdf" "$quellor" --pdf "$dir/report.pdf" "$study"
expect 0 "--report --json" "$quellor" --report --json "$study"
cp "$dir/out" "$dir/study.json"
pages=$(pdfinfo "$dir/report.pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -ge 3 ] || fail "report pages: $pages"
pdfinfo -f 1 -l "$pages" "$dir/report.pdf" | grep '^Page.*size:' >"$dir/sizes"
[ "$(grep -c '595.* x 841.* pts\|595.* x 842 pts' "$dir/sizes")" = "$pages" ] || fail "not all pages A4: $(cat "$dir/sizes")"
[ "$(pdfimages -list "$dir/report.pdf" | tail -n +3 | wc -l)" = 0 ] || fail "the report holds raster images"
pdftotext -layout "$dir/report.pdf" "$dir/report.txt" || fail "pdftotext"
python3 - "$dir/study.json" "$dir/report.txt" <<'PY' || fail "report text"
import json, re, sys
from decimal import Decimal, ROUND_HALF_UP

d = json.load(open(sys.argv[1]))
text = open(sys.argv[2], encoding="utf-8").read()
missing = []

def found(shown, what):
    if not re.search(r"(?<![\d.e+-])" + re.escape(shown) + r"(?![\d])", text):
        missing.append(f"{what}: {shown}")

# The programs' printf formats round an exact tie away from zero ("%.6g" of 1410.125 is 1410.13).
def fixed(value, digits):
    return str(Decimal(value).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP))

def mantissa(value, digits):  # (digits after the point, exponent) of value rounded to digits + 1 figures
    d = Decimal(value)
    if d == 0:
        return Decimal(0).quantize(Decimal(1).scaleb(-digits)), 0
    exp = d.adjusted()
    m = d.scaleb(-exp).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    if abs(m) >= 10:
        exp += 1
        m = d.scaleb(-exp).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    return m, exp

def e(value, digits=3):
    m, exp = mantissa(value, digits)
    return f"{m}e{exp:+03d}"

def g(value, figures):
    m, exp = mantissa(value, figures - 1)
    if -4 <= exp < figures:
        text = fixed(value, figures - 1 - exp)
        return text.rstrip("0").rstrip(".") if "." in text else text
    digits = str(m).rstrip("0").rstrip(".") if "." in str(m) else str(m)
    return f"{digits}e{exp:+03d}"

def matrix(name, m):
    for i in range(3):
        for j in range(3):
            found(e(m[j][i]), f"{name}({j + 1},{i + 1})")

betta = d["betta"]
C = [[0.0] * 3 for _ in range(3)]
for i in range(3):
    C[i][i] = sum(betta[i])
    for j in range(3):
        if i != j:
            C[i][j] = -betta[min(i, j)][max(i, j)]
for name in ("alpha", "betta", "G"):
    matrix(name, d[name])
matrix("C", C)
for name in ("tau", "I"):
    for k, v in enumerate(d[name]):
        found(e(v), f"{name}({k + 1})")
found(g(d["energy"], 15), "energy")
found(g(d["lossPower"], 15), "loss power")
found(g(d["pointPotential"], 6), "point potential")
for k in range(3):
    found(g(d["wire"][k]["x"], 6), f"wire {k + 1} x")
    found(g(d["wire"][k]["y"], 6), f"wire {k + 1} y")
    found(g(d["wirePotential"][k], 6), f"wire {k + 1} potential")
for key in ("wireRadius", "pointX", "pointY", "xMin", "xMax", "yMin", "yMax"):
    found(g(d[key], 6), key)
grade = lambda ok: "не принято" if ok != 1 else "принято"
rows = [(f"Потенциал Линии {i + 1}", d["potentialLevel"][i], d["enteredLevel"][i], d["answerOk"][i + 1])
        for i in range(8)]
rows += [("Максимальный Потенциал", d["potentialMax"], d["enteredMax"], d["answerOk"][0]),
         ("Минимальный Потенциал", d["potentialMin"], d["enteredMin"], d["answerOk"][0])]
for label, computed, entered, ok in rows:
    line = next((l for l in text.splitlines() if l.strip().startswith(label)), None)
    cells = re.split(r"\s{2,}", line[len(label):].strip()) if line else []
    # The deviation in volts to the two decimals the legend shows an entry with, and in per cent of the
    # computed value.
    off = fixed(entered - computed, 2)
    want = [g(computed, 6), g(entered, 6), "0.00" if off == "-0.00" else off,
            f"{abs(entered - computed) / abs(computed) * 100:.0f}", grade(ok)]
    if cells != want:
        missing.append(f"{label}: {cells} instead of {want}")
marks = [l.split() for l in text.splitlines() if re.match(r"^\s*\d+\s+-?\d+\.\d\d\s+-?\d+\.\d\d\s+-?\d+\.\d\s*$", l)]
want = [[str(i + 1), fixed(x, 2), fixed(y, 2), fixed(p, 1)] for i, (x, y, p) in enumerate(d["marks"])]
if marks != want:
    missing.append(f"marks {marks} instead of {want}")
if len(d["marks"]) != 3:
    missing.append("the fixture has three marks")
if missing:
    sys.exit("\n".join(missing))
PY

# The report names its model on its first page. With --exact the exact model's pages follow the
# course's: its page of potentials (the marks' exact ones beside the course's) and its pictures, each
# labelled; the course's pages, grading included, stay as they are.
pdftotext -f 1 -l 1 "$dir/report.pdf" - | grep -q "Модель поля: модель курса\." || fail "no model line on page 1"
grep -q "Точная модель" "$dir/report.txt" && fail "the course's report has exact pages"
# The study with a mark inside wire 1 and one in the ground, where the two models differ.
python3 - "$dir/marks.qlr" <<'PY' || fail "marks study"
import struct, sys
data = struct.pack("<6f", 2, 4, 8, 4, 8000, 4000) + struct.pack("<4f", 0, 10, -3, 10) + struct.pack("<10f", *[0] * 10)
data += struct.pack("<i", 3) + struct.pack("<8f", 0, 0, 2.005, 4, 5, -1, 3, 6) + struct.pack("<3d", 2500, -2500, 0)
data += struct.pack("<3f", 0.02, 5, 5)
open(sys.argv[1], "wb").write(data)
PY
expect 0 "--pdf of the marks study" "$quellor" --pdf "$dir/report.pdf" "$dir/marks.qlr"
expect 0 "--report --json" "$quellor" --report --json "$dir/marks.qlr"
cp "$dir/out" "$dir/marks.json"
pages=$(pdfinfo "$dir/report.pdf" | awk '/^Pages:/ {print $2}')
expect 0 "--pdf --exact" "$quellor" --pdf "$dir/exact.pdf" --exact "$dir/marks.qlr"
expect 0 "--report --json --exact" "$quellor" --report --json --exact "$dir/marks.qlr"
cp "$dir/out" "$dir/exact.json"
exactPages=$(pdfinfo "$dir/exact.pdf" | awk '/^Pages:/ {print $2}')
pdftotext -f 1 -l 1 "$dir/exact.pdf" - | tr '\n' ' ' | grep -q "Модель поля: модель курса, затем точная модель" ||
    fail "no exact model line on page 1"
for p in $(seq 2 "$pages"); do
    cmp -s <(pdftotext -f "$p" -l "$p" "$dir/report.pdf" -) <(pdftotext -f "$p" -l "$p" "$dir/exact.pdf" -) ||
        fail "page $p of the course's report changed with --exact"
done
pdftotext -layout -f $((pages + 1)) -l "$exactPages" "$dir/exact.pdf" "$dir/exact.txt" || fail "pdftotext exact"
python3 - "$dir/marks.json" "$dir/exact.json" "$dir/exact.txt" $((exactPages - pages)) <<'PY' ||
import json, re, sys
from decimal import Decimal, ROUND_HALF_UP
course, exact = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
text, extra = open(sys.argv[3], encoding="utf-8").read(), int(sys.argv[4])
fixed = lambda v, n: str(Decimal(v).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP))
assert text.lstrip().startswith("Точная модель"), text[:200]
rows = [l.split() for l in text.splitlines() if re.match(r"^\s*\d+(\s+-?\d+\.\d+){4}\s*$", l)]
want = [[str(i + 1), fixed(x, 2), fixed(y, 2), fixed(p, 1), fixed(e[2], 1)]
        for i, ((x, y, p), e) in enumerate(zip(course["marks"], exact["marks"]))]
assert rows == want, (rows, want)
# Inside wire 1 its own 2500 V, in the ground 0 V, where the course's formula reads otherwise.
assert [m[2] for m in exact["marks"]][:2] == [2500, 0] and abs(course["marks"][0][2] - 2500) > 100, exact["marks"]
titles = len(re.findall(r"Точная модель: ", text))
assert titles >= 1 and extra == 1 + (titles + 1) // 2, (titles, extra)
PY
    fail "exact pages"

# The student's name and group with the date on the first page, as given (in any script, of any length a
# line holds); without them a rule to fill in by hand. They go with --pdf only.
before=$(date +%F)
expect 0 "--pdf --student --group" "$quellor" --pdf "$dir/named.pdf" --student "Иванова-Петрова Мария-Луиза" \
    --group "ЭЭ-21 (Ü)" "$study"
after=$(date +%F)
pdftotext -layout -f 1 -l 1 "$dir/named.pdf" "$dir/page1.txt" || fail "pdftotext page 1"
grep -q "Студент: Иванова-Петрова Мария-Луиза" "$dir/page1.txt" || fail "no student on page 1"
grep -q "Группа: ЭЭ-21 (Ü)" "$dir/page1.txt" || fail "no group on page 1"
grep -q "Дата: $before\|Дата: $after" "$dir/page1.txt" || fail "no date on page 1"
[ "$(pdftotext "$dir/named.pdf" - | grep -c "Студент:")" = 1 ] || fail "the student on more than page 1"
pdftotext -f 1 -l 1 "$dir/report.pdf" - | grep -q "Студент: ______" || fail "no rule for the student's name"
expect 2 "--student without --pdf" "$quellor" --report --student "A" "$study"
expect 2 "--group without --pdf" "$quellor" --render work --size 300x200 -o "$dir/x.png" --group "G" "$study"

# Each table whole on its page, its heading with it; one longer than a page (399 marks) continues on each
# page with its head row.
python3 - "$dir/many.qlr" <<'PY' || fail "study of many marks"
import struct, sys
n = 399
data = struct.pack("<6f", 2, 4, 8, 4, 8000, 4000) + struct.pack("<4f", 0, 10, -3, 10) + struct.pack("<10f", *[0] * 10)
data += struct.pack("<i", n) + struct.pack("<2f", 0, 0)
data += b"".join(struct.pack("<2f", 1 + (i % 80) / 10, 1 + i / 50) for i in range(n))
data += struct.pack("<3d", 2500, -2500, 0) + struct.pack("<3f", 0.02, 5, 5)
open(sys.argv[1], "wb").write(data)
PY
expect 0 "--pdf of many marks" "$quellor" --pdf "$dir/many.pdf" "$dir/many.qlr"
for report in "$dir/named.pdf" "$dir/many.pdf"; do
    pages=$(pdfinfo "$report" | awk '/^Pages:/ {print $2}')
    for p in $(seq 1 "$pages"); do
        pdftotext -layout -f "$p" -l "$p" "$report" - | grep -v '^[[:space:]]*$' >"$dir/page.txt"
        case $(tail -n 1 "$dir/page.txt" | sed 's/^ *//') in
        "Трехпроводная линия" | "Рабочее поле" | "Параметры Поля и Линии" | "Потенциалы Линий (В)" | \
            "Отмеченные точки" | "Потенциальные Коэффициенты и Другие Параметры Линии")
            fail "page $p of $report ends with a heading: $(tail -n 1 "$dir/page.txt")" ;;
        esac
        if grep -qE '^\s*[0-9]+\s+-?[0-9]+\.[0-9]{2}\s+-?[0-9]+\.[0-9]{2}\s+-?[0-9]+\.[0-9]\s*$' "$dir/page.txt"; then
            grep -q "№ *X, м *Y, м *Потенциал, В" "$dir/page.txt" || fail "page $p of $report: marks without their head"
        fi
        if grep -q "^ *Проводимости" "$dir/page.txt"; then
            grep -q "Параметры Поля и Линии" "$dir/page.txt" || fail "page $p: G table without its heading"
        fi
    done
done
[ "$(pdftotext -layout "$dir/many.pdf" - | grep -cE '^\s*[0-9]+\s+-?[0-9]+\.[0-9]{2}\s')" -ge 399 ] ||
    fail "not every mark of 399 in the report"
[ "$(pdftotext -layout "$dir/many.pdf" - | grep -c "№ *X, м *Y, м *Потенциал, В")" -ge 2 ] ||
    fail "the marks' table did not continue with its head"

# The default study's report is made the same way.
expect 0 "--pdf of the default study" "$quellor" --pdf "$dir/default.pdf"
grep -q "Точки не отмечены" <(pdftotext "$dir/default.pdf" -) || fail "the default study has no marks"

# The marks to full precision, as a spreadsheet reads them.
expect 0 "--csv" "$quellor" --csv "$dir/marks.csv" "$study"
python3 - "$dir/marks.csv" "$dir/study.json" <<'PY' || fail "marks CSV"
import csv, json, struct, sys
raw = open(sys.argv[1], "rb").read()
assert raw.startswith(b"n,x_m,y_m,potential_V,model\r\n"), raw[:40]
assert raw.count(b"\r\n") == raw.count(b"\n"), "records end with CR LF"
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
marks = json.load(open(sys.argv[2]))["marks"]
f32 = lambda v: struct.unpack("<f", struct.pack("<f", float(v)))[0]
assert [r[0] for r in rows[1:]] == [str(i + 1) for i in range(len(marks))]
for row, mark in zip(rows[1:], marks):
    assert [f32(v) for v in row[1:4]] == [f32(v) for v in mark] and row[4] == "course", (row, mark)
assert len(rows) == 1 + len(marks) == 4
PY

# Pictures as vectors, at the size asked for.
for type in svg pdf; do
    expect 0 "--render to $type" "$quellor" --render equipotentials --size 640x480 -o "$dir/e.$type" "$study"
done
grep -q 'viewBox="0 0 640 480"' "$dir/e.svg" || fail "SVG size: $(head -c 300 "$dir/e.svg")"
pdfinfo "$dir/e.pdf" | grep -q '^Page size: *480 x 360 pts' || fail "PDF picture size: $(pdfinfo "$dir/e.pdf")"
[ "$(pdfimages -list "$dir/e.pdf" | tail -n +3 | wc -l)" = 0 ] || fail "the PDF picture is a raster image"
expect 2 "--scale with a vector render" "$quellor" --render work --size 640x480 --scale 2 -o "$dir/x.svg"

# A class: a study that entered every computed potential to two decimals, one whose line 4 is refused, and
# a file that cannot be read. Both studies are the fixture's line with their own entries (bytes 40 to 79:
# the maximum, the minimum, lines 1 to 8), so their computed potentials are the fixture's.
: >"$dir/empty.qlr"
python3 - "$study" "$dir/study.json" "$dir" <<'PY' || fail "the class's studies"
import json, struct, sys
raw = bytearray(open(sys.argv[1], "rb").read())
d = json.load(open(sys.argv[2]))
accepted = [round(v, 2) for v in [d["potentialMax"], d["potentialMin"]] + d["potentialLevel"]]
refused = accepted[:5] + [-500.0] + accepted[6:]  # line 4: off by 30 % of itself and 10 % of the range
for name, entries in (("accepted", accepted), ("refused", refused)):
    raw[40:80] = struct.pack("<10f", *entries)
    open(f"{sys.argv[3]}/{name}.qlr", "wb").write(raw)
PY
class=("$dir/accepted.qlr" "$dir/refused.qlr" "$dir/empty.qlr")
"$quellor" --grades "${class[@]}" >"$dir/grades" 2>"$dir/err"
[ $? = 1 ] || fail "--grades with an unreadable file: not status 1"
[ ! -s "$dir/err" ] || fail "--grades reasons belong in the rows: $(cat "$dir/err")"
"$quellor" --grades --csv "${class[@]}" >"$dir/grades.csv" 2>/dev/null
[ $? = 1 ] || fail "--grades --csv with an unreadable file: not status 1"
python3 - "$dir/grades" "$dir/grades.csv" "$dir/study.json" "${class[@]}" <<'PY' || fail "grades"
import csv, json, struct, sys
from decimal import Decimal, ROUND_HALF_EVEN
text, table, d, *files = sys.argv[1:]
d = json.load(open(d))
f32 = lambda v: struct.unpack("<f", struct.pack("<f", float(v)))[0]
names = ["max", "min"] + [f"line{i}" for i in range(1, 9)]
headings = ["file"]
for n, name in enumerate(names):
    headings += [f"{name}_entered_V", f"{name}_computed_V", f"{name}_deviation_pct"]
    if n >= 1:
        headings.append("ok_extremes" if n == 1 else f"ok_{name}")
headings += ["accepted_lines", "marks", "error"]
computed = [d["potentialMax"], d["potentialMin"]] + d["potentialLevel"]
# |entered − computed| / |computed| in whole per cent, a tie to even, in exact decimal arithmetic.
def percent(e, c):
    return str((abs(Decimal(e) - Decimal(c)) / abs(Decimal(c)) * 100).quantize(1, ROUND_HALF_EVEN))
def columns(n):  # entered, computed, deviation of quantity n
    c = 1 + 3 * n + (n >= 2) + max(0, n - 2)
    return c, c + 1, c + 2
lines = [l.split("\t") for l in open(text, encoding="utf-8").read().splitlines()]
rows = list(csv.reader(open(table, newline="", encoding="utf-8")))
for got in (lines, rows):
    assert got[0] == headings, got[0]
    assert len(got) == 5 and all(len(r) == 43 for r in got), [len(r) for r in got]
    assert [r[0] for r in got[1:4]] == files
    for row, refused in ((got[1], set()), (got[2], {"line4"})):
        for n, name in enumerate(names):
            e, c, p = columns(n)
            assert f32(row[c]) == f32(computed[n]), (name, row[c], computed[n])
            assert row[p] == percent(row[e], row[c]), (name, row[e], row[c], row[p])
            if n >= 1:
                assert row[p + 1] == ("0" if name in refused else "1"), (name, row[p + 1])
        assert row[40:] == [str(8 - len(refused)), "3", ""], row[40:]
    assert got[3][42] and all(v == "" for v in got[3][1:42]), got[3]
    # The summary: of the two studies read, how many accepted each; the unreadable one in no count.
    summary = got[4]
    assert summary[0] == "summary: accepted of 2 studies read (1 not read)", summary[0]
    for c, heading in enumerate(headings[1:], start=1):
        wanted = "1" if heading == "ok_line4" else "2" if heading.startswith("ok_") else ""
        assert summary[c] == wanted, (heading, summary[c])
    accepted = [round(v, 2) for v in computed]
    for row, entries in ((got[1], accepted), (got[2], accepted[:5] + [-500.0] + accepted[6:])):
        assert [f32(row[columns(n)[0]]) for n in range(10)] == [f32(v) for v in entries], row
PY
expect 2 "--grades without files" "$quellor" --grades
expect 2 "--grades with --pdf" "$quellor" --grades --pdf "$dir/x.pdf" "$study"
expect 2 "two studies for --pdf" "$quellor" --pdf "$dir/x.pdf" "$study" "$study"
expect 2 "--csv twice" "$quellor" --csv "$dir/a.csv" --csv "$dir/b.csv"
expect 1 "--pdf of an unreadable study" "$quellor" --pdf "$dir/x.pdf" "$dir/empty.qlr"
[ ! -e "$dir/x.pdf" ] || fail "a report of an unreadable study was written"

# A failed write says so in one line and leaves the old file as it was.
for output in report.pdf marks.csv e.svg; do
    cp "$dir/$output" "$dir/$output.copy"
    chmod a-w "$dir/$output"
done
if [ "$(id -u)" != 0 ]; then
    expect 1 "--pdf over a read-only file" "$quellor" --pdf "$dir/report.pdf" "$study"
    unchanged "$dir/report.pdf" "$dir/report.pdf.copy" "--pdf over a read-only file"
fi
mkdir "$dir/folder.pdf" "$dir/folder.csv" "$dir/folder.svg"
expect 1 "--pdf onto a folder" "$quellor" --pdf "$dir/folder.pdf" "$study"
expect 1 "--csv onto a folder" "$quellor" --csv "$dir/folder.csv" "$study"
expect 1 "--render onto a folder" "$quellor" --render work --size 64x48 -o "$dir/folder.svg" "$study"
expect 1 "--csv into a missing folder" "$quellor" --csv "$dir/missing/m.csv" "$study"
for output in report.pdf marks.csv e.svg; do
    unchanged "$dir/$output" "$dir/$output.copy" "$output"
done
echo "cli lab report: ok"
