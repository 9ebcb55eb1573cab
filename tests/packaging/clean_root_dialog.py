#!/usr/bin/python3
"""Run by clean_root_inside.sh on a session bus of its own: Quellor's window under Xvfb in a Russian
session, "Открыть..." from its file menu, and Qt's own file dialog read over the accessibility bus: its
labels and buttons are Qt's Russian texts, none of the English ones. Every wait is a poll whose deadline
only stops a hung run."""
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


def wait_for(what, fn, seconds=120.0):
    end = time.time() + seconds
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        try:
            found = fn()
            if found:
                return found
        except GLib.Error:
            pass
        time.sleep(0.1)
    print('FAIL: timed out waiting for ' + what)
    sys.exit(1)


def descendants(node):
    found = []
    for child in (node.get_child_at_index(i) for i in range(node.get_child_count())):
        if child:
            found.append(child)
            found += descendants(child)
    return found


def act(node):
    """The node's first action, without waiting for the reply (a modal dialog replies when it ends)."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = bus.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', 'GetAddress', None,
                            GLib.VariantType('(s)'), 0, -1, None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path, 'org.a11y.atspi.Action', 'DoAction')
    message.set_body(GLib.Variant('(i)', (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    a11y.send_message(message, Gio.DBusSendMessageFlags.NONE)
    a11y.flush_sync(None)


def main():
    folder = tempfile.mkdtemp()
    with open(os.path.join(folder, 'display'), 'w') as out:
        # -noreset: a server that resets when its last client leaves drops the clients connecting then.
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-noreset', '-screen', '0', '1280x1024x24',
                                 '-nolisten', 'tcp'],
                                stdout=out, stderr=subprocess.DEVNULL)
    number = wait_for('Xvfb', lambda: open(os.path.join(folder, 'display')).read().strip())
    env = dict(os.environ, DISPLAY=':' + number, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
               XDG_RUNTIME_DIR=folder)
    os.environ.update(DISPLAY=env['DISPLAY'], XDG_RUNTIME_DIR=folder)
    desktop = Atspi.get_desktop(0)
    desktop.get_child_count()
    program = subprocess.Popen(['quellor'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def application():
            apps = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
            return next((a for a in apps if a and a.get_process_id() == program.pid), None)
        app = wait_for('Quellor on the accessibility bus', application)
        item = wait_for('the menu item "Открыть..."', lambda: next(
            (n for n in descendants(app) if n.get_role_name() == 'menu item' and n.get_name().startswith('Открыть')),
            None))
        act(item)

        def dialog_names():
            for node in descendants(app):
                if node.get_role_name() in ('dialog', 'file chooser'):
                    names = {n.get_name() for n in descendants(node)}
                    if {'Отмена', 'Cancel'} & names:
                        return names
            return None
        names = wait_for('the file dialog', dialog_names)
        for russian in ('Перейти к:', 'Имя файла:', 'Типы файлов:', 'Отмена'):
            if russian not in names:
                print('FAIL: the file dialog has no %r: %r' % (russian, sorted(names)))
                sys.exit(1)
        english = {'Look in:', 'File name:', 'Files of type:', 'Cancel'} & names
        if english:
            print('FAIL: the file dialog is English in part: %r' % sorted(english))
            sys.exit(1)
        print('clean root: Qt\'s file dialog in Russian: Перейти к:, Имя файла:, Типы файлов:, Отмена')
    finally:
        program.kill()
        program.wait()
        xvfb.kill()
        xvfb.wait()


main()
