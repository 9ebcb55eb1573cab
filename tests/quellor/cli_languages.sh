#!/usr/bin/env bash
# The language of quellor's texts, read out of the lab report and the panel: the desktop's locale
# chooses, the setting General/Language overrides it and --lang overrides both; C and any other locale
# keep the source texts.
set -u
quellor=$1
common=$(dirname "$0")/../common
# shellcheck source=../common/cli_outputs.sh
. "$common/cli_outputs.sh"
scratch_folder
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quellor.conf"

# The setting General/Language (QSettings writes the group General of an INI file as [%General]).
setting() { # LANGUAGE, or nothing for none
    rm -f "$settings"
    [ -z "${1:-}" ] && return 0
    mkdir -p "$(dirname "$settings")"
    printf '[%%General]\nLanguage=%s\n' "$1" >"$settings"
}

# report LOCALE WANTED [OPTIONS...]: the report under that locale is in language WANTED (ru or en).
report() {
    local locale=$1 want=$2
    shift 2
    local what="locale $locale, setting '$(cat "$settings" 2>/dev/null | tail -1)', options '$*'"
    expect 0 "$what" env LC_ALL="$locale" LANG="$locale" LANGUAGE= "$quellor" --pdf "$dir/r.pdf" "$@"
    pdftotext "$dir/r.pdf" "$dir/r.txt" || fail "$what: pdftotext"
    local title
    title=$([ "$want" = en ] && echo "Lab report: Quel" || echo "Отчёт о лабораторной работе: Quel")
    grep -qF "$title" "$dir/r.txt" || fail "$what: not in '$want': $(head -5 "$dir/r.txt")"
    [ "$want" = en ] && grep -q 'Потенциал' "$dir/r.txt" && fail "$what: Russian texts in the English report"
    return 0
}

setting
report C ru
report en_US.UTF-8 en
report ru_RU.UTF-8 ru
report de_DE.UTF-8 ru
report en_US.UTF-8 ru --lang C
report C en --lang en
setting en
report C en
report C ru --lang ru
setting C
report en_US.UTF-8 ru
report en_US.UTF-8 en --lang en
setting

# The panel of the work picture, drawn as vectors: its title and labels in the language of --lang.
panel() { # LANGUAGE TITLE LABEL
    expect 0 "--render work --lang $1" "$quellor" --lang "$1" --render work --size 1000x700 -o "$dir/w.svg"
    grep -qF "$2" "$dir/w.svg" && grep -qF "$3" "$dir/w.svg" || fail "--lang $1: the panel has no '$2', '$3'"
}
panel C "ПАРАМЕТРЫ" "Координата курсора"
panel ru "ПАРАМЕТРЫ" "Координата курсора"
panel en "PARAMETERS" "Cursor X coordinate, m"
grep -q "Координата" "$dir/w.svg" && fail "--lang en: Russian labels on the panel"

# A study file refused: the reason in Russian for --lang ru and in English for any other language (C
# keeps the source texts of the pictures and reports, but the command line's messages read in English),
# the path and the numbers as they are.
printf 'junk' >"$dir/bad.qlr"
refused() { # LANGUAGE LINE
    expect 1 "--lang $1, a truncated study" "$quellor" --lang "$1" --report "$dir/bad.qlr"
    [ "$(cat "$dir/err")" = "quellor: $dir/bad.qlr: $2" ] || fail "--lang $1: $(cat "$dir/err")"
}
refused C "the file is truncated: it has 4 bytes, and a study file has at least 128"
refused ru "файл обрезан: в нём 4 байт, а в файле исследования их не меньше 128"
refused en "the file is truncated: it has 4 bytes, and a study file has at least 128"

expect 2 "--lang de" "$quellor" --lang de --report
grep -q "^quellor: --lang wants ru, en or C, not 'de'$" "$dir/err" || fail "--lang de: $(cat "$dir/err")"
expect 2 "--lang twice" "$quellor" --lang en --lang ru --report
echo "languages: ok"
