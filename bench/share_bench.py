#!/usr/bin/python3
"""A classroom folder on a school's file server beside a local folder, in the same run: the time from
the start to a usable main menu, and the file work of opening the list chooser and of saving a score.

    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release
    sudo bench/share_bench.py build/release [--runs 7]

Needs root: the server, its accounts and the workstation's mount are made as the tests make them
(tests/fileserver/school_server.py), in namespaces of their own. Everything runs on a student's
workstation as the student: the program finds the share through "data-folder=" in the student's
parlevo.conf, the local folder (in the student's home, seeded with the delivered files) through
PARLEVO_DATA_DIR. Start-up is measured as bench/startup.py measures it (to the main menu "Parlevo!"
mapped, the banner skipped by a key press); the file work by bench/data_folder_bench (Google
Benchmark), whose per-round times are printed. Prints the medians and the ratio share / local.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "fileserver"))
from school_server import SchoolServer, enter_private_world  # noqa: E402
from startup import Screen, run_once, wait_for_window  # noqa: E402
from parlevo_e2e import start_xvfb, stop  # noqa: E402  (startup.py put tests/e2e on the path)


def file_work(ws, bench, folder, runs):
    """Median milliseconds of each benchmark of data_folder_bench in `folder`."""
    done = ws.run([bench, f"--benchmark_repetitions={runs}", "--benchmark_report_aggregates_only=true",
                   "--benchmark_format=csv"], env={"PARLEVO_BENCH_DATA_DIR": folder})
    if done.returncode != 0:
        raise RuntimeError(f"data_folder_bench: {done.stderr.strip()}")
    found = {}
    for line in done.stdout.splitlines():
        fields = line.split(",")  # name, iterations, real_time, cpu_time, time_unit, ...
        if fields[0].endswith('_median"') and fields[4] == "ms":
            found[fields[0].strip('"').split("/")[0].removesuffix("_median")] = float(fields[2])
    if set(found) != {"OpenChooser", "SaveScore"}:
        raise RuntimeError(f"data_folder_bench in {folder} measured {sorted(found)}:\n{done.stdout}{done.stderr}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=os.path.join(SOURCE, "build", "release"))
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    program = os.path.join(build, "program")
    bench = os.path.join(build, "bench", "data_folder_bench")
    for path in (os.path.join(program, "parlevo"), bench):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build it first (see the top of this script)")
    enter_private_world()

    with SchoolServer(program, os.path.join(SOURCE, "scripts", "setup-classroom-folder")) as school:
        ws = school.student_ws[0]
        bench = school.copy_tool(bench)
        uid, gid = ws.uid, os.stat(ws.home).st_gid
        local = os.path.join(ws.home, "local-data")
        shutil.copytree(os.path.join(program, "defaults"), local)
        config = os.path.join(ws.home, ".config", "parlevo")
        os.makedirs(config)
        with open(os.path.join(config, "parlevo.conf"), "w") as f:
            f.write("data-folder=~/mnt/127.0.0.1/parlevo\n")
        runtime = os.path.join(ws.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        for folder, _dirs, files in os.walk(ws.home):
            if folder.startswith(ws.mount):
                continue
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                if not name.startswith(ws.mount):
                    os.lchown(name, uid, gid)

        xvfb, display = start_xvfb(subprocess.DEVNULL)
        try:
            subprocess.run(["xhost", f"+si:localuser:{ws.account}"], env=dict(os.environ, DISPLAY=display),
                           capture_output=True, check=True)
            screen = Screen(display)
            gui = {"DISPLAY": display, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "xcb", "SDL_AUDIODRIVER": "dummy"}
            places = {"share": gui, "local": dict(gui, PARLEVO_DATA_DIR=local)}

            def skip_banner(proc):
                banner = wait_for_window(screen, proc, "Parlevo")
                seen = time.monotonic()
                screen.press_return(banner)
                return seen

            starts = {place: [] for place in places}
            for run in range(options.runs):
                for place in (("share", "local") if run % 2 == 0 else ("local", "share")):
                    command = ws.command([os.path.join(program, "parlevo")], places[place])
                    starts[place].append(run_once(command, os.environ, screen, skip_banner, "Parlevo!")[1])
            work = {"share": file_work(ws, bench, ws.share, options.runs),
                    "local": file_work(ws, bench, local, options.runs)}
        finally:
            stop(xvfb)

    rows = [("start to usable menu", statistics.median(starts["share"]) * 1000, statistics.median(starts["local"]) * 1000)]
    rows += [(label, work["share"][name], work["local"][name])
             for label, name in (("opening the chooser (file work)", "OpenChooser"), ("saving a score", "SaveScore"))]
    print(f"classroom folder on the share beside a local folder, median of {options.runs} runs each")
    print(f"{'':34}{'share (ms)':>12}{'local (ms)':>12}{'share/local':>13}")
    for label, share, here in rows:
        print(f"{label:34}{share:12.1f}{here:12.1f}{share / here:12.2f}x")


if __name__ == "__main__":
    main()
