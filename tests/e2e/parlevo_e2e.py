"""Whole-program tests: the real Parlevo binary under Xvfb, driven as a screen reader sees it.

A journey is a function that receives a `Session` and drives the program through the accessibility
tree (AT-SPI): windows are found by caption, controls by role and name. Buttons are pressed through
their action, mouse-only labels and pictures are clicked with xdotool at their place on the screen,
keys are typed with xdotool. Every wait polls against a generous deadline; nothing here measures time.

    from parlevo_e2e import run_journey

    def journey(app):
        menu = app.window("Parlevo!")
        menu.find("label", "Quiz Vocabulaire").click()
        app.window(re.compile(r"Choisissez une liste de mots \\(.*"))

    if __name__ == "__main__":
        run_journey(journey)

Each session owns its own Xvfb (a free display chosen at run time), a private D-Bus session with the
accessibility bus, a fresh data folder (which the program seeds), and the program; all of them
are ended when the journey ends, whether it passed or not. See README.md beside this file.
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import unicodedata

# Every wait polls until this many seconds have passed. Generous on purpose: the tests run under the
# sanitizers on a shared machine, and a slow start must not fail a journey.
DEADLINE = 120.0
POLL = 0.2
# Longer than Qt's double-click time (400 ms).
DOUBLE_CLICK_GAP = 0.5

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # Runs in the child before exec: if the harness itself is killed, its helpers go with it.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class JourneyFailed(AssertionError):
    """A step of a journey did not see what it expected."""


# ----------------------------------------------------------------------------------------------
# Reading the data files the way the program does (for expectations computed from the delivered
# files, so that a journey survives content changes).

def read_lines(path):
    """Lines of a data file: UTF-8 when it decodes as such, Windows-1252 otherwise; CR LF, lone CR
    and LF all end a line; no final empty line for a file ending in a line break."""
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("cp1252", errors="replace")
    if text.startswith("\ufeff"):
        text = text[1:]
    lines = re.split(r"\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def word_lists(path):
    """(names in file order, word count) of a thelists.dat, as the list chooser gathers them: line 1
    and every line after "<New List>" are names; every other line is half a word."""
    lines = read_lines(path) if os.path.exists(path) else []
    if not lines:
        return ["No Lists"], 0
    names = [lines[0]]
    halves = 0
    i = 1
    while i < len(lines):
        if lines[i] == "<New List>":
            if i + 1 < len(lines):
                names.append(lines[i + 1])
            i += 2
        else:
            halves += 1
            i += 1
    count = halves // 2 if halves % 2 == 0 else halves / 2
    return names, count


def list_pairs(path, name):
    """The (French, English) pairs of the list called `name` in a thelists.dat, in file order."""
    lines = read_lines(path)
    lists = {}
    words = lists.setdefault(lines[0], []) if lines else []
    i = 1
    while i < len(lines):
        if lines[i] == "<New List>":
            words = lists.setdefault(lines[i + 1], []) if i + 1 < len(lines) else []
            i += 2
        else:
            words.append(lines[i])
            i += 1
    words = lists[name]
    return list(zip(words[0::2], words[1::2]))


def _collation_key(text):
    # Case-insensitive French order: letters compare without accents first (accents only break
    # ties), apostrophes and hyphens are passed over ("l'école" files as "lécole"), and spaces and
    # other punctuation sort before digits and digits before letters.
    base = "".join(c for c in unicodedata.normalize("NFD", text.casefold())
                   if not unicodedata.combining(c) and c not in "'\u2019-\u2010\u2011")
    base = base.replace("\u0153", "oe").replace("\u00e6", "ae")

    def rank(c):
        if c.isspace():
            return (0, "")
        if c.isdigit():
            return (2, c)
        if c.isalpha():
            return (3, c)
        return (1, c)

    return ([rank(c) for c in base], text.casefold(), text)


def french_sorted(names):
    """The program's sort order of list names (case-insensitive, accents as a tie-break). Close to
    the program's ICU collation for ordinary names; names that differ only in punctuation may differ."""
    return sorted(names, key=_collation_key)


# ----------------------------------------------------------------------------------------------
# Controls and windows

def _roles_match(acc, role):
    if role is None:
        return True
    if isinstance(role, str):
        return acc.getRoleName() == role
    return acc.getRole() == role


def _names_match(name, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, re.Pattern):
        return wanted.fullmatch(name or "") is not None
    if callable(wanted):
        return bool(wanted(name or ""))
    return name == wanted


def _describe(role, name):
    what = role if isinstance(role, str) else ("any role" if role is None else str(role))
    if name is None:
        return what
    if isinstance(name, re.Pattern):
        return f'{what} matching /{name.pattern}/'
    if callable(name):
        return f"{what} whose name passes {getattr(name, '__name__', 'a test')}"
    return f'{what} "{name}"'


class Control:
    """One accessible object of the program (a window, a label, a button, a list item...)."""

    def __init__(self, session, acc, window=None):
        self.session = session
        self.acc = acc
        self.window = window if window is not None else self

    # what it is
    @property
    def name(self):
        return self.acc.name or ""

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def description(self):
        return self.acc.description or ""

    def states(self):
        pyatspi = self.session.pyatspi
        state_set = self.acc.getState()
        return {pyatspi.stateToString(s) for s in state_set.getStates()}

    @property
    def showing(self):
        return self.session.pyatspi.STATE_SHOWING in self.acc.getState().getStates()

    @property
    def text(self):
        """The text of an editable or read-only text control, else its accessible name."""
        try:
            t = self.acc.queryText()
            return t.getText(0, -1)
        except NotImplementedError:
            return self.name

    def extents(self):
        """(x, y, width, height) on the screen."""
        box = self.acc.queryComponent().getExtents(self.session.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    # what is inside
    def children(self):
        return [Control(self.session, c, self.window) for c in self.acc if c is not None]

    def descendants(self, role=None, name=None, showing_only=True):
        found = []

        def walk(acc, depth):
            if depth > 40:
                return
            for c in acc:
                if c is None:
                    continue
                try:
                    if showing_only and self.session.pyatspi.STATE_SHOWING not in c.getState().getStates():
                        continue
                    if _roles_match(c, role) and _names_match(c.name, name):
                        found.append(Control(self.session, c, self.window))
                    walk(c, depth + 1)
                except Exception:  # a control that disappeared while we looked
                    continue

        walk(self.acc, 0)
        return found

    def find(self, role=None, name=None, timeout=DEADLINE):
        """Waits for a showing descendant of that role and name (a string matched exactly, a compiled
        regular expression matched whole, or a function of the name) and returns it."""
        return self.session.wait_for(lambda: next(iter(self.descendants(role, name)), None),
                                     f"{_describe(role, name)} in {self.window.name!r}", timeout)

    def find_described(self, role, description, timeout=DEADLINE):
        """Waits for a showing descendant of that role whose accessible description is `description`
        (for controls whose name is the changing word they show, such as a card or an answer box)."""
        return self.session.wait_for(
            lambda: next((c for c in self.descendants(role) if c.description == description), None),
            f'{role} described "{description}" in {self.window.name!r}', timeout)

    def find_all(self, role=None, name=None):
        return self.descendants(role, name)

    def absent(self, role=None, name=None, timeout=DEADLINE):
        """Waits until no showing descendant of that role and name is left."""
        self.session.wait_for(lambda: not self.descendants(role, name),
                              f"{_describe(role, name)} to go from {self.window.name!r}", timeout)

    def items(self):
        """Names of a list's items, in the order shown."""
        return [c.name for c in self.descendants("list item", showing_only=False)]

    def selected_items(self):
        """Names of a list's selected items (Qt's lists offer no selection interface: the items'
        "selected" state says it)."""
        selected = self.session.pyatspi.STATE_SELECTED
        return [c.name for c in self.descendants("list item", showing_only=False)
                if selected in c.acc.getState().getStates()]

    def focused(self, timeout=DEADLINE):
        """Waits for the control of this window that has the keyboard and returns it."""
        state = self.session.pyatspi.STATE_FOCUSED
        return self.session.wait_for(
            lambda: next((c for c in self.descendants() if state in c.acc.getState().getStates()), None),
            f"the control with the keyboard in {self.window.name!r}", timeout)

    # acting on it
    def press(self, opens_modal=False):
        """Runs the control's first action (a button's press). A button that opens a modal box does
        not answer until the box closes: say opens_modal=True and the call returns after a short wait."""
        self.session.refuse_unless_keys(f"press {self.role} {self.name!r}")
        action = self.acc.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        index = next((names.index(n) for n in ("press", "click", "activate") if n in names), 0)
        self.session.log(f"press {self.role} {self.name!r}")
        if not opens_modal:
            action.doAction(index)
            return self
        # The second figure is libatspi's start-up grace: during an application's first minute it
        # waits without limit, so a tool button (whose action clicks at once, where a push button's
        # clicks later) would hold this call until that minute is over. No grace here.
        self.session.atspi.set_timeout(1500, 0)
        try:
            action.doAction(index)
        except Exception:
            pass  # the reply comes only when the modal box closes
        finally:
            self.session.atspi.set_timeout(self.session.atspi_timeout_ms, 60000)
        return self

    def click(self, button=1, repeat=1, at=None):
        """Clicks with the mouse in the middle of the control (or at `at` = (dx, dy) from its top-left
        corner), after raising its window."""
        self.session.refuse_unless_keys(f"click {self.role} {self.name!r}")
        x, y, w, h = self.extents()
        if w <= 0 or h <= 0:
            raise JourneyFailed(f"{self.role} {self.name!r} has no place on the screen")
        px, py = (x + w // 2, y + h // 2) if at is None else (x + at[0], y + at[1])
        self.window.raise_window()
        self.session.log(f"click {self.role} {self.name!r} at {px},{py}")
        # "mousemove --sync" waits for the pointer to move, which it never does when it is already
        # there (a second click on the same control): then the click goes where the pointer is.
        here = dict(line.split("=", 1) for line in
                    self.session.xdotool("getmouselocation", "--shell", check=False).split() if "=" in line)
        if (here.get("X"), here.get("Y")) != (str(px), str(py)):
            self.session.xdotool("mousemove", "--sync", str(px), str(py))
        # Two single clicks at one place closer together than the double-click time are a double
        # click to the program, as they would be from a person: separate clicks leave that time between.
        last = getattr(self.session, "_last_click", None)
        if last is not None and last[0] == (px, py, button):
            time.sleep(max(0.0, DOUBLE_CLICK_GAP - (time.monotonic() - last[1])))
        args = ["click"]
        if repeat > 1:
            args += ["--repeat", str(repeat), "--delay", "120"]
        self.session.xdotool(*args, str(button))
        self.session._last_click = ((px, py, button), time.monotonic())
        return self

    def double_click(self):
        return self.click(repeat=2)

    def select(self, item_name):
        """Clicks the item of this list that has that name (a list item is selected by a click)."""
        item = self.find("list item", item_name)
        item.click()
        return item

    def set_value(self, value):
        """Sets a scroll bar or slider to `value` (as a screen reader does, through its value) and
        waits until it holds it."""
        self.session.refuse_unless_keys(f"set {self.role} {self.name!r}")
        control = self.acc.queryValue()
        self.session.log(f"set {self.role} {self.name!r} to {value}")
        control.currentValue = value
        self.session.wait_for(lambda: control.currentValue == value, f"{self.role} {self.name!r} at {value}")
        return self

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"


class Window(Control):
    """A top-level window of the program."""

    @property
    def caption(self):
        return self.name

    def x_window(self):
        """The X window id, matched by caption and place on the screen."""
        x, y, w, h = self.extents()
        ids = self.session.xdotool("search", "--onlyvisible", "--pid", str(self.session.pid), check=False).split()
        best = None
        for wid in ids:
            name = self.session.xdotool("getwindowname", wid, check=False).rstrip("\n")
            # Qt adds " — <application display name>" to the title it gives the X window.
            if name != self.caption and not name.startswith(self.caption + " \u2014 "):
                continue
            geometry = self.session.xdotool("getwindowgeometry", "--shell", wid, check=False)
            g = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            if (int(g.get("X", -1)), int(g.get("Y", -1)), int(g.get("WIDTH", -1)), int(g.get("HEIGHT", -1))) == (x, y, w, h):
                return wid
            best = best or wid
        if best is None:
            raise JourneyFailed(f"no X window for {self.caption!r}")
        return best

    def raise_window(self):
        """Brings the window to the front before a click. With no window manager every window opens
        at (0, 0), so the one clicked must be on top; under a window manager the window is activated
        as a user's click on it would (the manager raises it and gives it the keyboard)."""
        wid = self.x_window()
        if not self.session.wm:
            self.session.xdotool("windowraise", wid, check=False)
            return
        self.session.xdotool("windowactivate", wid, check=False)
        # A window behind a modal box of its own stays behind it: then the box keeps the keyboard.
        try:
            self.session.wait_for(lambda: self.session.active_x_window() == int(wid, 0),
                                  f"{self.caption!r} to become active", timeout=5)
        except JourneyFailed as e:
            self.session.log(f"({e})")

    def focus(self):
        self.raise_window()
        if not self.session.wm:
            self.session.xdotool("windowfocus", "--sync", self.x_window(), check=False)

    def allowed_actions(self):
        """What the window manager lets the user do with the window (MAXIMIZE_HORZ, RESIZE, CLOSE...)."""
        out = subprocess.run(["xprop", "-id", self.x_window(), "_NET_WM_ALLOWED_ACTIONS"], env=self.session.env,
                             capture_output=True, text=True).stdout
        return set(re.findall(r"_NET_WM_ACTION_(\w+)", out))

    def fixed_size(self):
        """Under a window manager, fails unless the window can be neither maximised nor resized."""
        if self.session.wm:
            allowed = self.allowed_actions()
            if allowed & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}:
                raise JourneyFailed(f"{self.caption!r} can be maximised or resized: {sorted(allowed)}")
        return self

    def in_front(self):
        """True when this window has the keyboard and no other window of the program is above it."""
        wid = int(self.x_window(), 0)
        stack = self.session.stacking()
        return bool(stack) and stack[-1] == wid and self.session.active_x_window() == wid

    def key(self, *keys):
        """Gives this window the keyboard and presses the keys (xdotool names: Return, space, a...)."""
        self.focus()
        self.session.key(*keys)

    def type(self, text):
        self.focus()
        self.session.type(text)

    def closed(self, timeout=DEADLINE):
        """Waits until this window is no longer shown."""
        def gone():
            try:
                return not self.showing
            except Exception:
                return True
        self.session.wait_for(gone, f"window {self.caption!r} to close", timeout)


# ----------------------------------------------------------------------------------------------
# The environment: a display and a session bus of our own (also used by bench/startup.py)

def start_xvfb(log, screen=(800, 600)):
    """Starts Xvfb (screen = (width, height), 24 bits, -noreset) on a free display and returns
    (process, ":N") once it accepts clients. Each caller gets its own display, so parallel runs never
    share one; Xvfb's own lock file settles a race between two runs trying the same number (the loser
    exits, we try the next)."""
    first = 200 + os.getpid() % 500
    for number in range(first, first + 300):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", f"{screen[0]}x{screen[1]}x24", "-noreset", "-nolisten", "tcp",
             "-displayfd", str(write_end)],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            start_new_session=True, preexec_fn=_die_with_parent)
        os.close(write_end)
        ready = b""
        while proc.poll() is None and b"\n" not in ready:
            r, _, _ = select.select([read_end], [], [], 0.5)
            if r:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                ready += chunk
        os.close(read_end)
        if ready.strip() and proc.poll() is None:
            return proc, f":{number}"
        stop(proc)
    raise JourneyFailed("no free display for Xvfb")


# A school desktop's panel: openbox keeps this strip at the top of the screen free, so a maximised
# window is smaller than the screen and starts below it, as under a real panel.
PANEL_HEIGHT = 32
_OPENBOX_RC = f"""<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <margins><top>{PANEL_HEIGHT}</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <desktops><number>1</number></desktops>
</openbox_config>
"""


# Xfce's panel, as xfwm4 sees it: a dock window along the top of the screen that reserves its strip
# (a strut), so the work area and every maximised window start below it. A tiny X client of its own,
# through libX11, because no packaged tool sets a strut.
_PANEL_CLIENT = r"""
import ctypes, signal, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
width, height = int(sys.argv[1]), int(sys.argv[2])
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
panel = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, width, height, 0, 0, 0x3C3C3C)
def atom(name):
    return x.XInternAtom(display, name.encode(), 0)
def put(name, kind, values):
    data = (ctypes.c_long * len(values))(*values)
    x.XChangeProperty(display, panel, atom(name), atom(kind), 32, 0, data, len(values))
put("_NET_WM_WINDOW_TYPE", "ATOM", [atom("_NET_WM_WINDOW_TYPE_DOCK")])
put("_NET_WM_STRUT", "CARDINAL", [0, 0, height, 0])
put("_NET_WM_STRUT_PARTIAL", "CARDINAL", [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
x.XMapWindow(display, panel)
x.XFlush(display)
signal.pause()
"""

WINDOW_MANAGERS = ("openbox", "xfwm4")


def work_area(env):
    """The window manager's work area (_NET_WORKAREA of the first desktop) as (x, y, width, height),
    or None when no window manager has set one."""
    out = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=env, capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.partition("=")[2])]
    return tuple(numbers[:4]) if len(numbers) >= 4 else None


def _wait_until_managed(proc, env, name):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True).stdout
        if "window id" in check:
            return
        if proc.poll() is not None:
            raise JourneyFailed(f"{name} ended at start (exit {proc.returncode})")
        time.sleep(POLL)
    stop(proc)
    raise JourneyFailed(f"{name} did not take the screen")


def start_window_manager(env, folder, log, name="openbox", screen=(800, 600)):
    """Starts the window manager `name` with the top of the screen kept free as under a panel, and
    returns its processes once it manages the screen (it has set the EWMH check window on the root)
    and the work area leaves the panel's strip out. openbox keeps the strip as a margin of its
    configuration; under xfwm4 a dock window reserves it, as Xfce's panel does."""
    env = dict(env, XDG_CONFIG_HOME=os.path.join(folder, "config"))
    if name == "openbox":
        config = os.path.join(folder, "openbox-rc.xml")
        with open(config, "w") as f:
            f.write(_OPENBOX_RC)
        command = ["openbox", "--config-file", config]
    elif name == "xfwm4":
        command = ["xfwm4", "--compositor=off"]
    else:
        raise JourneyFailed(f"no window manager called {name!r}")
    procs = [subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                              start_new_session=True, preexec_fn=_die_with_parent)]
    try:
        _wait_until_managed(procs[0], env, name)
        if name == "xfwm4":
            procs.append(subprocess.Popen(
                [sys.executable, "-c", _PANEL_CLIENT, str(screen[0]), str(PANEL_HEIGHT)], env=env,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True,
                preexec_fn=_die_with_parent))
        wanted = (0, PANEL_HEIGHT, screen[0], screen[1] - PANEL_HEIGHT)
        end = time.monotonic() + DEADLINE
        while work_area(env) != wanted:
            if any(p.poll() is not None for p in procs):
                raise JourneyFailed(f"{name} or its panel ended at start")
            if time.monotonic() > end:
                raise JourneyFailed(f"the work area under {name} is {work_area(env)}, not {wanted}")
            time.sleep(POLL)
    except BaseException:
        for p in procs:
            stop(p)
        raise
    return procs


def start_session_bus(env, log):
    """Starts a private D-Bus session (dbus-run-session) and returns (process, bus address). The
    session lives as long as the `sleep` under it; the accessibility bus (org.a11y.Bus) is activated
    on it when the program or pyatspi first asks for it."""
    env = dict(env)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    proc = subprocess.Popen(
        ["dbus-run-session", "--", "sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec sleep 2147483647'],
        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log,
        start_new_session=True, preexec_fn=_die_with_parent, text=True)
    address = proc.stdout.readline().strip()
    if not address:
        stop(proc)
        raise JourneyFailed("dbus-run-session gave no bus address")
    return proc, address


# ----------------------------------------------------------------------------------------------
# The session

MAIN_MENU = "Parlevo!"
RESOLUTION_BOX = "Resolution!"

class Session:
    """Xvfb + private D-Bus with the accessibility bus + the program in a fresh data folder."""

    def __init__(self, program_dir, shots_dir, screen=(800, 600), wm=None):
        self.screen = screen
        # The window manager's name, or None for a bare display (True, as older callers say it: openbox).
        self.wm = "openbox" if wm is True else (wm or None)
        self.window_managers = []
        self.resolution_box_met = False
        self.placed_windows = set()
        # A journey played from the keyboard alone: no click, no press through the accessibility
        # actions, no value set from outside.
        self.keyboard_only = False
        self.program_dir = os.path.abspath(program_dir)
        self.shots_dir = os.path.abspath(shots_dir)
        self.root = tempfile.mkdtemp(prefix="parlevo-e2e-")
        self.data_dir = os.path.join(self.root, "data")
        self.runtime_dir = os.path.join(self.root, "runtime")
        os.makedirs(self.data_dir)
        os.makedirs(self.runtime_dir, mode=0o700)
        self.display = None
        self.xvfb = None
        self.dbus = None
        self.program = None
        self.pid = None
        self.env = None
        self.shot_number = 0
        self.atspi_timeout_ms = 20000
        self.pyatspi = None
        self.atspi = None
        os.makedirs(self.shots_dir, exist_ok=True)
        for old in os.listdir(self.shots_dir):
            path = os.path.join(self.shots_dir, old)
            if os.path.isfile(path):
                os.remove(path)
        self.log_file = open(os.path.join(self.shots_dir, "journey.log"), "w", encoding="utf-8")
        self.program_log_path = os.path.join(self.shots_dir, "program.log")

    # -- logging
    def log(self, message):
        line = f"[{time.strftime('%H:%M:%S')}] {message}"
        print(line, flush=True)
        self.log_file.write(line + "\n")
        self.log_file.flush()

    # -- the environment
    def start_display(self):
        self.xvfb, self.display = start_xvfb(open(os.path.join(self.shots_dir, "xvfb.log"), "w"), self.screen)
        self.log(f"Xvfb {self.screen[0]}x{self.screen[1]} on {self.display}")
        self.map_accented_letters()

    # French letters that get keys of their own (lower case, with the capital on shift).
    ACCENTED = "éèêëàâçùûüôîïœæöä"

    def map_accented_letters(self):
        """Gives the French accented letters spare keys of their own before the program starts. Left
        to itself, xdotool binds a missing letter to a scratch key for one press and takes it back at
        once; a busy program may look the key up after that and lose the letter."""
        env = dict(os.environ, DISPLAY=self.display)
        table = subprocess.run(["xmodmap", "-pke"], env=env, capture_output=True, text=True, check=True).stdout
        spare = [int(m) for m in re.findall(r"^keycode\s+(\d+) =\s*$", table, re.M) if int(m) > 8]
        # Keep one spare key for xdotool's own use.
        expressions = []
        for keycode, letter in zip(spare[:-1], self.ACCENTED):
            expressions += ["-e", f"keycode {keycode} = U{ord(letter):04X} U{ord(letter.upper()):04X}"]
        subprocess.run(["xmodmap", *expressions], env=env, check=True, capture_output=True)

    def start_bus(self):
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime_dir)
        self.dbus, address = start_session_bus(env, open(os.path.join(self.shots_dir, "dbus.log"), "w"))
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        # pyatspi talks to whatever bus this process's environment names: set it before importing.
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=address,
                          XDG_RUNTIME_DIR=self.runtime_dir)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        import pyatspi
        self.atspi = Atspi
        self.pyatspi = pyatspi
        # The default answer time of 0.8 s is too short for a sanitizer build on a busy machine.
        Atspi.set_timeout(self.atspi_timeout_ms, 60000)
        # The window manager comes once the session bus is there: xfwm4 reads its settings over it
        # (and without one would start a bus of its own that outlives the journey).
        if self.wm:
            self.window_managers = start_window_manager(
                self.env, self.root, open(os.path.join(self.shots_dir, f"{self.wm}.log"), "w"), self.wm,
                self.screen)
            self.log(f"{self.wm} with a {PANEL_HEIGHT}-pixel panel at the top")

    def start_program(self, files=None, args=(), env_extra=None):
        """Writes `files` ({name: text or bytes}) into the data folder, then starts the program
        itself, as the installed `parlevo` starts it; it seeds the folder with the delivered files
        still missing. `env_extra` adds to or overrides the program's environment (SDL's disk audio
        driver in place of the silent one, for instance)."""
        for name, content in (files or {}).items():
            mode = "wb" if isinstance(content, bytes) else "w"
            with open(os.path.join(self.data_dir, name), mode, **({} if mode == "wb" else {"newline": ""})) as f:
                f.write(content)
        env = dict(self.env,
                   PARLEVO_DATA_DIR=self.data_dir,
                   QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1",
                   SDL_AUDIODRIVER="dummy",
                   # leaks are the unit tests' business; a whole run holds the system libraries' own
                   ASAN_OPTIONS="detect_leaks=0",
                   UBSAN_OPTIONS="print_stacktrace=1")
        env.update(env_extra or {})
        binary = os.path.join(self.program_dir, "parlevo")
        self.program_log = open(self.program_log_path, "w")
        self.program = subprocess.Popen([binary, *args], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.program_log, stderr=subprocess.STDOUT,
                                        start_new_session=True, preexec_fn=_die_with_parent)
        self.pid = self.program.pid
        self.resolution_box_met = False
        self.placed_windows = set()
        self.log(f"started {binary} (pid {self.pid}) in {self.data_dir}")

    # -- the accessibility tree
    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self, caption=None, role=None):
        """The program's showing top-level windows with that caption, newest last."""
        app = self.application()
        if app is None:
            return []
        found = []
        for acc in app:
            try:
                if acc is None or self.pyatspi.STATE_SHOWING not in acc.getState().getStates():
                    continue
                if _names_match(acc.name, caption) and _roles_match(acc, role):
                    found.append(Window(self, acc))
            except Exception:
                continue
        return found

    def window(self, caption, role=None, timeout=DEADLINE):
        """Waits for a showing window with that caption (string, compiled regular expression or
        function of the caption) and returns it; the newest one when several match."""
        try:
            win = self.wait_for(lambda: (self.windows(caption, role) or [None])[-1],
                                _describe(role or "window", caption), timeout)
        except JourneyFailed as e:
            try:
                shown = [f"{w.role} {w.caption!r}" for w in self.windows()]
            except Exception:
                shown = []
            raise JourneyFailed(f"{e}; windows shown: {', '.join(shown) or 'none'}") from None
        self.log(f"window {win.caption!r}")
        self._check_inside_work_area(win)
        if win.caption == MAIN_MENU and win.role == "filler":
            self._meet_resolution_box(win)
        return win

    def _check_inside_work_area(self, win):
        """Under a window manager every window the program shows must lie whole inside the work area
        (the screen less the panel), or part of it is out of reach. A window is checked when it is
        first looked up; it may still be on its way to its place (a window is maximised after it
        shows), so the check waits for it to settle there before failing."""
        if not self.wm:
            return
        key = win.acc.path
        if key in self.placed_windows:
            return
        area = work_area(self.env)
        if area is None:
            raise JourneyFailed(f"{self.wm} has set no work area")
        ax, ay, aw, ah = area

        def inside():
            x, y, w, h = win.extents()
            return w > 0 and h > 0 and x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah

        try:
            self.wait_for(inside, f"{win.caption!r} inside the work area {area}", timeout=15)
        except JourneyFailed:
            raise JourneyFailed(f"{win.role} {win.caption!r} at {win.extents()} is not inside the work area "
                                f"{area} of the {self.screen[0]}x{self.screen[1]} screen") from None
        self.placed_windows.add(key)

    def _meet_resolution_box(self, menu):
        """On a screen that is not 800 pixels wide the first main menu of a run, once it is up, says so
        in a box of its own: the box must be in front of the menu with the keyboard, and is answered
        with OK as a user would. Later menus of the same run open without it."""
        if self.screen[0] == 800:
            return
        if self.resolution_box_met:
            # The box would open just after the menu shows: give it that moment before looking.
            time.sleep(1.0)
            if self.windows(RESOLUTION_BOX, "alert"):
                raise JourneyFailed("a second \"Resolution!\" box in one run")
            return
        box = self.wait_for(lambda: (self.windows(RESOLUTION_BOX, "alert") or [None])[-1], "the \"Resolution!\" box")
        self.log("\"Resolution!\" box")
        if not menu.showing:
            raise JourneyFailed("the \"Resolution!\" box came before the main menu showed")
        self.wait_for(box.in_front, "the \"Resolution!\" box in front with the keyboard")
        if self.screen[0] > 800:
            # The program fits a larger screen: nobody is sent back to 800 x 600 any more.
            box.find("label", lambda text: "fills" in text and "decrease" not in text)
        else:
            box.find("label", lambda text: "800 X 600" in text and "increase" in text)
        self.shot("resolution box")
        if self.keyboard_only:
            self.key("Return")
        else:
            box.find("push button", "OK").press()
        box.closed()
        self.resolution_box_met = True

    def refuse_unless_keys(self, what):
        if self.keyboard_only:
            raise JourneyFailed(f"{what}: this journey is played from the keyboard alone")

    def active_x_window(self):
        """The X window that has the keyboard: the window manager's active window, or without one the
        X input focus."""
        if self.wm:
            out = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], env=self.env,
                                 capture_output=True, text=True).stdout
            found = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
            return int(found.group(1), 16) if found else None
        out = self.xdotool("getwindowfocus", "-f", check=False).strip()
        return int(out) if out.isdigit() else None

    def stacking(self):
        """The program's showing X windows from the bottom of the stack to the top."""
        ours = {int(w) for w in self.xdotool("search", "--onlyvisible", "--pid", str(self.pid), check=False).split()}
        if self.wm:
            out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.env,
                                 capture_output=True, text=True).stdout
            order = [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]
        else:
            # xwininfo lists the root's children from the top of the stack down.
            out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                                 capture_output=True, text=True).stdout
            order = [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-fA-F]+)", out, re.M)][::-1]
        return [w for w in order if w in ours]

    def no_window(self, caption, timeout=DEADLINE):
        self.wait_for(lambda: not self.windows(caption), f"no window {caption!r}", timeout)

    # -- waiting
    def wait_for(self, probe, what, timeout=DEADLINE):
        """Polls `probe` until it returns something true and returns that; fails after `timeout`
        seconds or at once when the program has ended."""
        end = time.monotonic() + timeout
        last_error = None
        while True:
            try:
                value = probe()
                if value:
                    return value
            except Exception as e:  # the tree changes under our feet: look again
                last_error = e
            if self.program is not None and self.program.poll() is not None:
                raise JourneyFailed(f"the program ended (exit {self.program.returncode}) while waiting for {what}")
            if time.monotonic() > end:
                extra = f" (last error: {last_error})" if last_error else ""
                raise JourneyFailed(f"gave up waiting for {what}{extra}")
            time.sleep(POLL)

    def wait_exit(self, timeout=DEADLINE):
        """Waits for the program to end by itself and returns its exit code."""
        try:
            code = self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the program did not end")
        self.log(f"program ended with {code}")
        return code

    # -- input and pictures
    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise JourneyFailed(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def key(self, *keys):
        """Presses keys in the window that has the keyboard (xdotool names: Return, space, a, ctrl+c)."""
        self.log(f"key {' '.join(keys)}")
        self.xdotool("key", "--clearmodifiers", "--delay", "80", *keys)

    def type(self, text):
        """Types text in the window that has the keyboard, accents included."""
        self.log(f"type {text!r}")
        # xdotool types a letter missing from the keyboard map through a spare key that gives its
        # lower case (É comes out as é): such capitals are pressed with shift instead.
        run = ""
        for c in text + "\0":
            if c != "\0" and not (ord(c) > 127 and c.isupper()):
                run += c
                continue
            if run:
                self.xdotool("type", "--clearmodifiers", "--delay", "60", "--", run)
                run = ""
            if c != "\0":
                self.xdotool("key", "--clearmodifiers", f"shift+U{ord(c):04X}")

    def grab(self, x, y, w, h):
        """The screen's pixels in that rectangle as RGB bytes, row after row (what a user sees there)."""
        return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, check=True).stdout

    def shot(self, name):
        """Saves a picture of the whole screen as <shots>/<NN>-<name>.png."""
        self.shot_number += 1
        safe = re.sub(r"[^A-Za-z0-9_.-]+", "-", name)
        path = os.path.join(self.shots_dir, f"{self.shot_number:02d}-{safe}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.log(f"screenshot {path}")
        return path

    def dump_tree(self, path):
        """Writes the program's accessibility tree (role, name, states, place) to a file."""
        pyatspi = self.pyatspi
        with open(path, "w", encoding="utf-8") as out:
            app = self.application() if pyatspi else None
            if app is None:
                out.write("(the program is not on the accessibility bus)\n")
                return

            def walk(acc, depth):
                try:
                    states = acc.getState().getStates()
                    flags = "".join(f for f, s in (("S", pyatspi.STATE_SHOWING), ("F", pyatspi.STATE_FOCUSED),
                                                   ("X", pyatspi.STATE_SELECTED)) if s in states)
                    try:
                        b = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        place = f"{b.x},{b.y} {b.width}x{b.height}"
                    except Exception:
                        place = "-"
                    out.write(f"{'  ' * depth}{acc.getRoleName()} {acc.name!r} [{flags}] {place}\n")
                    if depth < 30:
                        for c in acc:
                            if c is not None:
                                walk(c, depth + 1)
                except Exception as e:
                    out.write(f"{'  ' * depth}(gone: {e})\n")

            walk(app, 0)

    # -- the data folder
    def data_path(self, name):
        return os.path.join(self.data_dir, name)

    def read_data(self, name):
        return read_lines(self.data_path(name))

    def delivered(self, name):
        """Path of a delivered default file (what the program seeds a fresh folder with)."""
        return os.path.join(self.program_dir, "defaults", name)

    # -- the end
    def sanitizer_report(self):
        try:
            with open(self.program_log_path, encoding="utf-8", errors="replace") as f:
                log = f.read()
        except OSError:
            return None
        for marker in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
            if marker in log:
                start = log.index(marker)
                return log[max(0, start - 200):start + 3000]
        return None

    def close(self):
        for proc in (self.program, self.dbus, *self.window_managers, self.xvfb):
            if proc is not None:
                stop(proc)
        reap_orphans()
        shutil.rmtree(self.root, ignore_errors=True)
        self.log_file.close()


def stop(proc, grace=3.0):
    """Ends a helper and everything in its process group: TERM, then KILL after a grace period."""
    try:
        pgid = os.getpgid(proc.pid)
    except ProcessLookupError:
        pgid = None
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            if pgid is not None:
                os.killpg(pgid, sig)
            else:
                proc.send_signal(sig)
        except ProcessLookupError:
            pass
        try:
            proc.wait(grace)
            if pgid is not None and sig == signal.SIGTERM:
                # the group may hold more than the leader (dbus-daemon, the accessibility bus)
                time.sleep(0.1)
                os.killpg(pgid, signal.SIGKILL)
            return
        except subprocess.TimeoutExpired:
            continue
        except ProcessLookupError:
            return


def become_subreaper():
    """Makes this process the parent of every orphan among its descendants, so that reap_orphans()
    can end them."""
    _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)


def reap_orphans():
    # The harness is the child subreaper of everything it started: helpers that outlived their parent
    # (the accessibility bus launcher, for one) were handed to us; end and collect them here.
    me = os.getpid()
    for _ in range(50):
        children = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                if int(fields[1]) == me:
                    children.append(int(entry))
            except (OSError, IndexError, ValueError):
                continue
        if not children:
            return
        for pid in children:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
                if pid == 0:
                    break
            except ChildProcessError:
                break
        time.sleep(0.1)


# ----------------------------------------------------------------------------------------------
# Running a journey

def run_journey(journey, files=None, args=(), start=True, keyboard_only=False):
    """Runs `journey(session)` in a fresh environment and exits with 0 when it passes.

    files: {name: text} written into the data folder before the program seeds the rest.
    args: command-line arguments for the program. start=False leaves starting to the journey
    (session.start_program(...)). keyboard_only: the journey may only press keys (see Session).
    Command line: --program-dir (the built program folder), --shots (where screenshots go).
    """
    script = os.path.abspath(sys.argv[0])
    here = os.path.dirname(script)
    name = os.path.splitext(os.path.basename(script))[0]
    parser = argparse.ArgumentParser(description=f"Parlevo whole-program journey {name}")
    parser.add_argument("--program-dir", default=os.environ.get("PARLEVO_PROGRAM_DIR",
                        os.path.join(here, "..", "..", "build", "dev", "program")))
    parser.add_argument("--shots", default=None)
    parser.add_argument("--screen", default="800x600", help="the screen's size, WIDTHxHEIGHT")
    parser.add_argument("--wm", nargs="?", const="openbox", default=None, choices=WINDOW_MANAGERS,
                        help="run under a window manager (openbox when no name is given) with a panel at the top")
    options = parser.parse_args()
    screen = tuple(int(n) for n in options.screen.lower().split("x"))
    kind = {None: "", "openbox": "_wm"}.get(options.wm, f"_{options.wm}")
    suffix = f"{kind}{screen[0]}" if options.wm else ("" if screen == (800, 600) else f"_{screen[0]}")
    shots = options.shots or os.path.join(tempfile.gettempdir(), "parlevo-e2e-shots", name + suffix)

    become_subreaper()
    session = Session(options.program_dir, shots, screen, options.wm)
    session.keyboard_only = keyboard_only

    def on_signal(signum, _frame):
        raise KeyboardInterrupt(f"signal {signum}")

    signal.signal(signal.SIGTERM, on_signal)
    failed = False
    try:
        session.start_display()
        session.start_bus()
        if start:
            session.start_program(files, args)
        journey(session)
        report = session.sanitizer_report()
        if report:
            raise JourneyFailed("the program reported a memory or undefined-behaviour error:\n" + report)
        session.log("journey passed")
    except BaseException as e:  # noqa: B902 - a failure of any kind must leave a picture behind
        failed = True
        session.log(f"FAILED: {e}")
        traceback.print_exc()
        try:
            if session.display:
                session.shot("failure")
            if session.pyatspi:
                session.dump_tree(os.path.join(session.shots_dir, "tree.txt"))
        except Exception as shot_error:
            session.log(f"(no failure picture: {shot_error})")
        try:
            report = session.sanitizer_report()
            if report:
                session.log("program log:\n" + report)
        except Exception:
            pass
    finally:
        session.close()
    print(f"screenshots and logs in {session.shots_dir}", flush=True)
    sys.exit(1 if failed else 0)
