#!/usr/bin/env bash
# The translation catalogues of the repository: lupdate run over the sources again changes none of them
# (no text is missing, none is left over), and every message has its translation (none unfinished or
# empty; a text already in the catalogue's language is its own translation), with the same places
# %1..%9 as its source.
#   cli_catalogues.sh LUPDATE GENERATE_PROJECT.cmake "LUPDATE OPTIONS" PROJECT.cmake...
set -u
lupdate=$1 generate=$2
read -ra options <<<"$3"
shift 3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for project in "$@"; do
    name=$(basename "$project" .cmake)
    cmake -DIN_FILE="$project" -DOUT_FILE="$dir/$name.json" -P "$generate" || { echo "FAIL: $project"; exit 1; }
    # The same project, its catalogues copied into the temporary folder.
    python3 - "$dir/$name.json" "$dir/$name" <<'PY' >"$dir/$name.list" || exit 1
import json, os, shutil, sys
path, folder = sys.argv[1], sys.argv[2]
project = json.load(open(path))
os.makedirs(folder)
copies = []
for ts in project["translations"]:
    copy = os.path.join(folder, os.path.basename(ts))
    shutil.copyfile(ts, copy)
    copies.append(copy)
    print(ts, copy)
project["translations"] = copies
json.dump(project, open(path, "w"))
PY
    "$lupdate" -silent -project "$dir/$name.json" "${options[@]}" || { echo "FAIL: lupdate $project"; exit 1; }
    while read -r ts copy; do
        cmp -s "$ts" "$copy" || {
            echo "FAIL: $ts is behind its sources; refresh it (cmake --build --preset default --target update_translations):"
            diff "$ts" "$copy" | head -20
            status=1
        }
    done <"$dir/$name.list"
done
python3 - "$dir"/*/*.ts <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
bad = []
for ts in sys.argv[1:]:
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not (translation.text or ""):
                bad.append(f"untranslated: {ts.rsplit('/', 1)[-1]}: {context.findtext('name')}: "
                           f"{message.findtext('source')!r}")
            elif sorted(re.findall(r"%[1-9]", message.findtext("source"))) != sorted(
                    re.findall(r"%[1-9]", translation.text)):
                bad.append(f"{ts.rsplit('/', 1)[-1]}: {context.findtext('name')}: places differ: "
                           f"{message.findtext('source')!r}")
for line in bad:
    print("FAIL:", line)
sys.exit(1 if bad else 0)
PY
[ $status = 0 ] && echo "catalogues: ok"
exit $status
