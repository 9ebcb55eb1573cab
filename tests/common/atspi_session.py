"""A program read over the accessibility bus (AT-SPI) as a screen reader reads it, on an X server and an
accessibility bus of the test's own: the pieces the screen-reader tests share. Every wait is a poll
whose deadline only stops a hung run."""
import os
import subprocess
import time
import warnings

warnings.filterwarnings('ignore', category=DeprecationWarning)
import gi  # noqa: E402

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# How each language is chosen: Russian by the desktop's locale, English by the command line.
LANGUAGES = {'ru': ({'LANG': 'ru_RU.UTF-8', 'LC_ALL': 'ru_RU.UTF-8'}, []),
             'en': ({'LANG': 'C.UTF-8', 'LC_ALL': 'C.UTF-8'}, ['--lang', 'en'])}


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


def unnamed(root):
    """The nodes on the screen that take the focus or show a value (a value or a text) but have no name
    or are mere fillers, as 'role name' pairs. A table's cell is no focus of its own (the keys move the
    table's current cell): it counts when it shows a text, so an empty corner of an index grid does not."""
    found = []
    for node in [root] + descendants(root):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            continue
        interfaces = node.get_interfaces()
        shows_value = 'Value' in interfaces or ('Text' in interfaces and Atspi.Text.get_character_count(node) > 0)
        takes_focus = states.contains(Atspi.StateType.FOCUSABLE) and node.get_role_name() != 'table cell'
        if not takes_focus and not shows_value:
            continue
        if not node.get_name().strip() or node.get_role_name() == 'filler':
            found.append('%s %r' % (node.get_role_name(), node.get_name()))
    return found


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
    """The objects (role, name) of every event of one kind, from before the program starts. A Qt program
    sends only the events that some listener asked the registry for: it asks the registry when its
    bridge starts, and learns of a later listener by a signal that can come after the key or the move
    that causes the event, which is then lost. Registered and known to the registry before the
    program starts, the listener misses nothing."""

    def __init__(self, event):
        self.heard = []
        self.listener = Atspi.EventListener.new(self.hear)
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

    def hear(self, event):
        try:  # an object gone by the time its event is read is left out
            # A new name is the event's own: the object may have been renamed again since.
            name = event.any_data if event.type.endswith('accessible-name') and isinstance(event.any_data, str) \
                else event.source.get_name()
            self.heard.append((event.source.get_role_name(), name))
        except GLib.Error:
            pass

    def from_now(self):
        """Forgets what was heard so far; events already sent are taken in first."""
        while GLib.MainContext.default().iteration(False):
            pass
        self.heard.clear()
        return self.heard


def start_x(folder, size='1280x1024'):
    display_file = os.path.join(folder, 'display')
    with open(display_file, 'w') as out:
        # -noreset: a server that resets when its last client leaves drops the clients connecting then.
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-noreset', '-screen', '0', size + 'x24',
                                 '-nolisten', 'tcp'],
                                stdout=out, stderr=subprocess.DEVNULL)
    number = wait_for('Xvfb to give a display', lambda: open(display_file).read().strip())
    # The Latin layout active, as on a lab PC whose student types in English.
    subprocess.run(['setxkbmap', '-display', ':' + number, 'us'], check=True)
    return xvfb, ':' + number


def stop_x(xvfb):
    """Ended by SIGTERM, the server removes its display's lock file and socket; a killed one leaves them
    for the next server to take over, which races with any other server starting then."""
    xvfb.terminate()
    try:
        xvfb.wait(timeout=30)
    except subprocess.TimeoutExpired:
        xvfb.kill()
        xvfb.wait()


def isolate_accessibility_bus(folder, display):
    """The bus launcher puts its socket in $XDG_RUNTIME_DIR/at-spi (~/.cache without one): a run of
    its own there, so that another test's session on the same machine cannot take the socket over."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                  'UpdateActivationEnvironment',
                  GLib.Variant('(a{ss})', ({'XDG_RUNTIME_DIR': folder, 'DISPLAY': display},)),
                  None, 0, -1, None)


def program_environment(folder, display, language, scale):
    """The environment of a program on that display: Qt's bridge on, settings in the folder, the
    language's locale and Qt's scale factor. Returns the environment and the arguments of the language."""
    locale, arguments = LANGUAGES[language]
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
               XDG_CONFIG_HOME=os.path.join(folder, 'config'), XDG_DATA_HOME=os.path.join(folder, 'data'),
               XDG_RUNTIME_DIR=folder, QT_SCALE_FACTOR=str(scale), **locale)
    for name in ('WAYLAND_DISPLAY', 'LANGUAGE', 'LC_MESSAGES', 'QT_SCREEN_SCALE_FACTORS',
                 'QT_AUTO_SCREEN_SCALE_FACTOR', 'QT_ENABLE_HIGHDPI_SCALING'):
        env.pop(name, None)
    return env, arguments


def frame_of(desktop, pid):
    """The program's application and frame (the window with a menu bar) once they are on the bus."""
    def found():
        for app in children(desktop):
            if app.get_process_id() == pid:
                frames = [w for w in children(app) if w.get_role_name() == 'frame']
                if frames and descendants(frames[0], 'menu bar'):
                    return app, frames[0]
    app, frame = wait_for('the program on the accessibility bus', found)
    # Every read asks the program: a state or a name kept from an earlier walk of the tree would be
    # stale once the program changes it without an event that some listener asked for.
    app.set_cache_mask(Atspi.Cache.NONE)
    return app, frame


def windows(pid):
    """The program's windows on the screen, as X window ids."""
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(pid)],
                          capture_output=True, text=True).stdout.split()


def keys(window, *names):
    """Keys to a window; without a window manager the input focus is given to it by hand first."""
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
    subprocess.run(['xdotool', 'key', '--clearmodifiers', '--delay', '30', *names], check=True)


def menu_states(frame):
    """What the menu bar's titles and the focused nodes are, for a failure's message."""
    bar = descendants(frame, 'menu bar')[0]
    titles = ['%s %s' % (t.get_name(), [s.value_nick for s in t.get_state_set().get_states()])
              for t in children(bar)]
    focused = ['%s %r' % (n.get_role_name(), n.get_name()) for n in [frame] + descendants(frame)
               if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
    return 'titles: %s; focused: %s' % ('; '.join(titles), ', '.join(focused))
