#!/usr/bin/python3
"""Quellor read over the accessibility bus (AT-SPI), as a screen reader reads it: the line dialog's
edits by their labels, its first edit focused on opening, the toolbar's buttons by their captions,
every node that takes the focus named and no filler, the view a named canvas, the menu items named
without their shortcuts, and, once work has started, the panel's readings with their values; a mouse
move over the plot announces the changed readouts, an undo's status message is announced, and with
the US keyboard layout Alt and the Latin key under a Cyrillic mnemonic opens its menu.

Run on a session bus of its own:  dbus-run-session -- /usr/bin/python3 atspi_screen_reader.py QUELLOR
It starts its own X server (Xvfb picks a free display). Every wait is a poll whose deadline only
stops a hung run."""
import os
import subprocess
import sys
import tempfile
import time
import warnings

warnings.filterwarnings('ignore', category=DeprecationWarning)
import gi  # noqa: E402

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402


class Failure(Exception):
    pass


def wait_for(what, fn, seconds=60.0):
    end = time.time() + seconds
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        try:
            found = fn()
            if found:
                return found
        except GLib.Error:
            pass
        time.sleep(0.05)
    raise Failure('timed out waiting for ' + what)


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def descendants(node, role=None):
    found = []
    for child in children(node):
        if role is None or child.get_role_name() == role:
            found.append(child)
        found += descendants(child, role)
    return found


def find(node, role, name):
    for n in descendants(node, role):
        if n.get_name() == name:
            return n
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def accessibility_bus():
    """A connection of its own to the accessibility bus, whose address the session bus gives."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = bus.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', 'GetAddress', None,
                            GLib.VariantType('(s)'), 0, -1, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def act(node):
    """The node's first action, without waiting for the reply (a modal dialog replies when it ends)."""
    a11y = accessibility_bus()
    message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path,
                                              'org.a11y.atspi.Action', 'DoAction')
    message.set_body(GLib.Variant('(i)', (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    a11y.send_message(message, Gio.DBusSendMessageFlags.NONE)
    a11y.flush_sync(None)


class Heard:
    """The names of the objects of every event of one kind, from before the program starts. A Qt program
    sends only the events that some listener asked the registry for: it asks the registry when its
    bridge starts, and learns of a later listener by a signal that can come after the key or the move
    that causes the event, which is then lost. Registered and known to the registry before the
    program starts, the listener misses nothing."""

    def __init__(self, event):
        self.names = []
        self.listener = Atspi.EventListener.new(lambda e: self.names.append(e.source.get_name()))
        self.listener.register(event)
        registry = accessibility_bus()
        # The registry keeps the kind as D-Bus spells it: object:property-change -> Object:PropertyChange.
        kind_on_bus = ':'.join(''.join(w.capitalize() for w in part.split('-')) for part in event.split(':'))

        def known():
            listened = registry.call_sync('org.a11y.atspi.Registry', '/org/a11y/atspi/registry',
                                          'org.a11y.atspi.Registry', 'GetRegisteredEvents', None,
                                          GLib.VariantType('(a(ss))'), 0, -1, None).unpack()[0]
            return any(kind == kind_on_bus for _, kind in listened)
        wait_for('the registry to know the listener of ' + event, known)

    def from_now(self):
        """Forgets what was heard so far; events already sent are taken in first."""
        while GLib.MainContext.default().iteration(False):
            pass
        self.names.clear()
        return self.names


def start_x(folder):
    display_file = os.path.join(folder, 'display')
    with open(display_file, 'w') as out:
        # -noreset: a server that resets when its last client leaves drops the clients connecting then.
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-noreset', '-screen', '0', '1280x1024x24',
                                 '-nolisten', 'tcp'],
                                stdout=out, stderr=subprocess.DEVNULL)
    number = wait_for('Xvfb to give a display', lambda: open(display_file).read().strip())
    # The Latin layout active, as on a lab PC whose student types in English.
    subprocess.run(['setxkbmap', '-display', ':' + number, 'us'], check=True)
    return xvfb, ':' + number


def isolate_accessibility_bus(folder, display):
    """The bus launcher puts its socket in $XDG_RUNTIME_DIR/at-spi (~/.cache without one): a run of
    its own there, so that another test's session on the same machine cannot take the socket over."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                  'UpdateActivationEnvironment',
                  GLib.Variant('(a{ss})', ({'XDG_RUNTIME_DIR': folder, 'DISPLAY': display},)),
                  None, 0, -1, None)


def main(quellor):
    folder = tempfile.mkdtemp()
    xvfb, display = start_x(folder)
    os.environ['DISPLAY'] = display
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
               XDG_CONFIG_HOME=os.path.join(folder, 'config'), XDG_DATA_HOME=os.path.join(folder, 'data'),
               XDG_RUNTIME_DIR=folder, LANG='C.UTF-8', LC_ALL='C.UTF-8')
    env.pop('WAYLAND_DISPLAY', None)
    isolate_accessibility_bus(folder, display)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()  # the accessibility bus is up before the program looks for it
    values = Heard('object:property-change:accessible-value')
    program = subprocess.Popen([quellor], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check(desktop, program, values)
    finally:
        program.kill()
        program.wait()
        # Ended by SIGTERM, the server removes its display's lock file and socket; a killed one leaves them
        # for the next server to take over, which races with any other server starting then.
        xvfb.terminate()
        try:
            xvfb.wait(timeout=30)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()


def check(desktop, program, values):
    def frame_of_program():
        for app in children(desktop):
            if app.get_process_id() == program.pid:
                frames = [w for w in children(app) if w.get_role_name() == 'frame']
                if frames and descendants(frames[0], 'menu bar'):
                    return app, frames[0]
    app, frame = wait_for('Quellor on the accessibility bus', frame_of_program)

    # The line dialog: each edit by its group and label, its value the number it shows.
    act(wait_for('the menu item', lambda: find(frame, 'menu item', 'Параметры Линии')))
    dialog = wait_for('the line dialog', lambda: find(app, 'dialog', 'Параметры Линии'))
    edits = {e.get_name(): text_of(e) for e in descendants(dialog, 'text')}
    for name in ('Первый Провод, X (м)', 'Второй Провод, Pt (В)', 'Третий Провод, Y (м)',
                 'Радиус Проводов (м)', 'Координаты Заданной Точки, X (м)'):
        if name not in edits or not edits[name]:
            raise Failure('the line dialog reads %r, not an edit %r with its value' % (sorted(edits), name))
    if len(edits) != 12:
        raise Failure('the line dialog has %d named edits, not 12: %r' % (len(edits), sorted(edits)))
    focused = wait_for('a focused control in the line dialog',
                       lambda: [n for n in descendants(dialog) if n.get_state_set().contains(Atspi.StateType.FOCUSED)])
    if focused[0].get_name() != 'Первый Провод, X (м)':
        raise Failure('the line dialog opens with the focus on %r, not its first edit' % focused[0].get_name())
    act(find(dialog, 'push button', 'Отмена'))
    wait_for('the line dialog to close', lambda: find(app, 'dialog', 'Параметры Линии') is None)

    # Every node that takes the focus is named and has a role; menu items are named without shortcuts.
    for node in [frame] + descendants(frame):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.FOCUSABLE) or not states.contains(Atspi.StateType.SHOWING):
            continue
        if not node.get_name().strip() or node.get_role_name() == 'filler':
            raise Failure('a focusable %s has the name %r' % (node.get_role_name(), node.get_name()))
    items = [n.get_name() for n in descendants(frame, 'menu item')]
    if 'Новый' not in items or any('\t' in name for name in items):
        raise Failure('the menu items read %r' % items)
    canvas = find(frame, 'canvas', 'Картина поля')
    if canvas is None or 'Исследование электростатического поля' not in canvas.get_description():
        raise Failure('no canvas named for the view with the title picture described')

    # The toolbar reads its captions; its first button starts the work picture.
    buttons = [b.get_name() for b in descendants(frame, 'push button')]
    for caption in ('Начать работу', 'Удалить точку', 'Удалить все точки'):
        if caption not in buttons:
            raise Failure('the toolbar reads %r, without %r' % (buttons, caption))
    act(find(frame, 'push button', 'Начать работу'))

    def readings():
        found = {}
        for node in descendants(frame, 'label'):
            if 'Text' in node.get_interfaces():
                found[node.get_name()] = text_of(node)
        return found if 'Координата курсора X, м' in found else None
    panel = wait_for('the panel on the accessibility bus', readings)
    for name in ('Координата курсора Y, м', 'Потенциал курсора, В', 'Число отмеченных точек'):
        if name not in panel:
            raise Failure('the panel reads %r, without %r' % (panel, name))

    # A mouse move over the middle of the plot square changes the readouts, and says so.
    announced = values.from_now()
    view = next(n for n in descendants(frame)
                if any(c.get_name() == 'Координата курсора X, м' for c in children(n)))
    box = view.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(['xdotool', 'mousemove', str(x - 7), str(y - 5)], check=True)  # from elsewhere
    subprocess.run(['xdotool', 'mousemove', str(x), str(y)], check=True)
    moved = wait_for('the probe readout to change',
                     lambda: (lambda now: now if now['Координата курсора X, м'] != '0.00' else None)(readings()))
    wait_for('the changed readout to be announced', lambda: 'Координата курсора X, м' in announced)

    # A mark and its undo: the status message is announced as the status bar's new name.
    said = []
    names = Atspi.EventListener.new(lambda event: said.append((event.source.get_role_name(), event.source.get_name())))
    names.register('object:property-change:accessible-name')
    subprocess.run(['xdotool', 'click', '1'], check=True)
    wait_for('the mark to be counted', lambda: readings()['Число отмеченных точек'] == '1')
    subprocess.run(['xdotool', 'key', 'ctrl+z'], check=True)
    wait_for('the undo to be announced', lambda: ('status bar', 'Отменено: отметка точки') in said)

    # The US layout active: Alt+F is Alt+А, the help menu «&Авторы», and H is Р, its «&Руководство».
    subprocess.run(['xdotool', 'key', 'alt+f'], check=True)
    wait_for('the help menu to open', lambda: any(
        n.get_name() == 'Руководство' and n.get_state_set().contains(Atspi.StateType.SHOWING)
        for n in descendants(frame, 'menu item')))
    subprocess.run(['xdotool', 'key', 'h'], check=True)
    wait_for('the guide to open', lambda: any(w.get_name() == 'Руководство - Quellor' for w in children(app)))
    print('line dialog:', ', '.join('%s = %s' % kv for kv in sorted(edits.items())))
    print('panel after a probe:', ', '.join('%s = %s' % kv for kv in moved.items()))


if __name__ == '__main__':
    try:
        main(sys.argv[1])
    except Failure as failure:
        print('FAIL:', failure)
        sys.exit(1)
