#!/usr/bin/env bash
# Recovery after a crash, with the real program on an X server of its own (Xvfb, no window manager)
# driven by xdotool: a point marked in a loaded study, the program killed without a word (SIGKILL),
# the next start asking whether to restore the study. Yes brings it back as a modified study under its
# old name, which Ctrl+S then saves over that file; No deletes the recovery files and opens the file of
# the command line untouched. Every wait is a poll whose deadline only stops a hung run.
set -u
quellor=$1
dir=$(mktemp -d)
xvfb=
programs=()
cleanup() { # the shell's words on the jobs it kills go too
    for pid in "${programs[@]}"; do kill -KILL "$pid"; done
    # Ended by SIGTERM, the X server removes its display's lock file and socket; a killed one leaves them
    # for the next server to take over, which races with any other server starting then.
    [ -n "$xvfb" ] && kill -TERM "$xvfb"
    wait
    rm -rf "$dir"
} 2>/dev/null
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && xwininfo -root -tree 2>/dev/null | grep '"'
    for log in "$dir"/*.err; do [ -s "$log" ] && { echo "--- $log"; cat "$log"; }; done
    exit 1
}

wait_for() { # SECONDS COMMAND...: until the command succeeds
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}

# A user of its own: the recovery folder, the settings and the runtime folder all lie in $dir.
export XDG_DATA_HOME=$dir/data XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# The X server picks a free display and writes its number to the fd given; -noreset keeps it up between
# the programs (it resets when its last client leaves, and a program starting then finds no display).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.err" &
xvfb=$!
wait_for 30 test -s "$dir/display" || fail "Xvfb gave no display"
export DISPLAY=:$(head -1 "$dir/display")

recovery_files() { find "$XDG_DATA_HOME" -path '*/recovery/*' -type f -name "${1:-*}" 2>/dev/null; }
marks() { "$quellor" --report --json "$1" | python3 -c 'import json, sys; print(len(json.load(sys.stdin)["marks"]))'; }
kept_study() { [ -n "$(recovery_files '*.qlr')" ]; }
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

start() { # NAME: the program on start.qlr; its process in NAME, its stderr in $dir/NAME.err
    "$quellor" "$dir/start.qlr" 2>"$dir/$1.err" &
    printf -v "$1" %s $!
    programs+=($!)
}

# A shown window of process PID whose title matches TITLE (a regular expression).
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1; }
found_window() { # VAR PID TITLE
    local id
    id=$(window_of "$2" "$3")
    [ -n "$id" ] && printf -v "$1" %s "$id"
}
title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# Keys go to the focused window; without a window manager the focus is given by hand.
keys_to() { # WINDOW KEY...
    local window=$1
    shift
    xdotool windowfocus --sync "$window" && xdotool key --clearmodifiers "$@"
}

# A click in the centre of the frame, inside the plot square of the work picture. The frame is shown by
# then, and its first picture, which lays out the plot square, comes before the click.
mark_point() { # WINDOW
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$1" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
}

# The File menu opened by a click on its title at the left of the menu bar; its last item ends the program.
shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
more_windows() { [ "$(shown_windows "$1")" -gt "$2" ]; } # PID COUNT
quit_by_menu() { # PID WINDOW
    local before
    before=$(shown_windows "$1")
    xdotool mousemove --window "$2" 20 8 click 1
    wait_for 30 more_windows "$1" "$before" || fail "the File menu did not open"
    xdotool key Up Return
}

# A study changed in a running program, kept for recovery, the program killed: sets the id of its
# recovery files in $kept, its study copied to $dir/kept.qlr.
crash_with_a_new_mark() {
    local frame
    start first
    wait_for 30 found_window frame "$first" '^start\.qlr - Quellor$' || fail "the study's window did not appear"
    mark_point "$frame"
    wait_for 30 title_is "$frame" "start.qlr* - Quellor" || fail "the click marked nothing"
    wait_for 30 kept_study || fail "no recovery file within the deadline"
    kill -KILL "$first"
    wait "$first" 2>/dev/null # the shell's word on the killed job goes too
    kept=$(basename "$(recovery_files '*.qlr')" .qlr)
    [ -n "$(recovery_files "$kept.name")" ] || fail "the recovery file has no name beside it"
    cp "$(recovery_files "$kept.qlr")" "$dir/kept.qlr"
}

# The next start asks before it shows its frame: sets the question's window in $question.
question_of() { # PID
    wait_for 30 found_window question "$1" '^Quellor$' || fail "no question at the start"
}

"$quellor" --save "$dir/start.qlr" || fail "--save exited $?"
[ "$(marks "$dir/start.qlr")" = 0 ] || fail "a new study has marks"

# Yes: the study comes back modified under its old name, and saving it writes over that file.
crash_with_a_new_mark
start second
question_of "$second"
cp "$dir/start.qlr" "$dir/before.qlr"
keys_to "$question" Return # Yes is the default button
wait_for 30 found_window frame "$second" '^start\.qlr\* - Quellor$' ||
    fail "the restored study is not shown as modified under its old name"
[ -z "$(recovery_files "$kept.*")" ] || fail "the restored session's files stay: $(recovery_files "$kept.*")"
cmp -s "$dir/start.qlr" "$dir/before.qlr" || fail "restoring wrote the study file"
keys_to "$frame" ctrl+s
wait_for 30 title_is "$frame" "start.qlr - Quellor" || fail "Ctrl+S did not save the restored study"
cmp -s "$dir/start.qlr" "$dir/kept.qlr" || fail "the saved study is not the one kept for recovery"
[ "$(marks "$dir/start.qlr")" = 1 ] || fail "the saved study has $(marks "$dir/start.qlr") marks, not 1"
quit_by_menu "$second" "$frame"
wait_for 30 ended "$second" || fail "the program did not end by its menu"
wait "$second" || fail "the program ended with status $?"
[ -z "$(recovery_files '*')" ] || fail "a normal end left recovery files: $(recovery_files '*')"

# No: the recovery files go and the study file of the command line opens as it was saved.
cp "$dir/start.qlr" "$dir/before.qlr"
crash_with_a_new_mark
start third
question_of "$third"
keys_to "$question" Escape # the answer No
wait_for 30 found_window frame "$third" '^start\.qlr - Quellor$' || fail "the saved study did not open after No"
[ -z "$(recovery_files "$kept.*")" ] || fail "No left the recovery files: $(recovery_files "$kept.*")"
quit_by_menu "$third" "$frame"
wait_for 30 ended "$third" || fail "the program did not end by its menu"
wait "$third" || fail "the program ended with status $?"
[ -z "$(recovery_files '*')" ] || fail "recovery files left: $(recovery_files '*')"
cmp -s "$dir/start.qlr" "$dir/before.qlr" || fail "the refused study changed the study file"
[ "$(marks "$dir/start.qlr")" = 1 ] || fail "the study file has $(marks "$dir/start.qlr") marks, not 1"
echo "cli recovery: ok"
