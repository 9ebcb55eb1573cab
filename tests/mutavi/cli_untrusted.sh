#!/usr/bin/env bash
# Crafted journals against the real mutavi: values the bench cannot show, corners of the format, files
# that are no regular file or too long, each refused in one line naming the row and the field (status
# 1, nothing written); a render's output of a kind it does not write; exports without a Qt warning.
set -u
mutavi=$1
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
scratch_folder

row='"x_cm": 4.29, "u1_V": 100, "omega_per_s": 314, "i1_A": 0.95, "u2_V": 2.8, "m_H": 0.0093865, '
row+='"radius_cm": 4, "turns": 670, "scale_cm": 20, "m_exact_H": 0.0079952'
journal() { # ROWS...: a journal file of those rows' fields
    local rows=() r
    for r in "$@"; do rows+=("{$r}"); done
    local IFS=,
    printf '{"format": "mutavi-journal", "version": 1, "rows": [%s]}' "${rows[*]}"
}
journal "$row" >"$dir/good.mtv"
expect 0 "a journal as the bench writes it" "$mutavi" --journal-csv "$dir/good.csv" "$dir/good.mtv"

# CASE|BYTES|WHAT stderr must hold
while IFS='|' read -r name bytes reason; do
    printf '%b' "$bytes" >"$dir/$name.mtv"
    expect 1 "$name" "$mutavi" --journal-csv "$dir/$name.csv" "$dir/$name.mtv"
    grep -qF -- "$reason" "$dir/err" || fail "$name: $(cat "$dir/err")"
    [ -e "$dir/$name.csv" ] && fail "$name: a table was written"
done <<EOF_CASES
huge-m|$(journal "${row/0.0093865/1e306}")|row 1: m_H is 1e+306
far-x|$(journal "$row" "${row/4.29/1e308}")|row 2: x_cm is 1e+308
near-x|$(journal "${row/4.29/-1e308}")|row 1: x_cm is -1e+308
no-u1|$(journal "${row/\"u1_V\": 100/\"u1_V\": 250}")|row 1: u1_V is 250
version|{"format": "mutavi-journal", "version": 18446744073709551615, "rows": []}|version 18446744073709551615,
nul|$(journal "$row")\\0garbage|a NUL byte
trailing|$(journal "$row") {}|no JSON text
unknown|$(journal "$row, \"colour\": 1")|row 1: unknown field "colour"
EOF_CASES

# Files that are no journal file: a FIFO (reading would wait for a writer), an endless device, a
# sparse file far beyond the limit, brackets nested 10 MB deep.
mkfifo "$dir/fifo.mtv"
ln -s /dev/zero "$dir/zero.mtv"
truncate -s 300M "$dir/large.mtv"
head -c 10000000 /dev/zero | tr '\0' '[' >"$dir/brackets.mtv"
for name in fifo zero large brackets; do
    expect 1 "$name" "$mutavi" --journal-csv "$dir/$name.csv" "$dir/$name.mtv"
    grep -qE "not a regular file|longer than [0-9]+ bytes" "$dir/err" || fail "$name: $(cat "$dir/err")"
done

# A render writes PNG only; every export without a Qt warning (a warning aborts).
expect 2 "--render to a.svg" "$mutavi" --render bench --size 300x200 -o "$dir/a.svg"
[ -e "$dir/a.svg" ] && fail "a.svg was written"
for what in bench photo scheme formulas; do
    QT_FATAL_WARNINGS=1 "$mutavi" --render $what --size 300x200 -o "$dir/$what.png" 2>"$dir/err" ||
        fail "--render $what: $(cat "$dir/err")"
    [ -s "$dir/err" ] && fail "--render $what: $(cat "$dir/err")"
done
QT_FATAL_WARNINGS=1 "$mutavi" --journal-csv "$dir/q.csv" "$dir/good.mtv" 2>"$dir/err" && [ ! -s "$dir/err" ] ||
    fail "--journal-csv: $(cat "$dir/err")"
echo "cli untrusted: ok"
