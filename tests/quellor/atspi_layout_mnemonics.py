#!/usr/bin/python3
"""The layout filter proven needed, in Russian with the US keyboard layout active (setxkbmap in the
test's own X server): Alt+F, the key under the А of the help menu «&Авторы», opens that menu in
Quellor, and does not in a build of Quellor without the filter, where F5 after it still reaches the
frame and starts the work (so Alt+F was taken and did nothing).

Run on a session bus of its own:
    dbus-run-session -- /usr/bin/python3 atspi_layout_mnemonics.py QUELLOR QUELLOR_WITHOUT_FILTER
It starts its own X server (Xvfb picks a free display)."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from atspi_session import (Atspi, Failure, descendants, find, frame_of, isolate_accessibility_bus,  # noqa: E402
                           keys, program_environment, start_x, stop_x, wait_for, windows)

GUIDE_ITEM = 'Руководство'  # the first item of «&Авторы» but one
WORK_READING = 'Координата курсора X, м'  # shown once the work has started


def help_menu_open(frame):
    return any(n.get_name() == GUIDE_ITEM and n.get_state_set().contains(Atspi.StateType.SHOWING)
               for n in descendants(frame, 'menu item'))


def run(program, folder, display, desktop, filtered):
    env, arguments = program_environment(folder, display, 'ru', 1)
    started = subprocess.Popen([program] + arguments, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        _, frame = frame_of(desktop, started.pid)
        window = wait_for('the frame on the screen', lambda: windows(started.pid))[0]
        if filtered:
            keys(window, 'alt+f')
            wait_for('Alt+F to open «&Авторы»', lambda: help_menu_open(frame))
            return
        keys(window, 'alt+f', 'F5')
        wait_for('F5 after Alt+F to start the work', lambda: find(frame, 'label', WORK_READING))
        if help_menu_open(frame):
            raise Failure('without the filter Alt+F opened «&Авторы»: the test shows nothing')
    finally:
        started.kill()
        started.wait()


def main(quellor, without_filter):
    folder = tempfile.mkdtemp()
    xvfb, display = start_x(folder)
    os.environ['DISPLAY'] = display
    isolate_accessibility_bus(folder, display)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()  # the accessibility bus is up before the programs look for it
    try:
        run(without_filter, folder, display, desktop, filtered=False)
        run(quellor, folder, display, desktop, filtered=True)
    finally:
        stop_x(xvfb)
    print('Alt+F with the US layout: nothing without the filter, «&Авторы» with it')


if __name__ == '__main__':
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print('FAIL:', failure)
        sys.exit(1)
