#!/usr/bin/env bash
# One screen of the gallery: an X server of that size with a window manager, both programs' gallery
# runs in one language with fresh settings, their shots and problem lists in FOLDER, and the contact
# sheet FOLDER.png.
# usage: tools/gallery/shoot.sh WxH SCALE ru|en FOLDER BUILD_DIR
set -euo pipefail
size=$1 scale=$2 lang=$3 folder=$4 build=$5
mkdir -p "$folder"
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
exec 3>"$scratch/display"
# -noreset: a server that resets when its last client leaves (an xprop poll) drops openbox connecting then.
Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
for _ in $(seq 300); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || { echo "gallery: the X server did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")
HOME=$scratch openbox >"$scratch/openbox.log" 2>&1 &
for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
status=0
"$build/tools/quellor_gallery" --lang "$lang" "$folder" || status=1
"$build/tools/mutavi_gallery" --lang "$lang" "$folder" || status=1
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/tools/gallery_sheet" "$folder.png" "$lang, $size, scale $scale" \
  "$folder"/*.png || status=1
sed "s|^|$(basename "$folder"): |" "$folder"/*-problems.txt
exit $status
