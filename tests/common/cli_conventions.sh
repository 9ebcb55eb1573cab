#!/usr/bin/env bash
# The command lines of both programs in step, each run as the real executable:
# - the manual pages (English and Russian, written at build time) say every option of --help in that
#   language with its words, and the version that --version prints;
# - --version answers "Program VERSION" with status 0;
# - without XDG_RUNTIME_DIR a headless picture says nothing on standard error, and a failure says one line.
set -u
quellor=$1 mutavi=$2 build=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$dir XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=offscreen

# The running text of a manual page or of a help: roff requests and font escapes dropped, the roff
# spellings of the minus and the dash as the characters, all white space one space.
page_text() { zcat "$1" | grep -v '^\.' | sed -e 's/\\f[BIRP]//g' -e 's/\\[,/]//g' -e 's/\\-/-/g' -e 's/\\(em/—/g' | tr -s ' \n\t' '   '; }
help_text() { tr -s ' \n\t' '   '; }

# help_entries: one line per option or argument of a --help: its names, a tab, its description.
help_entries() {
    awk '/^  [^ ]/ { if (entry != "") print entry; entry = $0; next }
         /^   / { entry = entry " " $0; next }
         { if (entry != "") print entry; entry = "" }
         END { if (entry != "") print entry }' |
        sed -E 's/^ +((-[^ ,]+|FILE)(, -[^ ]+)?( <[^>]+>)?) {2,}/\1\t/'
}

for entry in quellor:Quellor:"$quellor" mutavi:Mutavi:"$mutavi"; do
    IFS=: read -r program name binary <<<"$entry"
    version=$("$binary" --version) || fail "$program --version: status $?"
    [[ "$version" =~ ^$name\ [0-9]+(\.[0-9]+)+$ ]] || fail "$program --version: '$version'"
    for language in en ru; do
        page=$build/$program/man/$program.1.gz
        headings='^\.SH (NAME|SYNOPSIS|DESCRIPTION|OPTIONS)$'
        if [ $language = ru ]; then
            page=$build/$program/man/ru/$program.1.gz
            headings='^\.SH (ИМЯ|ОБЗОР|ОПИСАНИЕ|ПАРАМЕТРЫ)$'
        fi
        [ -s "$page" ] || fail "no $page"
        zcat "$page" | grep -q "^\.TH ${program^^} \"1\" \"[^\"]*\" \"$version\"" || fail "$page: not of '$version'"
        [ "$(zcat "$page" | grep -cE "$headings")" -eq 4 ] || fail "$page: the sections are not named in '$language'"
        text=$(page_text "$page")
        "$binary" --lang=$language --help >"$dir/help" || fail "$program --lang=$language --help"
        entries=0
        while IFS=$'\t' read -r names description; do
            entries=$((entries + 1))
            for option in $(grep -oE -- '-[-a-zA-Z0-9]+|FILE' <<<"$names"); do
                [[ "$text" == *"$option"* ]] || fail "$page lacks $option"
            done
            description=$(help_text <<<"$description" | sed 's/^ //; s/ $//')
            [[ "$text" == *"$description"* ]] || fail "$page ($program $names) lacks '$description'"
        done < <(help_entries <"$dir/help")
        [ "$entries" -ge 12 ] || fail "$program --lang=$language --help: only $entries entries read"
        [ $language = en ] || grep -q 'Показать сведения о версии\|Параметры' "$dir/help" || fail "$program --help is not Russian"
    done
done

# Headless pictures without a runtime folder: quiet, and a failure is one line.
quiet() { # WHAT STATUS COMMAND...: the command ends with STATUS and writes at most one line on stderr
    local what=$1 want=$2 status=0
    shift 2
    env -u XDG_RUNTIME_DIR TMPDIR="$dir/tmp" "$@" >/dev/null 2>"$dir/err" || status=$?
    [ "$status" -eq "$want" ] || fail "$what: status $status: $(cat "$dir/err")"
    [ "$(wc -l <"$dir/err")" -le "$((want == 0 ? 0 : 1))" ] || fail "$what said: $(cat "$dir/err")"
    [ "$want" -eq 0 ] || [ -s "$dir/err" ] || fail "$what failed without a word"
}
mkdir "$dir/tmp"
quiet "quellor --render" 0 "$quellor" --render work --size 200x150 -o "$dir/q.png"
quiet "quellor --pdf" 0 "$quellor" --pdf "$dir/q.pdf"
quiet "mutavi --render" 0 "$mutavi" --render bench --size 200x150 -o "$dir/m.png"
quiet "quellor --render into no folder" 1 "$quellor" --render work --size 200x150 -o "$dir/none/q.png"
quiet "mutavi --render into no folder" 1 "$mutavi" --render bench --size 200x150 -o "$dir/none/m.png"
[ -z "$(ls -A "$dir/tmp")" ] || fail "left in the temporary folder: $(ls -A "$dir/tmp")"
echo OK
