#!/usr/bin/env bash
# The workbooks (.xlsx) of both programs read back by openpyxl: sheets, headings, number formats and
# every value against the programs' CSV and JSON; the same numbers in a locale of decimal commas;
# refused and failed writes that leave the old file and say so in one line.
set -u
quellor=$1
mutavi=$2
study=$3
common=$(dirname "$0")
check() { /usr/bin/python3 "$common/workbook_check.py" "$@"; }
# shellcheck source=cli_outputs.sh
. "$common/cli_outputs.sh"
in_own_namespace "$0" "$@"
scratch_folder

# Quellor: the tables of a study with three marks, in both languages.
"$quellor" --report --json "$study" >"$dir/report.json" || fail "--report --json"
"$quellor" --csv "$dir/marks.csv" "$study" || fail "--csv"
for lang in C en; do
    expect 0 "--xlsx --lang $lang" "$quellor" --lang $lang --xlsx "$dir/tables-$lang.xlsx" "$study"
    check quellor-tables "$dir/tables-$lang.xlsx" "$dir/report.json" "$dir/marks.csv" $lang ||
        fail "the tables in $lang"
done

# A class's grades, a study that cannot be read among them (its row gives the reason, status 1).
"$quellor" --grades --csv "$study" "$dir/missing.qlr" >"$dir/grades.csv"
"$quellor" --grades --xlsx "$dir/grades.xlsx" "$study" "$dir/missing.qlr"
status=$?
[ $status = 1 ] || fail "--grades --xlsx with a missing study: status $status"
check quellor-grades "$dir/grades.xlsx" "$dir/grades.csv" || fail "the grades"

# Mutavi: a journal of two series (U1 100 V and 150 V), the first taken up again in row 4.
cat >"$dir/lab.mtv" <<'JSON'
{"format": "mutavi-journal", "version": 1, "rows": [
 {"x_cm": 4.29, "u1_V": 100, "omega_per_s": 314, "i1_A": 0.95, "u2_V": 2.8, "m_H": 0.009386526124036208,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.007995213333333333},
 {"x_cm": 5.45, "u1_V": 100, "omega_per_s": 314, "i1_A": 0.95, "u2_V": 0, "m_H": 0,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.0054023},
 {"x_cm": 5.45, "u1_V": 150, "omega_per_s": 314, "i1_A": 0, "u2_V": 0, "m_H": null,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.0054023},
 {"x_cm": 7.5, "u1_V": 100, "omega_per_s": 314, "i1_A": 0.95, "u2_V": 1.25, "m_H": 0.004190412,
  "radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.00351}]}
JSON
"$mutavi" --journal-csv "$dir/lab.csv" "$dir/lab.mtv" || fail "--journal-csv"
expect 0 "--journal-xlsx" "$mutavi" --journal-xlsx "$dir/lab.xlsx" "$dir/lab.mtv"
check journal "$dir/lab.xlsx" "$dir/lab.csv" 3 "All rows" "Series 1" "Series 2" 1,2,4 3 || fail "the journal"
expect 0 "--journal-xlsx --lang ru" "$mutavi" --lang ru --journal-xlsx "$dir/lab-ru.xlsx" "$dir/lab.mtv"
LANG=C "$mutavi" --lang ru --journal-csv "$dir/lab-ru.csv" "$dir/lab.mtv" || fail "--journal-csv --lang ru"
python3 - "$dir/lab-ru.csv" "$dir/lab.csv" <<'PY' || fail "the CSV's headings stay as they are"
import sys
assert open(sys.argv[1], encoding="utf-8").read() == open(sys.argv[2], encoding="utf-8").read()
PY
/usr/bin/python3 - "$dir/lab-ru.xlsx" <<'PY' || fail "the journal in Russian"
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
assert wb.sheetnames == ["Все строки", "Серия 1", "Серия 2"], wb.sheetnames
assert wb.worksheets[0]["B1"].value == "X (см)", wb.worksheets[0]["B1"].value
PY
"$mutavi" --sweep --csv --voltage 100 >"$dir/sweep.csv" || fail "--sweep --csv"
expect 0 "--sweep --xlsx" "$mutavi" --sweep --xlsx "$dir/sweep.xlsx" --voltage 100
check journal "$dir/sweep.xlsx" "$dir/sweep.csv" 2 "All rows" "Series 1" "$(seq -s, 1 29)" || fail "the sweep"

# The same numbers where the locale writes a decimal comma (the library prints with the C library).
if localedef -i ru_RU -f UTF-8 "$dir/locales/ru_RU.UTF-8" 2>/dev/null ||
    { mkdir -p "$dir/locales" && localedef -i ru_RU -f UTF-8 "$dir/locales/ru_RU.UTF-8"; }; then
    LOCPATH=$dir/locales LC_ALL=ru_RU.UTF-8 "$quellor" --lang C --xlsx "$dir/tables-comma.xlsx" "$study" ||
        fail "--xlsx in a locale of decimal commas"
    LOCPATH=$dir/locales LC_ALL=ru_RU.UTF-8 "$mutavi" --journal-xlsx "$dir/lab-comma.xlsx" "$dir/lab.mtv" ||
        fail "--journal-xlsx in a locale of decimal commas"
    LOCPATH=$dir/locales LC_ALL=ru_RU.UTF-8 /usr/bin/python3 -c \
        'import locale, sys; locale.setlocale(locale.LC_ALL, ""); assert locale.localeconv()["decimal_point"] == ","' ||
        fail "the locale built has no decimal comma"
    check same "$dir/tables-comma.xlsx" "$dir/tables-C.xlsx" || fail "the tables in a locale of decimal commas"
    check same "$dir/lab-comma.xlsx" "$dir/lab-ru.xlsx" || fail "the journal in a locale of decimal commas"
else
    fail "localedef cannot build ru_RU.UTF-8 (the locales package)"
fi

# Refused writes: the old file stays, one line says why.
echo old >"$dir/old.xlsx"
cp "$dir/old.xlsx" "$dir/old.copy"
chmod a-w "$dir/old.xlsx"
expect 1 "a write-protected workbook" "$quellor" --xlsx "$dir/old.xlsx" "$study"
grep -q "write-protected" "$dir/err" || fail "the reason: $(cat "$dir/err")"
unchanged "$dir/old.xlsx" "$dir/old.copy" "a write-protected workbook"
chmod u+w "$dir/old.xlsx"
printf '\x89PNG\r\n\x1a\n' >"$dir/picture.png"
expect 1 "a study that is no study" "$quellor" --xlsx "$dir/old.xlsx" "$dir/picture.png"
unchanged "$dir/old.xlsx" "$dir/old.copy" "a study that is no study"
expect 1 "a journal that is no journal" "$mutavi" --journal-xlsx "$dir/old.xlsx" "$dir/picture.png"
unchanged "$dir/old.xlsx" "$dir/old.copy" "a journal that is no journal"
mkdir "$dir/folder.xlsx"
expect 1 "a folder" "$mutavi" --sweep --xlsx "$dir/folder.xlsx"
grep -q "not a regular file" "$dir/err" || fail "the reason: $(cat "$dir/err")"
if small_disk "$dir/disk" 256; then
    "$quellor" --xlsx "$dir/disk/old.xlsx" "$study" || fail "a workbook on the small disk"
    cp "$dir/disk/old.xlsx" "$dir/old.copy"
    fill_disk "$dir/disk"
    truncate -s -8192 "$dir/disk/fill" # two pages left: the workbook of 13 KiB is cut
    for program in quellor mutavi; do
        if [ $program = quellor ]; then
            expect 1 "quellor on a nearly full disk" "$quellor" --xlsx "$dir/disk/old.xlsx" "$study"
        else
            expect 1 "mutavi on a nearly full disk" "$mutavi" --sweep --xlsx "$dir/disk/old.xlsx"
        fi
        grep -q "No space left" "$dir/err" || fail "$program: the reason is named: $(cat "$dir/err")"
        unchanged "$dir/disk/old.xlsx" "$dir/old.copy" "$program on a nearly full disk"
    done
else
    echo "no tmpfs can be mounted here: the full-disk cases are left out"
fi

for bad in "--xlsx" "--sweep --csv --xlsx $dir/x.xlsx" "--report --xlsx $dir/x.xlsx" "--journal-xlsx $dir/x.xlsx"; do
    # shellcheck disable=SC2086
    expect 2 "mutavi $bad" "$mutavi" $bad
done
for bad in "--xlsx $dir/x.xlsx --csv $dir/x.csv" "--grades --csv --xlsx $dir/x.xlsx $study" "--pdf $dir/x.pdf --xlsx $dir/x.xlsx"; do
    # shellcheck disable=SC2086
    expect 2 "quellor $bad" "$quellor" $bad
done
echo ok
