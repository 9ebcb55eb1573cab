#!/usr/bin/env bash
# The headless report and save of the quellor program: output, files and exit statuses.
set -u
quellor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$quellor" --report) || fail "--report exited $?"
grep -q 'Энергия Поля  (Дж/м) 6.3455' <<<"$out" || fail "text report lacks the energy: $out"

json=$("$quellor" --report --json) || fail "--report --json exited $?"
python3 - "$json" <<'PY' || fail "JSON report"
import json, sys
d = json.loads(sys.argv[1])
assert len(d["alpha"]) == 3 and len(d["alpha"][0]) == 3
assert len(d["potentialLevel"]) == 8 and len(d["answerOk"]) == 9 and len(d["tau"]) == 3
assert abs(d["energy"] - 6.3455e-5) < 1e-8, d["energy"]
assert d["marks"] == []
PY

"$quellor" --save "$dir/a.qlr" || fail "--save exited $?"
[ "$(stat -c %s "$dir/a.qlr")" = 128 ] || fail "saved size"
"$quellor" --save "$dir/b.qlr" "$dir/a.qlr" || fail "--save of a loaded study"
cmp -s "$dir/a.qlr" "$dir/b.qlr" || fail "reloaded study differs"

: > "$dir/empty.qlr"
"$quellor" --report "$dir/empty.qlr" 2>"$dir/err"; status=$?
[ $status = 1 ] || fail "empty file: status $status"
grep -q "empty.qlr" "$dir/err" || fail "message names the file"
[ "$(wc -l < "$dir/err")" = 1 ] || fail "one line of error"

"$quellor" --save "$dir/missing/x.qlr" 2>/dev/null; [ $? = 1 ] || fail "unwritable target"
for format in "" --json; do
    [ -c /dev/full ] || break
    "$quellor" --report $format >/dev/full 2>"$dir/err"; status=$?
    [ $status = 1 ] || fail "report $format to a full device: status $status"
    [ "$(wc -l < "$dir/err")" = 1 ] || fail "report $format to a full device: $(cat "$dir/err")"
done
"$quellor" --report --no-such-option 2>/dev/null; [ $? = 2 ] || fail "usage error"
echo "cli report: ok"
