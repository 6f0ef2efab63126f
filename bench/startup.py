#!/usr/bin/python3
"""Start-up time and memory of Parlevo beside a bare Qt Widgets window (the yardstick).

    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARLEVO_TESTS=OFF
    cmake --build build/release
    bench/startup.py build/release [--runs 9] [--before <older build folder>]

Parlevo is started as ./run and the installed `parlevo` start it, the executable itself, in each case:
  fresh      a data folder that does not exist yet (the program makes and seeds it)
  seeded     a folder that already holds the delivered files
  sound off  a seeded folder whose settings turn the sound off
  5 MB list  a seeded folder whose thelists.dat holds 200 lists of 600 pairs
and measured from the start to the main menu "Parlevo!" mapped on the screen, the banner skipped by a
key press as soon as it shows. The yardstick is measured from its start to its window mapped.
With --before, an older build (its folder, for example one made from an older commit) is measured
in the same run in the same cases, started as its own tree starts it (through its launcher script
when that tree has one). All under one Xvfb and private D-Bus session; each round runs every
program and case once, in an order rotated from round to round. Memory is the peak resident set
(VmHWM) one second after the window showed. Prints the medians and the ratios to the yardstick.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
from parlevo_e2e import become_subreaper, reap_orphans, start_session_bus, start_xvfb, stop  # noqa: E402

IS_VIEWABLE = 2


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Screen:
    """One connection to the display that lists the mapped top-level windows and their titles,
    cheap enough to poll every few milliseconds without disturbing what is measured."""

    def __init__(self, display):
        x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # Windows come and go between two requests (the banner closes): ignore the errors that causes
        # instead of letting Xlib end this script.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._ignore_errors = handler_type(lambda display, event: 0)
        x.XSetErrorHandler.argtypes = [handler_type]
        x.XSetErrorHandler(self._ignore_errors)
        self.x = x
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.net_wm_name = x.XInternAtom(self.dpy, b"_NET_WM_NAME", 0)
        # Keys go through the XTEST extension on this same connection: starting a helper program for
        # each press would add its own start-up, tens of milliseconds on a busy machine, to the menu's.
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst = xtst
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        self.return_key = x.XKeysymToKeycode(self.dpy, 0xFF0D)  # XK_Return

    def press_return(self, window):
        """Gives `window` the keyboard and presses Return in it."""
        x = self.x
        x.XSetInputFocus(self.dpy, window, 2, 0)  # RevertToParent, CurrentTime
        self.xtst.XTestFakeKeyEvent(self.dpy, self.return_key, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.dpy, self.return_key, 0, 0)
        x.XFlush(self.dpy)

    def title(self, window):
        x = self.x
        kind, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if x.XGetWindowProperty(self.dpy, window, self.net_wm_name, 0, 1024, 0, 0, ctypes.byref(kind),
                                ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                ctypes.byref(data)) != 0 or not data.value:
            return ""
        text = ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
        x.XFree(data)
        return text

    def mapped_window(self, caption):
        """The id of a viewable top-level window titled `caption` (Qt may add " — <application>"),
        or None."""
        x = self.x
        x.XSync(self.dpy, 0)
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(self.dpy, self.root, ctypes.byref(root_ret), ctypes.byref(parent_ret),
                            ctypes.byref(children), ctypes.byref(count)):
            return None
        found = None
        try:
            for i in range(count.value):
                w = children[i]
                attributes = XWindowAttributes()
                if not x.XGetWindowAttributes(self.dpy, w, ctypes.byref(attributes)):
                    continue
                if attributes.map_state != IS_VIEWABLE:
                    continue
                title = self.title(w)
                if title == caption or title.startswith(caption + " \u2014 "):
                    found = w
        finally:
            if children:
                x.XFree(children)
        return found


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def wait_for_window(screen, proc, caption, deadline=120.0):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        w = screen.mapped_window(caption)
        if w:
            return w
        if proc.poll() is not None:
            raise RuntimeError(f"the program ended (exit {proc.returncode}) before {caption!r} showed")
        time.sleep(0.002)
    raise RuntimeError(f"{caption!r} never showed")


def run_once(command, env, screen, on_first_window, final_caption):
    """(seconds to the first window, seconds to the final window, peak KiB)."""
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        first = on_first_window(proc) - start
        wait_for_window(screen, proc, final_caption)
        shown = time.monotonic() - start
        time.sleep(1.0)
        return first, shown, peak_memory_kib(proc.pid)
    finally:
        stop(proc, grace=0.5)


def source_tree_of(build):
    """The source tree a CMake build folder was made from."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return line.split("=", 1)[1].strip()
    return None


def big_list_file(lists=200, pairs=600):
    """About 5 MB of lists: CR LF lines of plain French and English words."""
    lines = []
    for n in range(lists):
        if n:
            lines.append("<New List>")
        lines.append(f"Liste num\u00e9ro {n + 1}")
        for k in range(pairs):
            lines.append(f"le mot fran\u00e7ais num\u00e9ro {n}-{k}")
            lines.append(f"the English word number {n}-{k}")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


CASES = ("fresh", "seeded", "sound off", "5 MB list")


def prepare_folder(case, folder, defaults, big_list):
    """The data folder for one run of `case`; `fresh` leaves it to be made by the program."""
    if case == "fresh":
        return
    os.makedirs(folder)
    for name in os.listdir(defaults):
        shutil.copy(os.path.join(defaults, name), os.path.join(folder, name))
    if case == "sound off":
        settings = os.path.join(folder, "parlevo.dat")
        with open(settings, "rb") as f:
            text = f.read()
        with open(settings, "wb") as f:
            f.write(text.replace(b"Sound On", b"Sound Off"))
    elif case == "5 MB list":
        with open(os.path.join(folder, "thelists.dat"), "wb") as f:
            f.write(big_list)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=os.path.join(SOURCE, "build", "release"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--before", help="an older build folder, measured in the same run")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    yardstick = os.path.join(build, "bench", "yardstick")
    builds = {"Parlevo": build}
    if options.before:
        builds["before"] = os.path.abspath(options.before)
    for path in [os.path.join(b, "program", "parlevo") for b in builds.values()] + [yardstick]:
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build it first (see the top of this script)")

    # How each build is started: an older tree may have started the program through a launcher.
    commands = {}
    for label, folder in builds.items():
        binary = os.path.join(folder, "program", "parlevo")
        tree = source_tree_of(folder)
        launcher = os.path.join(tree, "scripts", "parlevo-launch") if tree else ""
        commands[label] = [launcher, binary] if os.access(launcher, os.X_OK) else [binary]

    big_list = big_list_file()
    become_subreaper()
    root = tempfile.mkdtemp(prefix="parlevo-bench-")
    runtime = os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700)
    xvfb = bus = None
    measured = [(label, case) for label in builds for case in CASES] + [("yardstick", "")]
    results = {m: [] for m in measured}
    try:
        xvfb, display = start_xvfb(subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="dummy")
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(name, None)
        bus, address = start_session_bus(env, subprocess.DEVNULL)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        screen = Screen(display)

        def skip_banner(proc):
            banner = wait_for_window(screen, proc, "Parlevo")
            seen = time.monotonic()
            screen.press_return(banner)
            return seen

        def yardstick_window(proc):
            wait_for_window(screen, proc, "Yardstick")
            return time.monotonic()

        for run in range(options.runs):
            shift = run % len(measured)
            for label, case in measured[shift:] + measured[:shift]:
                if label == "yardstick":
                    results[(label, case)].append(run_once([yardstick], env, screen, yardstick_window, "Yardstick"))
                    continue
                data = os.path.join(root, f"data-{label}-{CASES.index(case)}-{run}")
                prepare_folder(case, data, os.path.join(builds[label], "program", "defaults"), big_list)
                results[(label, case)].append(run_once(commands[label], dict(env, PARLEVO_DATA_DIR=data), screen,
                                                       skip_banner, "Parlevo!"))
                shutil.rmtree(data, ignore_errors=True)
    finally:
        for proc in (bus, xvfb):
            if proc is not None:
                stop(proc)
        reap_orphans()
        shutil.rmtree(root, ignore_errors=True)

    print(f"start-up under Xvfb, median of {options.runs} interleaved runs")
    for label, folder in builds.items():
        print(f"  {label}: {' '.join(commands[label])}")
    print(f"{'':22}{'first window (ms)':>18}{'main menu (ms)':>16}{'peak (MiB)':>12}{'time':>8}{'memory':>8}")
    medians = {}
    for key, runs in results.items():
        medians[key] = tuple(statistics.median(r[i] for r in runs) for i in range(3))
    _, yt, ym = medians[("yardstick", "")]
    for (label, case), (f, t, m) in medians.items():
        name = f"{label} {case}".strip()
        print(f"{name:22}{f * 1000:18.0f}{t * 1000:16.0f}{m / 1024:12.1f}{t / yt:7.2f}x{m / ym:7.2f}x")
    print("first window: Parlevo's banner, the yardstick's only window; ratios to the yardstick")


if __name__ == "__main__":
    main()
