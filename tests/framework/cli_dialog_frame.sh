#!/usr/bin/env bash
# A dialog of the real program as a window manager (openbox, on an X server of the test's own) sees
# it: a modal dialog transient for the frame, whose hints ask for a title, the system menu and the
# close button and for neither minimise nor maximise (_MOTIF_WM_HINTS), which the window manager does
# not offer to maximise (_NET_WM_ALLOWED_ACTIONS); minimised all the same (openbox keeps that button on
# every dialog), it is shown again at once. Every wait is a poll whose deadline only stops a hung run.
# usage: cli_dialog_frame.sh PROGRAM TITLE KEY...   (the keys open the dialog titled TITLE; --lang en)
set -u
program=$1 title=$2
shift 2
dir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}" "${desktop_pids[@]}"; do kill -KILL "$pid"; done
    wait
    rm -rf "$dir"
} 2>/dev/null
trap cleanup EXIT
# shellcheck source=../common/window_manager.sh
. "$(dirname "$0")/../common/window_manager.sh"

export XDG_DATA_HOME=$dir/data XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

start_desktop "$dir" 1280x1024

"$program" --lang en 2>"$dir/program.err" &
pid=$!
pids+=($pid)
window_titled() { # TITLE: the shown window of the program with exactly that title
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}
frame_shown() { [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" ]; }
wait_for 30 frame_shown || fail "the program showed no window"
frame=$(xdotool search --onlyvisible --pid "$pid" | head -1)
dialog_shown() { window_titled "$title" >/dev/null; }
opened() {
    xdotool windowactivate --sync "$frame" 2>/dev/null
    xdotool key --clearmodifiers "$@"
    wait_for 3 dialog_shown
}
wait_for 10 opened "$@" || fail "the keys $* did not open \"$title\""
dialog=$(window_titled "$title")

# _MOTIF_WM_HINTS: flags, functions, decorations. Functions: 0x8 minimise, 0x10 maximise, 0x20 close;
# decorations: 0x8 title, 0x10 system menu, 0x20 minimise, 0x40 maximise.
read -r functions decorations < <(xprop -id "$dialog" _MOTIF_WM_HINTS |
    sed -n 's/.*= *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\2 \3/p')
[ -n "$functions" ] || fail "no _MOTIF_WM_HINTS: $(xprop -id "$dialog" _MOTIF_WM_HINTS)"
((functions & 0x20)) || fail "the hints offer no close: functions $functions"
((functions & 0x18)) && fail "the hints ask for minimise or maximise: functions $functions"
(((decorations & 0x18) == 0x18)) || fail "the hints ask for no title or system menu: decorations $decorations"
((decorations & 0x60)) && fail "the hints ask for minimise or maximise buttons: decorations $decorations"
xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "not a dialog window"
xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q 'window id' || fail "not transient for the frame"
modal() { xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
wait_for 30 modal || fail "not a modal window: $(xprop -id "$dialog" _NET_WM_STATE)"
allowed=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
grep -q MAXIMIZE <<<"$allowed" && fail "the window manager offers to maximise: $allowed"

viewable() { xwininfo -id "$dialog" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! viewable; }
xdotool windowminimize "$dialog"
wait_for 30 viewable || fail "the minimised dialog stayed hidden, the frame blocked behind it"
sleep 1 # shown for good: not minimised again by a late state change
viewable || fail "the dialog was hidden again"
xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
wait_for 30 unmapped || fail "Escape did not close the dialog"
echo "ok: \"$title\" is a modal frame that cannot be minimised"
