#!/usr/bin/env bash
# Every screen of both programs as the gallery shows it, under a window manager, on the smallest screen
# of the lab room in Russian and on a scale-2 screen in English: every shot taken and nothing found by
# the checks (a window off the screen, a control outside its window or over another, a cut text, a text
# of the other language, a dialog's template arrangement broken).
# usage: cli_gallery.sh SOURCE_DIR BUILD_DIR
set -u
source=$1 build=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
for screen in "1024x768 1 ru" "2560x1600 2 en"; do
    read -r size scale lang <<<"$screen"
    folder=$dir/$lang-$size
    if ! bash "$source/tools/gallery/shoot.sh" "$size" "$scale" "$lang" "$folder" "$build" >"$dir/log" 2>&1; then
        echo "FAIL: the gallery of $lang at $size did not finish"
        cat "$dir/log"
        status=1
    fi
    shots=$(find "$folder" -name '*.png' | wc -l)
    [ "$shots" -ge 29 ] || { echo "FAIL: $shots shots of $lang at $size, not 29"; status=1; }
    if [ -n "$(cat "$folder"/*-problems.txt 2>/dev/null)" ]; then
        echo "FAIL: what the checks found in $lang at $size:"
        cat "$folder"/*-problems.txt
        status=1
    fi
done
[ $status = 0 ] && echo "gallery screens: ok"
exit $status
