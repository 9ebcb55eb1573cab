#!/usr/bin/env bash
# The installed tree: cmake --install into a scratch prefix (and once more staged under DESTDIR) gives menu
# entries and software-centre metadata that validate, Exec lines naming the installed programs, every icon
# at every size and each one used, MIME types that shared-mime-info accepts, a D-Bus service that starts
# the installed program, and nothing written into the build tree.
set -u
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=../common/session_bus.sh
. "$(dirname "$0")/../common/session_bus.sh"
prefix=$dir/prefix
share=$prefix/share

touch "$dir/before"
sleep 1
cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; }
# CMake's own record of what it installed (install_manifest*.txt) is the one file it may write there.
written=$(find "$build" -newer "$dir/before" -type f ! -name 'install_manifest*.txt' ! -path '*/Testing/*')
[ -z "$written" ] || fail "the install wrote into the build tree: $written"
cp "$build/install_manifest.txt" "$dir/manifest"

# Menu entries: valid, one main category, Exec the installed program by its absolute path.
for program in quellor mutavi; do
    desktop=$share/applications/$program.desktop
    [ -f "$desktop" ] || fail "no $desktop"
    out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate $program: $out"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ "$exec_line" = "$prefix/bin/$program %f" ] || fail "$program Exec=$exec_line"
    [ -x "${exec_line%% *}" ] || fail "$program: ${exec_line%% *} is not executable"
    grep -qx 'Categories=Education;Physics;' "$desktop" || fail "$program categories: $(grep Categories "$desktop")"
done
service=$share/dbus-1/services/Mutavi.Document.service
grep -qx "Exec=$prefix/bin/mutavi -Automation" "$service" || fail "service: $(cat "$service")"

# Software-centre metadata: valid (no net for a local package), naming the menu entry and MIME type it has.
for program in quellor mutavi; do
    metainfo=$share/metainfo/local.lab.$program.metainfo.xml
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli $program: $out"
    grep -q "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo" || fail "$program launchable"
    mime=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$share/applications/$program.desktop")
    grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "$program metainfo lacks $mime"
    grep -q "<mime-type type=\"$mime\">" "$share/mime/packages/$program.xml" || fail "$program: $mime not defined"
done
out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"

# Icons: each name at each size (PNG of that size) and scalable (SVG); each installed icon in use.
icons="apps/quellor mimetypes/application-x-quellor apps/mutavi mimetypes/application-x-mutavi-journal"
for icon in $icons; do
    for size in 16 22 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x$size/$icon.png
        file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
    done
    svg=$share/icons/hicolor/scalable/$icon.svg
    python3 -c 'import sys, xml.etree.ElementTree as t; assert t.parse(sys.argv[1]).getroot().tag.endswith("svg")' "$svg" ||
        fail "$svg is not an SVG"
done
used=$(cat "$share"/applications/*.desktop | sed -n 's/^Icon=//p'; sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$share"/mime/packages/*.xml)
for file in $(find "$share/icons" -type f); do
    name=$(basename "${file%.*}")
    grep -qx "$name" <<<"$used" || fail "$file is used by no menu entry or MIME type"
done
[ "$(find "$share/icons" -type f | wc -l)" -eq 36 ] || fail "icons: $(find "$share/icons" -type f)"

# MIME types: shared-mime-info compiles a copy of the packages without a complaint and maps the globs.
mkdir -p "$dir/mime"
cp -r "$share/mime/packages" "$dir/mime/"
out=$(update-mime-database "$dir/mime" 2>&1 | grep -iv -e 'not in the search path' -e 'XDG_DATA' -e 'environment variables' \
    -e 'be able to find it' -e 'directories currently searched' -e '^- /' -e '^$')
[ -z "$out" ] || fail "update-mime-database: $out"
grep -qx 'application/x-quellor:\*\.qlr' "$dir/mime/globs" || fail "globs: $(cat "$dir/mime/globs")"
grep -qx 'application/x-mutavi-journal:\*\.mtv' "$dir/mime/globs" || fail "globs: $(cat "$dir/mime/globs")"
for type in application/x-quellor application/x-mutavi-journal; do
    grep -qx "$type:${type/\//-}" "$dir/mime/icons" || fail "MIME icons: $(cat "$dir/mime/icons")"
    grep -q '<comment xml:lang="ru">' "$dir/mime/$type.xml" || fail "$type has no Russian comment"
done
# A journal is known by its content under any name (a file manager without the globs of a desktop), an
# ordinary JSON object is not; as the journal writes it, and without the spaces.
guess() { # BYTES: the MIME type that GIO finds in the content alone
    XDG_DATA_DIRS=$dir XDG_DATA_HOME=$dir/none /usr/bin/python3 -c \
        'import sys, gi; gi.require_version("Gio", "2.0"); from gi.repository import Gio
print(Gio.content_type_guess(None, sys.argv[1].encode())[0])' "$1"
}
for journal in '{\n "format": "mutavi-journal",\n "version": 1,\n "rows": []\n}\n' '{"format":"mutavi-journal","version":1,"rows":[]}'; do
    type=$(guess "$(printf "$journal")")
    [ "$type" = application/x-mutavi-journal ] || fail "journal by content: $type"
done
type=$(guess '{"format": "other", "rows": []}')
[ "$type" != application/x-mutavi-journal ] || fail "a JSON object taken for a journal"

# A staged install (what a package build does) keeps the real prefix in the files it writes.
DESTDIR=$dir/stage cmake --install "$build" --prefix /opt/lab >"$dir/stage.log" 2>&1 || { cat "$dir/stage.log"; fail "DESTDIR install"; }
grep -qx 'Exec=/opt/lab/bin/quellor %f' "$dir/stage/opt/lab/share/applications/quellor.desktop" || fail "staged Exec"
grep -qx 'Exec=/opt/lab/bin/mutavi -Automation' "$dir/stage/opt/lab/share/dbus-1/services/Mutavi.Document.service" ||
    fail "staged service"
[ ! -e "$dir/stage/opt/lab/share/mime/mime.cache" ] || fail "a staged install compiled the MIME cache"

# The session bus with the installed service folder starts the installed program for the name.
bus_config "$dir/bus.conf" "$dir" "$share/dbus-1/services"
started_by_bus "$dir/bus.conf" "$prefix/bin/mutavi" || exit 1

# The README's removal of a per-user install (its lines as written there, with this prefix and manifest):
# nothing of the programs is left, no empty folder, only the refreshed caches.
xargs -d '\n' rm -f < "$dir/manifest"
xargs -d '\n' dirname < "$dir/manifest" | sort -ru | xargs -d '\n' rmdir -p --ignore-fail-on-non-empty
update-mime-database "$share/mime" 2>/dev/null; update-desktop-database "$share/applications"
left=$(find "$prefix" -mindepth 1 -type d -empty)
[ -z "$left" ] || fail "empty folders left: $left"
left=$(find "$prefix" -type f ! -path "$share/mime/*" ! -name mimeinfo.cache)
[ -z "$left" ] || fail "files left: $left"
echo OK
