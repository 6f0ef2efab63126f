#!/usr/bin/python3
"""Start-up time and memory of Parlevo beside a bare Qt Widgets window (the yardstick).

    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARLEVO_TESTS=OFF
    cmake --build build/bench
    bench/startup.py build/bench [--runs 7]

Parlevo: from the launch (scripts/parlevo-launch in a fresh data folder, as ./run starts it) to the
main menu "Parlevo!" mapped on the screen, the banner skipped by a key press as soon as it shows.
Yardstick: from the launch to its window mapped. Both under the same Xvfb and private D-Bus session,
runs alternating. Memory is the peak resident set (VmHWM) one second after the window showed.
Prints the medians and the ratios.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=os.path.join(SOURCE, "build", "bench"))
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    parlevo = os.path.join(build, "program", "parlevo")
    yardstick = os.path.join(build, "bench", "yardstick")
    for path in (parlevo, yardstick):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build {build} first (see the top of this script)")

    become_subreaper()
    root = tempfile.mkdtemp(prefix="parlevo-bench-")
    runtime = os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700)
    xvfb = bus = None
    try:
        xvfb, display = start_xvfb(subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="dummy")
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(name, None)
        bus, address = start_session_bus(env, subprocess.DEVNULL)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        screen = Screen(display)
        launcher = os.path.join(SOURCE, "scripts", "parlevo-launch")

        def skip_banner(proc):
            banner = wait_for_window(screen, proc, "Parlevo")
            seen = time.monotonic()
            subprocess.run(["xdotool", "windowfocus", str(banner), "key", "Return"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return seen

        results = {"Parlevo": [], "yardstick": []}
        for run in range(options.runs):
            data = os.path.join(root, f"data{run}")
            results["Parlevo"].append(run_once([launcher, parlevo], dict(env, PARLEVO_DATA_DIR=data), screen,
                                               skip_banner, "Parlevo!"))
            results["yardstick"].append(run_once([yardstick], env, screen,
                                                 lambda proc: wait_for_window(screen, proc, "Yardstick") and time.monotonic(),
                                                 "Yardstick"))
    finally:
        for proc in (bus, xvfb):
            if proc is not None:
                stop(proc)
        reap_orphans()
        shutil.rmtree(root, ignore_errors=True)

    print(f"start-up under Xvfb, median of {options.runs} runs ({build})")
    print(f"{'':12}{'first window (ms)':>20}{'menu / window (ms)':>20}{'peak memory (MiB)':>20}")
    medians = {}
    for name, runs in results.items():
        f = statistics.median(r[0] for r in runs) * 1000
        t = statistics.median(r[1] for r in runs) * 1000
        m = statistics.median(r[2] for r in runs) / 1024
        medians[name] = (t, m)
        print(f"{name:12}{f:20.0f}{t:20.0f}{m:20.1f}")
    (pt, pm), (yt, ym) = medians["Parlevo"], medians["yardstick"]
    print(f"{'ratio':12}{'':20}{pt / yt:19.2f}x{pm / ym:19.2f}x   (goal: within 1.5x on both)")
    print("first window: Parlevo's banner, the yardstick's only window; menu: Parlevo's main menu")


if __name__ == "__main__":
    main()
