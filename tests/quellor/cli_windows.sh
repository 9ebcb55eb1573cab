#!/usr/bin/env bash
# Quellor's windows on a 1024 × 768 screen under a window manager (openbox on an X server of its own):
# the frame brought back after a crash stands where a normal start puts it (the title bar on the
# screen), and the report window (Ctrl+R) and the guide (F1) lie whole on the screen, decoration and
# buttons included.
set -u
quellor=$1
dir=$(mktemp -d)
programs=()
source "$(dirname "$0")/../common/window_manager.sh"
cleanup() {
    for pid in "${programs[@]}" "${desktop_pids[@]}"; do kill -KILL "$pid"; done
    wait
    rm -rf "$dir"
} 2>/dev/null
trap cleanup EXIT

export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
start_desktop "$dir" 1024x768

window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1; }
found_window() { # VAR PID TITLE
    local id
    id=$(window_of "$2" "$3")
    [ -n "$id" ] && printf -v "$1" %s "$id"
}
decorated() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }
keys() { xdotool windowactivate --sync "$1" 2>/dev/null; shift; xdotool key --clearmodifiers "$@"; }
start() { # NAME: the program; its process in NAME
    "$quellor" --lang en 2>"$dir/$1.err" & # the captions below are English
    printf -v "$1" %s $!
    programs+=($!)
}
settled_frame() { # VAR PID TITLE: the frame, once managed and placed
    wait_for 60 found_window "$1" "$2" "$3" || fail "no window $3"
    wait_for 30 decorated "${!1}" || fail "the window $3 is not managed"
}
# Decorated, a frame may still be moved and sized by the window manager and the program: each check of
# its place is a poll, the geometry read anew at each try.
stands_at() { [ "$(outer_geometry "$1")" = "$2" ]; } # WINDOW "X Y W H"

# A normal start: where the frame goes.
start first
settled_frame frame "$first" '^Untitled - Quellor$'
# The whole frame from the top-left corner: the screen's width, 768 / 1.05 = 731.4 high, truncated.
wait_for 30 stands_at "$frame" "0 0 1024 731" ||
    fail "the frame stands at $(outer_geometry "$frame"), not 0 0 1024 731"
normal=$(outer_geometry "$frame")
normal=$(outer_geometry "$frame")

# The report window and the guide, whole on the screen.
keys "$frame" ctrl+r
wait_for 60 found_window report "$first" ' - Untitled$' || fail "Ctrl+R showed no report"
wait_for 30 decorated "$report" || fail "the report window is not managed"
inside_screen "$report" || fail "the report window $(outer_geometry "$report") is not on the screen"
echo "report window: $(outer_geometry "$report")"
keys "$report" Escape
count_is() { [ "$(shown_windows "$first" | wc -l)" = "$1" ]; }
wait_for 30 count_is 1 || fail "Escape did not close the report window"
keys "$frame" F1
wait_for 60 count_is 2 || fail "F1 showed no guide"
guide=$(shown_windows "$first" | grep -vx "$frame")
wait_for 30 decorated "$guide" || fail "the guide is not managed"
inside_screen "$guide" || fail "the guide $(outer_geometry "$guide") is not on the screen"
echo "guide: $(outer_geometry "$guide")"
kill -KILL "$first"
wait "$first" 2>/dev/null

# A study left by a session that died, and the next start's question answered Yes.
recovery=$XDG_DATA_HOME/Local\ AppWizard-Generated\ Applications/Quellor/recovery
mkdir -p "$recovery"
"$quellor" --save "$recovery/left.qlr" || fail "--save exited $?"
: >"$recovery/left.name"
start second
wait_for 60 found_window question "$second" '^Quellor$' || fail "no question at the start"
keys "$question" Return # Yes is the default button
settled_frame frame "$second" '^Untitled\* - Quellor$'
wait_for 30 stands_at "$frame" "$normal" ||
    fail "the recovered frame stands at $(outer_geometry "$frame"), a normal start's at $normal"
echo "cli windows: ok"
