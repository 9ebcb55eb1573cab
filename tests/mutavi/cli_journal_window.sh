#!/usr/bin/env bash
# The journal beside the bench, with the real program under a window manager (openbox on an X server of
# its own) driven by keys alone: the quiz passed (the teacher's shortcut), the first recording opens the
# journal in the frame, and the bench keys after it (arrows, Page Up, Page Down, End, Home, Enter,
# Space) still move the coil and record; Ctrl+S saves the journal, whose rows are the bench's readings
# at those places. The frame is fixed: no maximising or resizing, its decoration on the screen.
set -u
mutavi=$1
dir=$(mktemp -d)
program=
source "$(dirname "$0")/../common/window_manager.sh"
cleanup() {
    for pid in $program "${desktop_pids[@]}"; do kill -KILL "$pid"; done
    wait
    rm -rf "$dir"
} 2>/dev/null
trap cleanup EXIT

export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
printf '[Quiz]\nTeacherShortcut=true\n' >"$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Mutavi.conf"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
start_desktop "$dir" 1280x1024

"$mutavi" 2>"$dir/mutavi.err" &
program=$!
count_is() { [ "$(shown_windows "$program" | wc -l)" = "$1" ]; }
wait_for 60 count_is 1 || fail "the frame did not appear"
frame=$(shown_windows "$program")
wait_for 30 test -n "$(xprop -id "$frame" _NET_FRAME_EXTENTS 2>/dev/null | grep =)" || fail "the frame is not managed"
keys() { xdotool windowactivate --sync "$1" 2>/dev/null; shift; xdotool key --clearmodifiers --delay 30 "$@"; }

# The frame: a title bar, the system menu and close; nothing to maximise or resize.
actions=$(xprop -id "$frame" _NET_WM_ALLOWED_ACTIONS)
for action in MAXIMIZE RESIZE; do
    ! grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "the frame allows $action: $actions"
done
read -r _ functions decorations _ <<<"$(xprop -id "$frame" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ,)"
# Motif: functions minimise 0x8, maximise 0x10; decorations minimise 0x20, maximise 0x40, title 0x8, menu 0x10.
[ $((functions & 0x18)) = 0 ] && [ $((decorations & 0x60)) = 0 ] && [ $((decorations & 0x18)) = $((0x18)) ] ||
    fail "the frame's Motif hints: functions $functions, decorations $decorations"
inside_screen "$frame" || fail "the frame $(outer_geometry "$frame") is not on the screen"
geometry=$(outer_geometry "$frame")

# The quiz by the teacher's shortcut: from the first answer button back over the two read-only texts to the
# last button in the tab order, then OK, the default button.
keys "$frame" alt+f s
wait_for 30 count_is 2 || fail "Alt+F, S did not open the quiz"
quiz=$(shown_windows "$program" | grep -vx "$frame")
keys "$quiz" shift+Tab shift+Tab shift+Tab space Tab Return
wait_for 30 count_is 1 || fail "the quiz did not close"

# Records at the coil shifts 0, 3, 13, 2, the end and 0 (steps of the Right arrow from the start).
keys "$frame" Return
keys "$frame" Right Right Right space Prior Return Next Left Return End space Home Return
sleep 1 # the keys are all taken before the save
keys "$frame" ctrl+s
wait_for 30 count_is 2 || fail "Ctrl+S did not ask for a file"
dialog=$(shown_windows "$program" | grep -vx "$frame")
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool type --delay 20 "$dir/lab.mtv"
xdotool key Return
wait_for 30 count_is 1 || fail "the save dialog did not close"
wait_for 30 test -s "$dir/lab.mtv" || fail "no journal saved"
[ "$(outer_geometry "$frame")" = "$geometry" ] || fail "the frame moved: $(outer_geometry "$frame"), not $geometry"
count_is 1 || fail "the journal is a window of its own: $(shown_windows "$program")"

# The bench's readings at every shift the Right arrow reaches, for the client width the frame has.
width=$(xwininfo -id "$frame" | awk '/^ *Width/ {print $2}')
"$mutavi" --sweep --csv --width "$width" >"$dir/sweep.csv" 2>"$dir/sweep.err" || fail "--sweep exited $?"
python3 - "$dir/lab.mtv" "$dir/sweep.csv" <<'PY' || fail "the journal's rows"
import csv, json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))["rows"]
sweep = list(csv.reader(open(sys.argv[2], newline="", encoding="utf-8")))[1:]
places = [0, 3, 13, 2, len(sweep) - 1, 0]
assert len(rows) == len(places), "%d rows: %r" % (len(rows), [r["x_cm"] for r in rows])
for row, place in zip(rows, places):
    assert float(sweep[place][1]) == row["x_cm"], (place, sweep[place][1], row["x_cm"])
# X at the start is the movable coil's own width on the scale, 74/345 of 20 cm, whatever the width.
assert abs(rows[0]["x_cm"] - 74 * 20 / 345) < 0.02, rows[0]["x_cm"]
assert rows[4]["x_cm"] > 20, rows[4]["x_cm"]
PY
echo "cli journal window: ok"
