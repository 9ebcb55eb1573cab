#!/usr/bin/env bash
# The language of both programs' command-line messages, each run as the real executable: a failure says
# exactly one line on standard error (nothing on standard output) with its exit status, in Russian where
# the chosen language is ru (--lang, else the setting General/Language, else the locale) and in English
# for every other choice, Qt's own parse errors included.
set -u
quellor=$1 mutavi=$2
common=$(dirname "$0")
# shellcheck source=cli_outputs.sh
. "$common/cli_outputs.sh"
scratch_folder
export QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR # a run without a window makes its own, quietly
printf 'junk' >"$dir/bad.qlr"
printf 'junk' >"$dir/bad.mtv"
: >"$dir/empty.mtv" # an empty journal

# The failing command lines: PROGRAM|STATUS|WHAT|ARGUMENTS (split at spaces; DIR is the scratch folder).
cases=(
    "quellor|2|unknown option|--report --bogus"
    "quellor|2|missing value|--report --save"
    "quellor|2|bad --render size|--render work --size 0x300 -o DIR/q.png"
    "quellor|2|bad --render mode|--render sketch --size 300x200 -o DIR/q.png"
    "quellor|2|bad number|--render work --size 300x200 --scale 9 -o DIR/q.png"
    "quellor|2|two uses|--report --save DIR/q.qlr"
    "quellor|1|bad --save path|--save DIR/none/q.qlr"
    "quellor|1|bad --csv path|--csv DIR/none/q.csv"
    "quellor|1|refused study|--report DIR/bad.qlr"
    "mutavi|2|unknown option|--report --bogus"
    "mutavi|2|missing value|--report --width"
    "mutavi|2|bad --render size|--render bench --size 300x0 -o DIR/m.png"
    "mutavi|2|bad number|--report --voltage 201"
    "mutavi|2|bad width|--sweep --width 0"
    "mutavi|1|bad output path|--journal-csv DIR/none/m.csv DIR/empty.mtv"
    "mutavi|1|refused journal|--journal-csv DIR/m.csv DIR/bad.mtv"
)
# The languages: LOCALE|SETTING|OPTIONS|EXPECTED.
languages=(
    "C|||en"
    "ru_RU.UTF-8|||ru"
    "en_US.UTF-8|||en"
    "de_DE.UTF-8|||en"
    "C||--lang ru|ru"
    "C||--lang=ru|ru"
    "ru_RU.UTF-8||--lang en|en"
    "ru_RU.UTF-8||--lang C|en"
    "C|ru||ru"
    "ru_RU.UTF-8|en||en"
)

# in_language LINE LANGUAGE: the line, without the program's name, paths, options, quoted values, the
# render modes' names (values of --render) and proper names, the same in every language, is in that
# language: English without a Cyrillic letter; Russian with Cyrillic words and no Latin word.
in_language() {
    local text LC_ALL=C.UTF-8 # characters, not bytes
    text=$(sed -E -e 's/^(quellor|mutavi): //' -e "s#$dir[^ :]*##g" -e 's/«[^»]*»//g' -e "s/'[^']*'//g" \
        -e 's/(^| )-[^ ]*//g' -e 's/\<(title|work|equipotentials|bench|photo|scheme|formulas|Mutavi|JSON)\>//g' \
        -e 's/[a-z]+(-[a-z]+)+//g' <<<"$1")
    if [ "$2" = en ]; then
        ! grep -qP '\p{Cyrillic}' <<<"$text" && grep -qP '\p{Latin}{3,}' <<<"$text"
    else
        grep -qP '\p{Cyrillic}{3,}' <<<"$text" && ! grep -qP '\p{Latin}{2,}' <<<"$text"
    fi
}

for language in "${languages[@]}"; do
    IFS='|' read -r locale setting options want <<<"$language"
    for program in quellor mutavi; do
        settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/${program^}.conf"
        rm -f "$settings"
        if [ -n "$setting" ]; then
            mkdir -p "$(dirname "$settings")"
            printf '[%%General]\nLanguage=%s\n' "$setting" >"$settings"
        fi
    done
    for entry in "${cases[@]}"; do
        IFS='|' read -r program status what arguments <<<"$entry"
        binary=$quellor
        [ "$program" = mutavi ] && binary=$mutavi
        read -r -a words <<<"${arguments//DIR/$dir}"
        label="$program $what ($locale, setting '$setting', '$options')"
        # shellcheck disable=SC2086 # the options are words
        expect "$status" "$label" env LC_ALL="$locale" LANG="$locale" LANGUAGE= "$binary" $options "${words[@]}"
        [ -s "$dir/out" ] && fail "$label: standard output: $(cat "$dir/out")"
        line=$(cat "$dir/err")
        [[ "$line" == "$program: "* ]] || fail "$label: '$line'"
        in_language "$line" "$want" || fail "$label: not in '$want': $line"
    done
done
rm -f "$XDG_CONFIG_HOME"/*/*.conf

# Qt's parse errors and ours, word for word in both languages.
exact() { # LINE COMMAND...
    local want=$1
    shift
    expect 2 "$*" "$@"
    [ "$(cat "$dir/err")" = "$want" ] || fail "$*: '$(cat "$dir/err")', not '$want'"
}
exact "quellor: Unknown option 'bogus'." env LANG=C "$quellor" --bogus
exact "quellor: Неизвестный параметр «bogus»." env LANG=ru_RU.UTF-8 "$quellor" --bogus
exact "mutavi: Missing value after '--width'." env LANG=C "$mutavi" --report --width
exact "mutavi: Отсутствует значение после «--width»." env LANG=C "$mutavi" --lang ru --report --width
exact "mutavi: --voltage принимает целое число от 0 до 200, а не «201»" env LANG=C "$mutavi" --lang ru --report --voltage 201
exact "mutavi: --voltage takes a whole number from 0 to 200, not '201'" env LANG=ru_RU.UTF-8 "$mutavi" --lang en --report --voltage 201
exact "quellor: --size wants WIDTHxHEIGHT in pixels, e.g. 1024x700, not '0x300'" \
    env LANG=C "$quellor" --render work --size 0x300 -o "$dir/q.png"
exact "quellor: --lang wants ru, en or C, not 'de'" env LANG=C "$quellor" --lang de --report
exact "quellor: --lang принимает ru, en или C, а не «de»" env LANG=ru_RU.UTF-8 "$quellor" --lang de --report
# Without a display the window says so in the same language.
exact "quellor: нет дисплея (DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы); для работы без окна попробуйте \
--report, --save, --render, --pdf, --csv, --xlsx или --grades (см. --help)" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 "$quellor"
exact "mutavi: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); for use without a window try \
--report, --render, --sweep, --journal-csv, --journal-xlsx or --journal-pdf" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 "$mutavi" --lang en
# The automation start without a bus: its own words in the language, the bus library's reason as it is.
for entry in "C|mutavi: no D-Bus session bus for the automation start (" \
    "ru_RU.UTF-8|mutavi: нет сеансовой шины D-Bus для запуска автоматизации ("; do
    IFS='|' read -r locale start <<<"$entry"
    expect 1 "-Automation without a bus ($locale)" \
        env LANG="$locale" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" "$mutavi" -Automation
    [[ "$(cat "$dir/err")" == "$start"* ]] || fail "-Automation without a bus ($locale): $(cat "$dir/err")"
done
echo "message languages: ok"
