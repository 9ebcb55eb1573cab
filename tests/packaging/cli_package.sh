#!/usr/bin/env bash
# The Debian packages: cpack gives one package per program with exactly the expected files, a section, a
# description, the libraries dpkg-shlibdeps finds, stripped programs and no maintainer scripts (the
# caches are refreshed by the triggers of desktop-file-utils, shared-mime-info and hicolor-icon-theme);
# lintian has nothing to say but what a locally built first package cannot avoid; unpacked into a
# scratch root, the programs run and answer.
set -u
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/out" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail cpack; }
debs=$(cd "$dir/out" && ls *.deb | tr '\n' ' ')
[[ "$debs" =~ ^mutavi_[0-9.]+-1_[a-z0-9]+\.deb\ quellor_[0-9.]+-1_[a-z0-9]+\.deb\ $ ]] || fail "packages: $debs"

expected() {  # PROGRAM MIME-ICON EXAMPLE: the files its package must hold, sorted
    local program=$1 document=$2 example=$3 size
    {
        echo "usr/bin/$program"
        echo "usr/share/applications/$program.desktop"
        for file in changelog.Debian.gz copyright README.md.gz guide_ru.html guide_en.html "$example"; do
            echo "usr/share/doc/$program/$file"
        done
        echo "usr/share/man/man1/$program.1.gz"
        echo "usr/share/man/ru/man1/$program.1.gz"
        echo "usr/share/metainfo/local.lab.$program.metainfo.xml"
        echo "usr/share/mime/packages/$program.xml"
        for size in 16 22 24 32 48 64 128 256; do
            echo "usr/share/icons/hicolor/${size}x$size/apps/$program.png"
            echo "usr/share/icons/hicolor/${size}x$size/mimetypes/$document.png"
        done
        echo "usr/share/icons/hicolor/scalable/apps/$program.svg"
        echo "usr/share/icons/hicolor/scalable/mimetypes/$document.svg"
        [ "$program" = mutavi ] && echo "usr/share/dbus-1/services/Mutavi.Document.service"
    } | sort
}

for entry in quellor:application-x-quellor:example.qlr mutavi:application-x-mutavi-journal:example.mtv; do
    IFS=: read -r program icon example <<<"$entry"
    deb=$(ls "$dir/out/${program}_"*.deb)
    listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort)
    diff <(expected "$program" "$icon" "$example") <(echo "$listed") >"$dir/diff" || { cat "$dir/diff"; fail "$program contents"; }
    dpkg-deb -c "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "$program: files not owned by root"
    [ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "$program section"
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libqt6widgets6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
        [[ "$depends" == *"$library"* ]] || fail "$program Depends lacks $library: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 4 ] || fail "$program description: $(dpkg-deb -f "$deb" Description)"
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./control$' -e '^\./md5sums$')
    [ -z "$scripts" ] || fail "$program maintainer files: $scripts"
    [[ "$(dpkg-deb -f "$deb" Homepage)" == http*://* ]] || fail "$program Homepage: $(dpkg-deb -f "$deb" Homepage)"
    dpkg-deb -x "$deb" "$dir/root" || fail "$program unpack"
    # The changelog is of this package at this version; the copyright is DEP-5 with its Source.
    version=$(dpkg-deb -f "$deb" Version)
    zcat "$dir/root/usr/share/doc/$program/changelog.Debian.gz" | head -1 | grep -q "^$program ($version) " ||
        fail "$program changelog: $(zcat "$dir/root/usr/share/doc/$program/changelog.Debian.gz" | head -1)"
    grep -q "^Source: $(dpkg-deb -f "$deb" Homepage)$" "$dir/root/usr/share/doc/$program/copyright" || fail "$program copyright Source"
    file -b "$dir/root/usr/bin/$program" | grep -q ', stripped' || fail "$program: $(file -b "$dir/root/usr/bin/$program")"
    grep -qx "Exec=/usr/bin/$program %f" "$dir/root/usr/share/applications/$program.desktop" || fail "$program Exec"
done
grep -qx 'Exec=/usr/bin/mutavi -Automation' "$dir/root/usr/share/dbus-1/services/Mutavi.Document.service" ||
    fail "service Exec: $(cat "$dir/root/usr/share/dbus-1/services/Mutavi.Document.service")"

# A locally built package closes no bug of an initial upload; nothing else may remain. The hardening tags
# are only informational, so they are asked for by name: the programs are built as Debian's own are.
tags=$(lintian --suppress-tags initial-upload-closes-no-bugs "$dir/out/"*.deb 2>&1 | grep -v 'root privileges')
[ -z "$tags" ] || fail "lintian: $tags"
tags=$(lintian --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie \
    "$dir/out/"*.deb 2>&1 | grep -v 'root privileges')
[ -z "$tags" ] || fail "lintian hardening: $tags"

# The unpacked programs run and answer.
export QT_QPA_PLATFORM=offscreen HOME=$dir XDG_CONFIG_HOME=$dir/config
report=$("$dir/root/usr/bin/quellor" --report 2>&1) || fail "quellor --report: $report"
[ -n "$report" ] || fail "quellor --report said nothing"
report=$("$dir/root/usr/bin/quellor" --report --json 2>&1) || fail "quellor --report --json: $report"
python3 -c 'import json, sys; json.loads(sys.stdin.read())' <<<"$report" || fail "quellor JSON: $report"
report=$("$dir/root/usr/bin/mutavi" --report --json 2>&1) || fail "mutavi --report --json: $report"
python3 -c 'import json, sys; json.loads(sys.stdin.read())' <<<"$report" || fail "mutavi JSON: $report"
# The example files are a study and a journal that the programs read.
"$dir/root/usr/bin/quellor" --report "$dir/root/usr/share/doc/quellor/example.qlr" >/dev/null || fail "example study"
"$dir/root/usr/bin/mutavi" --journal-csv "$dir/journal.csv" "$dir/root/usr/share/doc/mutavi/example.mtv" ||
    fail "example journal"
[ "$(wc -l <"$dir/journal.csv")" -ge 4 ] || fail "example journal: $(cat "$dir/journal.csv")"
echo OK
