#!/usr/bin/python3
"""Mutavi's recordings as a screen reader hears them (AT-SPI): with the bench unlocked by keys (the
teacher's shortcut of the quiz), each Enter on the bench changes the name of the journal's line to
"Reading N recorded: X = … cm, U2 = … V", and the screen reader is told of it while the keys stay on
the bench.

Run on a session bus of its own:  dbus-run-session -- /usr/bin/python3 atspi_journal.py MUTAVI
It starts its own X server (Xvfb picks a free display). Every wait is a poll whose deadline only
stops a hung run."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'quellor'))
from atspi_screen_reader import (Atspi, Failure, Heard, children, descendants,  # noqa: E402
                                 isolate_accessibility_bus, start_x, wait_for)

SPOKEN = re.compile(r'^Reading (\d+) recorded: X = \d+\.\d\d cm, U2 = \d+\.\d\d V$')


def main(mutavi):
    folder = tempfile.mkdtemp()
    xvfb, display = start_x(folder)
    os.environ['DISPLAY'] = display
    config = os.path.join(folder, 'config', 'Local AppWizard-Generated Applications')
    os.makedirs(config)
    with open(os.path.join(config, 'Mutavi.conf'), 'w') as out:
        out.write('[Quiz]\nTeacherShortcut=true\n')
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
               XDG_CONFIG_HOME=os.path.join(folder, 'config'), XDG_DATA_HOME=os.path.join(folder, 'data'),
               XDG_RUNTIME_DIR=folder)
    env.pop('WAYLAND_DISPLAY', None)
    isolate_accessibility_bus(folder, display)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()  # the accessibility bus is up before the program looks for it
    names = Heard('object:property-change:accessible-name')
    program = subprocess.Popen([mutavi], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check(desktop, program, names)
    finally:
        program.kill()
        program.wait()
        xvfb.kill()
        xvfb.wait()


def windows(pid):
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(pid)],
                           capture_output=True, text=True).stdout.split()
    return found


def keys(window, *names):
    """Without a window manager the focus is given by hand."""
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
    subprocess.run(['xdotool', 'key', '--clearmodifiers', '--delay', '30', *names], check=True)


def check(desktop, program, names):
    def frame_of_program():
        for app in children(desktop):
            if app.get_process_id() == program.pid:
                frames = [w for w in children(app) if w.get_role_name() == 'frame']
                if frames and descendants(frames[0], 'menu bar'):
                    return frames[0]
    frame = wait_for('Mutavi on the accessibility bus', frame_of_program)
    window = wait_for('the frame on the screen', lambda: windows(program.pid))[0]

    keys(window, 'alt+f', 's')
    quiz = wait_for('the quiz', lambda: [w for w in windows(program.pid) if w != window])[0]
    keys(quiz, 'shift+Tab', 'shift+Tab', 'shift+Tab', 'space', 'Tab', 'Return')
    wait_for('the quiz to close', lambda: windows(program.pid) == [window])

    spoken = names.from_now()
    keys(window, 'Return')
    wait_for('the first recording to be said', lambda: any(SPOKEN.match(s or '') for s in spoken))
    keys(window, 'Right', 'Right', 'Return')  # the keys are still the bench's
    said = wait_for('the second recording to be said',
                    lambda: [s for s in spoken if SPOKEN.match(s or '') and SPOKEN.match(s).group(1) == '2'])
    line = wait_for('the journal line in the frame',
                    lambda: [n for n in descendants(frame, 'label') if n.get_name() == said[0]])
    if windows(program.pid) != [window]:
        raise Failure('the journal opened a window of its own: %r' % windows(program.pid))
    # Every area named: the bench and the plot as canvases, the table, the meters with their units.
    for role, name in (('canvas', 'Bench'), ('canvas', 'Plot of M against X'), ('table', 'Journal table')):
        if not [n for n in descendants(frame, role) if n.get_name() == name]:
            raise Failure('no %s named %r' % (role, name))
    plot = [n for n in descendants(frame, 'canvas') if n.get_name() == 'Plot of M against X'][0]
    if not plot.get_description().startswith('X from'):
        raise Failure('the plot is described as %r' % plot.get_description())
    meters = {n.get_name() for n in descendants(frame, 'label')}
    if not {'U1, V', 'I1, A', 'U2, V', 'X, cm'} <= meters:
        raise Failure('the meters read %r' % sorted(meters))
    for node in [frame] + descendants(frame):
        states = node.get_state_set()
        if states.contains(Atspi.StateType.FOCUSABLE) and states.contains(Atspi.StateType.SHOWING) and \
                (not node.get_name().strip() or node.get_role_name() == 'filler'):
            raise Failure('a focusable %s has the name %r' % (node.get_role_name(), node.get_name()))
    print('said:', ' | '.join(s for s in spoken if SPOKEN.match(s or '')), '; line:', line[0].get_name())


if __name__ == '__main__':
    try:
        main(sys.argv[1])
    except Failure as failure:
        print('FAIL:', failure)
        sys.exit(1)
