#!/usr/bin/python3
"""Quellor read over the accessibility bus (AT-SPI), as a screen reader reads it, in Russian (by the
desktop's locale) or English (--lang en), at a scale factor: the line dialog's edits by their labels,
its first edit focused on opening, a cell of the coefficient table by its row and column, the
toolbar's buttons by their captions, every node that takes the focus or shows a value named and no
filler, the view a named canvas, the menu items and titles named as said; once work has started, the
panel's readings with their values; a mouse move over the plot announces the changed readouts, an
undo's status message is announced, and with the US keyboard layout Alt and the Latin key under a
Cyrillic mnemonic opens its menu.

Run on a session bus of its own:
    dbus-run-session -- /usr/bin/python3 atspi_screen_reader.py QUELLOR ru|en [SCALE]
It starts its own X server (Xvfb picks a free display)."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from atspi_session import (Atspi, Failure, Heard, act, children, descendants, find, frame_of,  # noqa: E402
                           isolate_accessibility_bus, keys, menu_states, program_environment, start_x,
                           stop_x, text_of, unnamed, wait_for, windows)

TEXTS = {
    'ru': {
        'line dialog': 'Параметры Линии', 'cancel': 'Отмена',
        'edits': ('Первый Провод, X (м)', 'Второй Провод, Pt (В)', 'Третий Провод, Y (м)',
                  'Радиус Проводов (м)', 'Координаты Заданной Точки, X (м)'),
        'table item': 'Таблица Коэффициентов', 'table dialog': 'Потенциальные Коэффициенты и Другие Параметры Линии',
        'table': 'Потенциальные Коэффициенты', 'exit': 'Выход',
        'titles': ('Файл', 'Правка', 'Вид', 'Авторы'), 'item': 'Новый',
        'canvas': 'Картина поля', 'title picture': 'Исследование электростатического поля',
        'buttons': ('Начать работу', 'Удалить точку', 'Удалить все точки'),
        'x': 'Координата курсора X, м',
        'readings': ('Координата курсора Y, м', 'Потенциал курсора, В', 'Число отмеченных точек'),
        'undone': 'Отменено: отметка точки',
        # The US layout active: Alt+F is Alt+А, the help menu «&Авторы», and H is Р, its «&Руководство».
        'help keys': ('alt+f', 'h'), 'guide item': 'Руководство', 'guide': 'Руководство - Quellor',
    },
    'en': {
        'line dialog': 'Line Parameters', 'cancel': 'Cancel',
        'edits': ('First Wire, X (m)', 'Second Wire, Pt (V)', 'Third Wire, Y (m)', 'Wire Radius (m)',
                  'Coordinates of the Given Point, X (m)'),
        'table item': 'Table of Coefficients', 'table dialog': 'Potential Coefficients and Other Line Parameters',
        'table': 'Potential Coefficients', 'exit': 'Exit',
        'titles': ('File', 'Edit', 'View', 'Authors'), 'item': 'New',
        'canvas': 'Field picture', 'title picture': 'Investigation of the electrostatic field',
        'buttons': ('Start Work', 'Delete Point', 'Delete All Points'),
        'x': 'Cursor X coordinate, m',
        'readings': ('Cursor Y coordinate, m', 'Cursor potential, V', 'Number of marked points'),
        'undone': 'Undone: marking a point',
        'help keys': ('alt+a', 'g'), 'guide item': 'Guide', 'guide': 'Guide - Quellor',
    },
}


def main(quellor, language, scale):
    folder = tempfile.mkdtemp()
    xvfb, display = start_x(folder, '1280x1024' if scale == 1 else '2560x2048')
    os.environ['DISPLAY'] = display
    env, arguments = program_environment(folder, display, language, scale)
    isolate_accessibility_bus(folder, display)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()  # the accessibility bus is up before the program looks for it
    values = Heard('object:property-change:accessible-value')
    names = Heard('object:property-change:accessible-name')
    program = subprocess.Popen([quellor] + arguments, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        check(desktop, program, values, names, TEXTS[language], scale)
    finally:
        program.kill()
        program.wait()
        stop_x(xvfb)


def open_dialog(app, frame, item, title):
    act(wait_for('the menu item ' + item, lambda: find(frame, 'menu item', item)))
    return wait_for('the dialog ' + title, lambda: find(app, 'dialog', title))


def close_dialog(app, dialog, cancel, title):
    act(find(dialog, 'push button', cancel))
    wait_for('the dialog to close', lambda: find(app, 'dialog', title) is None)


def check(desktop, program, values, names, texts, scale):
    app, frame = frame_of(desktop, program.pid)
    window = wait_for('the frame on the screen', lambda: windows(program.pid))[0]

    # The line dialog: each edit by its group and label, its value the number it shows.
    dialog = open_dialog(app, frame, texts['line dialog'], texts['line dialog'])
    edits = {e.get_name(): text_of(e) for e in descendants(dialog, 'text')}
    for name in texts['edits']:
        if name not in edits or not edits[name]:
            raise Failure('the line dialog reads %r, not an edit %r with its value' % (sorted(edits), name))
    if len(edits) != 12:
        raise Failure('the line dialog has %d named edits, not 12: %r' % (len(edits), sorted(edits)))
    focused = wait_for('a focused control in the line dialog',
                       lambda: [n for n in descendants(dialog) if n.get_state_set().contains(Atspi.StateType.FOCUSED)])
    if focused[0].get_name() != texts['edits'][0]:
        raise Failure('the line dialog opens with the focus on %r, not its first edit' % focused[0].get_name())
    if unnamed(dialog):
        raise Failure('the line dialog has unnamed nodes: %r' % unnamed(dialog))
    close_dialog(app, dialog, texts['cancel'], texts['line dialog'])

    # A cell of the coefficient table says its row and column: α(1,2) in row 1, column 2 (row 0 and
    # column 0 hold the indices).
    dialog = open_dialog(app, frame, texts['table item'], texts['table dialog'])
    table = wait_for('the coefficient table', lambda: find(dialog, 'tree', texts['table']))
    cell = Atspi.Table.get_accessible_at(table, 1, 2).get_name()
    if not re.match(r'^α\(1,2\): -?\d\.\d{3}e[+-]\d\d$', cell):
        raise Failure('the cell in row 1, column 2 reads %r' % cell)
    if unnamed(dialog):
        raise Failure('the coefficient dialog has unnamed nodes: %r' % unnamed(dialog))
    close_dialog(app, dialog, texts['exit'], texts['table dialog'])

    # Every node that takes the focus or shows a value is named and has a role; the menus read as said.
    if unnamed(frame):
        raise Failure('the frame has unnamed nodes: %r' % unnamed(frame))
    items = [n.get_name() for n in descendants(frame, 'menu item')]
    bar = descendants(frame, 'menu bar')[0]
    titles = [n.get_name() for n in children(bar)]
    if texts['item'] not in items or any(re.search(r'\t|&|^\s|\s$', name) for name in items):
        raise Failure('the menu items read %r' % items)
    if not set(texts['titles']) <= set(titles):
        raise Failure('the menu titles read %r' % titles)
    canvas = find(frame, 'canvas', texts['canvas'])
    if canvas is None or texts['title picture'] not in canvas.get_description():
        raise Failure('no canvas named for the view with the title picture described')

    # The toolbar reads its captions; its first button starts the work picture.
    buttons = [b.get_name() for b in descendants(frame, 'push button')]
    for caption in texts['buttons']:
        if caption not in buttons:
            raise Failure('the toolbar reads %r, without %r' % (buttons, caption))
    act(find(frame, 'push button', texts['buttons'][0]))

    def readings():
        found = {}
        for node in descendants(frame, 'label'):
            if 'Text' in node.get_interfaces():
                found[node.get_name()] = text_of(node)
        return found if texts['x'] in found else None
    panel = wait_for('the panel on the accessibility bus', readings)
    for name in texts['readings']:
        if name not in panel:
            raise Failure('the panel reads %r, without %r' % (panel, name))
    if unnamed(frame):
        raise Failure('the frame at work has unnamed nodes: %r' % unnamed(frame))

    # A mouse move over the middle of the plot square changes the readouts, and says so.
    announced = values.from_now()
    view = next(n for n in descendants(frame) if any(c.get_name() == texts['x'] for c in children(n)))
    box = view.get_extents(Atspi.CoordType.SCREEN)
    # Qt 6.4's bridge gives the extents in logical pixels; the pointer moves in the screen's.
    x, y = round((box.x + box.width / 2) * scale), round((box.y + box.height / 2) * scale)
    subprocess.run(['xdotool', 'mousemove', str(x - 7), str(y - 5)], check=True)  # from elsewhere
    subprocess.run(['xdotool', 'mousemove', str(x), str(y)], check=True)
    moved = wait_for('the probe readout to change',
                     lambda: (lambda now: now if now[texts['x']] != '0.00' else None)(readings()))
    wait_for('the changed readout to be announced', lambda: texts['x'] in [n for _, n in announced])

    # A mark and its undo: the status message is announced as the status bar's new name.
    said = names.from_now()
    subprocess.run(['xdotool', 'click', '1'], check=True)
    wait_for('the mark to be counted', lambda: readings()[texts['readings'][2]] == '1')
    keys(window, 'ctrl+z')
    wait_for('the undo to be announced', lambda: ('status bar', texts['undone']) in said)

    # The help menu and its guide by their mnemonics, with the US layout active.
    menu_key, item_key = texts['help keys']
    keys(window, menu_key)
    try:
        wait_for('the help menu to open', lambda: any(
            n.get_name() == texts['guide item'] and n.get_state_set().contains(Atspi.StateType.SHOWING)
            for n in descendants(frame, 'menu item')))
    except Failure as failure:
        raise Failure('%s (%s)' % (failure, menu_states(frame)))
    subprocess.run(['xdotool', 'key', item_key], check=True)  # to the open menu, which has the keyboard
    wait_for('the guide to open', lambda: any(w.get_name() == texts['guide'] for w in children(app)))
    print('line dialog:', ', '.join('%s = %s' % kv for kv in sorted(edits.items())))
    print('cell (1, 2):', cell, '; menu titles:', titles)
    print('panel after a probe:', ', '.join('%s = %s' % kv for kv in moved.items()))


if __name__ == '__main__':
    try:
        main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 1)
    except Failure as failure:
        print('FAIL:', failure)
        sys.exit(1)
