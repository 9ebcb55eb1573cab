# shellcheck shell=bash
# Sourced by the tests that show a program under a real window manager, once their scratch folder is in
# $dir:
#   fail MESSAGE   says what failed, with the X server's windows and the folder's *.err logs, and exits 1.
#   start_desktop FOLDER WxH   an X server of its own (Xvfb picks a free display and names it; it does
#       not reset when its last client leaves) with openbox managing it; exports DISPLAY and waits until openbox has taken the screen. The server's
#       and the manager's processes are in $desktop_pids, for the caller's cleanup.
#   wait_for SECONDS COMMAND...   polls the command until it succeeds; the deadline only stops a hung run.
#   outer_geometry WINDOW   "X Y W H" of the window with its decoration (_NET_FRAME_EXTENTS).
#   inside_screen WINDOW   the window, decoration included, lies on the screen.
#   shown_windows PID   the shown top-level windows of a process, one id a line.
desktop_pids=()

fail() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && xwininfo -root -tree 2>/dev/null | grep '"'
    for log in "$dir"/*.err; do [ -s "$log" ] && { echo "--- $log"; cat "$log"; }; done
    exit 1
}

wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}

managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_desktop() {
    local folder=$1 size=$2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.err" &
    desktop_pids+=($!)
    wait_for 30 test -s "$folder/display" || fail "Xvfb gave no display"
    export DISPLAY=:$(head -1 "$folder/display")
    openbox --sm-disable >"$folder/openbox.err" 2>&1 &
    desktop_pids+=($!)
    wait_for 30 managed || fail "openbox did not take the screen: $(cat "$folder/openbox.err")"
}

outer_geometry() {
    local X Y WIDTH HEIGHT extents
    eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2} /Absolute upper-left Y/ {print "Y=" $2}
        /^ *Width/ {print "WIDTH=" $2} /^ *Height/ {print "HEIGHT=" $2}' | tr -d ' ')"
    # left, right, top, bottom
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}

inside_screen() {
    local x y w h sw sh
    read -r x y w h <<<"$(outer_geometry "$1")"
    read -r sw sh <<<"$(xwininfo -root | awk '/^ *Width/ {w = $2} /^ *Height/ {h = $2} END {print w, h}')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}

shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }
