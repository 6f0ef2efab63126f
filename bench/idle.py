#!/usr/bin/python3
"""Wake-ups and CPU of Parlevo while it waits for the user and while an action game runs, beside a
bare Qt Widgets window (the yardstick) measured in the same run.

    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARLEVO_TESTS=OFF
    cmake --build build/release
    bench/idle.py build/release [--seconds 10] [--only list-chooser,asteroids]

Each route starts the program in a fresh data folder under Xvfb with a window manager (openbox, as the
whole-program tests run it), drives it with the whole-program test harness to a window, lets it settle
and then counts, over a fixed time, the context switches of all its threads (voluntary and
nonvoluntary, from /proc/<pid>/task/*/status: each one is a wake-up of a thread) and its CPU time
(/proc/<pid>/stat). The harness sends nothing while a count runs. Each route runs in a process of its own, since the
harness talks to one accessibility bus per process.

Sound goes to SDL's dummy driver, which wakes its own thread once per buffer just as a real device
does: the audio thread's wake-ups are listed apart, so that a window's own timers can be judged
without them. The busiest threads of each count are named, to say where the wake-ups come from.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
from parlevo_e2e import Session, become_subreaper, stop  # noqa: E402
from teacher_steps import DELIVERED_PASSWORD  # noqa: E402
from word_game_steps import open_activity  # noqa: E402

LIST = "Les couleurs"
SETTLE = 1.5  # seconds between reaching a window and starting a count
# A window with a text box is counted once its caret has stopped blinking, as it does ten seconds
# after the last input.
SETTLE_TEXT_BOX = 11.5
AUDIO_THREAD = re.compile(r"SDLAudio")
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def thread_counts(pid):
    """{tid: (name, voluntary context switches, nonvoluntary ones)} of the process's live threads."""
    counts = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return counts
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            voluntary = preempted = 0
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        voluntary = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        preempted = int(line.split()[1])
            counts[tid] = (name, voluntary, preempted)
        except (FileNotFoundError, ProcessLookupError):
            continue
    return counts


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the whole line; the split above starts at field 3
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def measure(pid, seconds):
    """(wake-ups a second of all threads, of the audio thread, of the other threads when they
    blocked (voluntary switches only: no preemption by other programs), CPU %, busiest threads)."""
    before, cpu_before, start = thread_counts(pid), cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    after, cpu_after, elapsed = thread_counts(pid), cpu_seconds(pid), time.monotonic() - start
    per_thread, voluntary = {}, {}
    for tid, (name, v, n) in after.items():
        # a thread born during the count counts from zero
        _, v0, n0 = before.get(tid, (name, 0, 0))
        per_thread[name] = per_thread.get(name, 0) + (v - v0) + (n - n0)
        voluntary[name] = voluntary.get(name, 0) + (v - v0)
    total = sum(per_thread.values())
    audio = sum(n for name, n in per_thread.items() if AUDIO_THREAD.match(name))
    quiet_voluntary = sum(n for name, n in voluntary.items() if not AUDIO_THREAD.match(name))
    busiest = sorted(((n / elapsed, name) for name, n in per_thread.items() if n), reverse=True)[:3]
    return (total / elapsed, audio / elapsed, quiet_voluntary / elapsed, 100.0 * (cpu_after - cpu_before) / elapsed,
            busiest)


class Bench:
    def __init__(self, options):
        self.options = options
        self.program_dir = os.path.join(options.build, "program")
        self.yardstick = os.path.join(options.build, "bench", "yardstick")
        self.rows = []
        self.shots = tempfile.mkdtemp(prefix="parlevo-idle-")

    def wanted(self, label):
        only = self.options.only
        return not only or any(word in label.lower() for word in only)

    def count(self, app, label, pid=None, settle=SETTLE):
        if not self.wanted(label):
            return
        time.sleep(settle)
        total, audio, voluntary, cpu, busiest = measure(pid or app.pid, self.options.seconds)
        who = ", ".join(f"{name} {rate:.0f}" for rate, name in busiest)
        self.rows.append((label, total, total - audio, voluntary, cpu, who))
        print(f"  {label}: {total:.1f} wake-ups/s ({total - audio:.1f} without audio), CPU {cpu:.2f} %", flush=True)
        print("ROW " + json.dumps(self.rows[-1]), flush=True)

    def route(self, name, steps, start=True):
        """Runs `steps(app)` in a fresh session; a route that fails is reported and the others go on."""
        if not any(self.wanted(label) for label in steps.labels):
            return
        print(f"{name}:", flush=True)
        session = Session(self.program_dir, os.path.join(self.shots, name), wm=True)
        session.log = lambda message: None
        try:
            session.start_display()
            session.start_bus()
            if start:
                session.start_program()
            steps(session)
        except Exception as e:  # noqa: BLE001 - one broken route must not lose the others
            print(f"  route {name} failed: {e}", flush=True)
            for label in steps.labels:
                if self.wanted(label) and label not in (r[0] for r in self.rows):
                    self.rows.append((label, None, None, None, None, f"failed: {e}"))
                    print("ROW " + json.dumps(self.rows[-1]), flush=True)
        finally:
            session.close()

    # -- the routes
    def yardstick_route(self, app):
        proc = subprocess.Popen([self.yardstick], env=dict(app.env, QT_QPA_PLATFORM="xcb",
                                                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            app.pid = proc.pid
            app.window("Yardstick")
            app.pid = None
            self.count(app, "bare Qt window (yardstick)", pid=proc.pid)
        finally:
            stop(proc)
    yardstick_route.labels = ["bare Qt window (yardstick)"]

    def asteroids_route(self, app):
        app.window("Parlevo").key("Return")
        menu = app.window("Parlevo!")
        self.count(app, "main menu")
        menu.find("label", "Astéroïdes!").click()
        chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
        self.count(app, "list chooser")
        chooser.find("list", "listes de mots").select(LIST)
        chooser.find("push button", "Commencent>").press()
        options = app.window("Astéroïdes Options")
        self.count(app, "Astéroïdes options")
        options.find("push button", "Continuez").press()
        app.window("Astéroïdes!")
        self.count(app, "Astéroïdes, playing (action)")
    asteroids_route.labels = ["main menu", "list chooser", "Astéroïdes options", "Astéroïdes, playing (action)"]

    def letter_drop_route(self, app):
        open_activity(app, "Lettre Chute", LIST)
        options = app.window("Lettre Chute Options")
        self.count(app, "Lettre Chute options")
        options.find("scroll bar", "Vitesse").set_value(30)
        options.find("push button", "Commencent!").press()
        ready = app.window("\u00CAtes-vous pr\u00EAt??")
        self.count(app, "Lettre Chute, ready prompt")
        ready.find("push button", "OK").press()
        app.no_window("\u00CAtes-vous pr\u00EAt??")
        self.count(app, "Lettre Chute, letter falling (action)")
    letter_drop_route.labels = ["Lettre Chute options", "Lettre Chute, ready prompt",
                                "Lettre Chute, letter falling (action)"]

    def word_zap_route(self, app):
        open_activity(app, "Mot Zap", LIST)
        options = app.window("Mot Zap! Options")
        self.count(app, "Mot Zap options")
        options.find("scroll bar", "Vitesse").set_value(1250)
        options.find("push button", "Continuez").press()
        game = app.window("Mot Zap")
        app.no_window("Mot Zap! Options")
        self.count(app, "Mot Zap, ready sign")
        game.find("label", " Cliquez ici pour continuer").click()
        game.find("panel", "Anglais:")
        self.count(app, "Mot Zap, a turn and its result (action)")
    word_zap_route.labels = ["Mot Zap options", "Mot Zap, ready sign", "Mot Zap, a turn and its result (action)"]

    def guillotine_route(self, app):
        open_activity(app, "Guillotine ", LIST)
        game = app.window("Guillotine ")
        box = game.find("text", "Lettre:")
        if "focused" not in box.states():
            box.click()
        self.count(app, "Guillotine, waiting for a letter", settle=SETTLE_TEXT_BOX)
    guillotine_route.labels = ["Guillotine, waiting for a letter"]

    def teacher_route(self, app):
        app.window("Parlevo").key("Return")
        menu = app.window("Parlevo!")
        menu.find("push button", "Professeur").click()
        app.window("Password Alert").find("push button", "OK").press()
        gate = app.window("Management Password")
        gate.find("password text", "password").click()
        self.count(app, "password box", settle=SETTLE_TEXT_BOX)
        app.type(DELIVERED_PASSWORD)
        app.key("Return")
        manager = app.window("Parlevo Teacher Management")
        app.no_window("Parlevo!")
        self.count(app, "Teacher Management")
        manager.find("push button", "Create New Word List").press()
        naming = app.window("Create New Vocabulary List")
        naming.find("text", "name of the new list").click()
        self.count(app, "new list's name box", settle=SETTLE_TEXT_BOX)
    teacher_route.labels = ["password box", "Teacher Management", "new list's name box"]

    def sound_options_route(self, app):
        app.window("Parlevo").key("Return")
        menu = app.window("Parlevo!")
        menu.find("push button", "Professeur").click()
        app.window("Password Alert").find("push button", "OK").press()
        app.window("Management Password").find("password text", "password").click()
        app.type(DELIVERED_PASSWORD)
        app.key("Return")
        app.window("Parlevo Teacher Management").find("push button", "Sound Options").press()
        app.window("Sound Options")
        self.count(app, "Sound Options")
    sound_options_route.labels = ["Sound Options"]

    def routes(self):
        return {"yardstick": (self.yardstick_route, False), "asteroids": (self.asteroids_route, True),
                "letter-drop": (self.letter_drop_route, True), "word-zap": (self.word_zap_route, True),
                "guillotine": (self.guillotine_route, True), "teacher": (self.teacher_route, True),
                "sound-options": (self.sound_options_route, True)}

    def run_route(self, name):
        steps, start = self.routes()[name]
        try:
            self.route(name, steps, start)
        finally:
            shutil.rmtree(self.shots, ignore_errors=True)

    def run(self):
        """Each route in a child process of its own; their rows are gathered here."""
        shutil.rmtree(self.shots, ignore_errors=True)
        for name, (steps, _) in self.routes().items():
            if not any(self.wanted(label) for label in steps.labels):
                continue
            command = [sys.executable, os.path.abspath(__file__), self.options.build, "--route", name,
                       "--seconds", str(self.options.seconds), "--only", ",".join(self.options.only)]
            child = subprocess.run(command, stdout=subprocess.PIPE, text=True)
            for line in child.stdout.splitlines():
                if line.startswith("ROW "):
                    self.rows.append(tuple(json.loads(line[4:])))
                else:
                    print(line, flush=True)

    def report(self):
        print()
        print(f"wake-ups and CPU over {self.options.seconds:g} s in each window ({self.options.build}; "
              "sound to the dummy driver)")
        print(f"{'':42}{'wake-ups/s':>11}{'w/o audio':>11}{'voluntary':>11}{'CPU %':>8}   busiest threads (wake-ups/s)")
        for label, total, quiet, voluntary, cpu, who in self.rows:
            if total is None:
                print(f"{label:42}{'-':>11}{'-':>11}{'-':>11}{'-':>8}   {who}")
            else:
                print(f"{label:42}{total:11.1f}{quiet:11.1f}{voluntary:11.1f}{cpu:8.2f}   {who}")
        print("w/o audio: without the audio thread's own wake-ups (one per sound buffer); voluntary: of those, the "
              "times a thread slept and woke (the rest are preemptions, which depend on the machine's load); "
              "action: a game that moves, where about 64 a second is the goal")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=os.path.join(SOURCE, "build", "release"))
    parser.add_argument("--seconds", type=float, default=10.0, help="length of each count")
    parser.add_argument("--only", default="", help="comma-separated words: count only windows whose label has one")
    parser.add_argument("--route", help=argparse.SUPPRESS)  # one route, in the child process
    options = parser.parse_args()
    options.build = os.path.abspath(options.build)
    options.only = [w.strip().lower() for w in options.only.split(",") if w.strip()]
    for path in (os.path.join(options.build, "program", "parlevo"), os.path.join(options.build, "bench", "yardstick")):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build {options.build} first (see the top of this script)")
    become_subreaper()
    bench = Bench(options)
    if options.route:
        bench.run_route(options.route)
        return
    bench.run()
    bench.report()


if __name__ == "__main__":
    main()
