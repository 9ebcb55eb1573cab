#!/usr/bin/python3
"""Mutavi's recordings as a screen reader hears them (AT-SPI), in Russian (by the desktop's locale) or
English (--lang en), at a scale factor: with the bench unlocked by keys (the quiz opened by its
mnemonics with the US layout active, then the teacher's shortcut), each Enter on the bench changes the
name of the journal's line to "Reading N recorded: X = … cm, U2 = … V", and the screen reader is told
of it while the keys stay on the bench; every area is named, a cell of the journal's table says its
column and row, the menus read as said (no "&", tab or
spaces around), and every node that takes the focus or shows a value is named and no filler.

Run on a session bus of its own:
    dbus-run-session -- /usr/bin/python3 atspi_journal.py MUTAVI ru|en [SCALE]
It starts its own X server (Xvfb picks a free display)."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from atspi_session import (Atspi, Failure, Heard, descendants, find, frame_of, isolate_accessibility_bus,  # noqa: E402
                           keys, program_environment, start_x, stop_x, unnamed, wait_for, windows)

TEXTS = {
    'en': {
        'spoken': re.compile(r'^Reading (\d+) recorded: X = \d+\.\d\d cm, U2 = \d+\.\d\d V$'),
        'areas': (('canvas', 'Bench'), ('canvas', 'Plot of M against X'), ('table', 'Journal table')),
        'plot': 'X from', 'meters': {'U1, V', 'I1, A', 'U2, V', 'X, cm'},
        'cell': re.compile(r'^.+, row 1: \S+$'),
        'quiz keys': ('alt+f', 's'),  # «&File», «&Start»
    },
    'ru': {
        'spoken': re.compile(r'^Отсчёт (\d+) записан: X = \d+\.\d\d см, U2 = \d+\.\d\d В$'),
        'areas': (('canvas', 'Стенд'), ('canvas', 'График M от X'), ('table', 'Таблица журнала')),
        'plot': 'X от', 'meters': {'U1, В', 'I1, А', 'U2, В', 'X, см'},
        'cell': re.compile(r'^.+, строка 1: \S+$'),
        # The US layout active: «&Файл» answers to Alt and the key under Ф (A), «&Начать» to that of Н (Y).
        'quiz keys': ('alt+a', 'y'),
    },
}


def main(mutavi, language, scale):
    folder = tempfile.mkdtemp()
    xvfb, display = start_x(folder, '1280x1024' if scale == 1 else '2560x2048')
    os.environ['DISPLAY'] = display
    config = os.path.join(folder, 'config', 'Local AppWizard-Generated Applications')
    os.makedirs(config)
    with open(os.path.join(config, 'Mutavi.conf'), 'w') as out:
        out.write('[Quiz]\nTeacherShortcut=true\n')
    env, arguments = program_environment(folder, display, language, scale)
    isolate_accessibility_bus(folder, display)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()  # the accessibility bus is up before the program looks for it
    names = Heard('object:property-change:accessible-name')
    program = subprocess.Popen([mutavi] + arguments, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        check(desktop, program, names, TEXTS[language])
    finally:
        program.kill()
        program.wait()
        stop_x(xvfb)


def check(desktop, program, names, texts):
    _, frame = frame_of(desktop, program.pid)
    window = wait_for('the frame on the screen', lambda: windows(program.pid))[0]

    keys(window, *texts['quiz keys'])
    quiz = wait_for('the quiz', lambda: [w for w in windows(program.pid) if w != window])[0]
    keys(quiz, 'shift+Tab', 'shift+Tab', 'shift+Tab', 'space', 'Tab', 'Return')
    wait_for('the quiz to close', lambda: windows(program.pid) == [window])

    spoken = names.from_now()
    said = texts['spoken']

    def recordings(number):
        return [n for _, n in spoken if said.match(n or '') and said.match(n).group(1) == number]
    keys(window, 'Return')
    wait_for('the first recording to be said', lambda: recordings('1'))
    keys(window, 'Right', 'Right', 'Return')  # the keys are still the bench's
    second = wait_for('the second recording to be said', lambda: recordings('2'))
    line = wait_for('the journal line in the frame',
                    lambda: [n for n in descendants(frame, 'label') if n.get_name() == second[0]])
    if windows(program.pid) != [window]:
        raise Failure('the journal opened a window of its own: %r' % windows(program.pid))
    # Every area named: the bench and the plot as canvases, the table, the meters with their units.
    for role, name in texts['areas']:
        if not find(frame, role, name):
            raise Failure('no %s named %r' % (role, name))
    plot = find(frame, *texts['areas'][1])
    if not plot.get_description().startswith(texts['plot']):
        raise Failure('the plot is described as %r' % plot.get_description())
    meters = {n.get_name() for n in descendants(frame, 'label')}
    if not texts['meters'] <= meters:
        raise Failure('the meters read %r' % sorted(meters))
    table = find(frame, *texts['areas'][2])
    cells = [Atspi.Table.get_accessible_at(table, 0, column).get_name()
             for column in range(Atspi.Table.get_n_columns(table))]
    if not cells or not all(texts['cell'].match(cell) for cell in cells):
        raise Failure('the cells of the first row read %r' % cells)
    items = [n.get_name() for n in descendants(frame, 'menu item')]
    if len(items) < 10 or any(re.search(r'\t|&|^\s|\s$', name) for name in items):
        raise Failure('the menu titles and items read %r' % items)
    if unnamed(frame):
        raise Failure('the frame has unnamed nodes: %r' % unnamed(frame))
    print('said:', ' | '.join(n for _, n in spoken if said.match(n or '')), '; line:', line[0].get_name())
    print('first row:', ' | '.join(cells))


if __name__ == '__main__':
    try:
        main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 1)
    except Failure as failure:
        print('FAIL:', failure)
        sys.exit(1)
