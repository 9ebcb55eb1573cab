#!/usr/bin/env bash
# The exact model on quellor's headless command line: reports and pictures name it, other uses refuse it.
set -u
quellor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$quellor" --report --exact >"$dir/exact.txt" || fail "--report --exact exited $?"
[ "$(head -n 1 "$dir/exact.txt")" = "Модель поля: точная" ] || fail "first line: $(head -n 1 "$dir/exact.txt")"
grep -q "Силовые линии точной модели от проводов 1, 2, 3: 8 8 0" "$dir/exact.txt" || fail "no exact field-line counts"
"$quellor" --report >"$dir/course.txt" || fail "--report exited $?"
grep -q "Модель" "$dir/course.txt" && fail "the course's report names a model"

for model in course exact; do
    flag=$([ $model = exact ] && echo --exact)
    json=$("$quellor" --report --json $flag) || fail "--report --json $flag exited $?"
    python3 - "$json" "$model" <<'PY' || fail "JSON report of the $model model"
import json, sys
d = json.loads(sys.argv[1])
assert d["model"] == sys.argv[2], d["model"]
assert ("exactFieldLines" in d) == (sys.argv[2] == "exact")
if sys.argv[2] == "exact":
    assert d["exactFieldLines"] == [8, 8, 0], d["exactFieldLines"]
PY
done

"$quellor" --render equipotentials --size 800x600 -o "$dir/course.png" || fail "course render exited $?"
"$quellor" --render equipotentials --size 800x600 --exact -o "$dir/exact.png" || fail "exact render exited $?"
"$quellor" --render equipotentials --size 800x600 --exact -o "$dir/again.png" || fail "second exact render"
cmp -s "$dir/course.png" "$dir/exact.png" && fail "the exact picture is the course's"
cmp -s "$dir/exact.png" "$dir/again.png" || fail "two exact renders differ"

"$quellor" --save "$dir/a.qlr" || fail "--save exited $?"
"$quellor" --csv "$dir/exact.csv" --exact "$dir/a.qlr" || fail "--csv --exact exited $?"
[ "$(head -n 1 "$dir/exact.csv" | tr -d '\r')" = "n,x_m,y_m,potential_V,model" ] || fail "exact marks header"
"$quellor" --csv "$dir/course.csv" "$dir/a.qlr" || fail "--csv exited $?"
[ "$(head -n 1 "$dir/course.csv" | tr -d '\r')" = "n,x_m,y_m,potential_V,model" ] || fail "course marks header"

"$quellor" --save "$dir/a.qlr" --exact 2>"$dir/err"; status=$?
[ $status = 2 ] || fail "--save --exact: status $status"
[ "$(wc -l <"$dir/err")" = 1 ] && grep -q -- "--exact" "$dir/err" || fail "--save --exact: $(cat "$dir/err")"
echo ok
