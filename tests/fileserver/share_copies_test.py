#!/usr/bin/env python3
"""Copies of the program's file work (tests/stress/stress_worker) on several workstations at once,
over a school's file server:
  at-once    3 workstations x 10 copies save scores in the same second while the teacher saves lists:
             every score is in the tables, none lost or doubled, and every list is whole;
  crash      a workstation's copy killed (kill -9) while it holds the lock: the others still save,
             and nothing is lost among them afterwards;
  restart    smbd stopped and started again in the middle of saves: no file empty or half-written,
             and the workstations save again afterwards;
  full       the share's disk full: a save fails and says so, the file stays as it was, and with
             room again the same save succeeds.

    share_copies_test.py <program folder> <setup-classroom-folder> <stress_worker> [scenario...]
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from school_server import SchoolServer, enter_private_world, Checks  # noqa: E402

COPIES = 10  # per workstation
SCORES_EACH = 3  # per copy; the three workstations' scores fill nine places of a table


class Copies:
    def __init__(self, school, worker, program_dir):
        self.school = school
        self.worker = worker
        self.program_dir = program_dir

    def start(self, ws, *args, at=None):
        env = {"PARLEVO_PROGRAM_FOLDER": self.program_dir}
        if at is not None:
            env["PARLEVO_STRESS_START"] = str(int(at * 1000))
        return ws.popen([self.worker, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def run(self, ws, *args):
        return ws.run([self.worker, *args], env={"PARLEVO_PROGRAM_FOLDER": self.program_dir})

    def table(self, ws, number):
        """The table's places as (initials, score), sorted."""
        done = self.run(ws, "table", ws.share, str(number))
        return sorted((line[:3].strip(), line[4:].strip()) for line in done.stdout.splitlines())


def finish(process, timeout=120):
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        return None, out, "still running after " + str(timeout) + " s: " + err
    return process.returncode, out, err


def read_lists(data):
    """The lists of a thelists.dat as {name: [lines]}, and the names in file order."""
    text = data.decode("cp1252", errors="replace")
    lists, order, current = {}, [], None
    for line in text.split("\r\n"):
        if line == "<New List>":
            current = None
        elif current is None and line:
            current = line
            order.append(line)
            lists.setdefault(line, [])
        elif current is not None:
            lists[current].append(line)
    return {name: [line for line in lines if line] for name, lines in lists.items()}, order


def stress_pairs(name):
    """The lines of a list the stress worker makes, after its name."""
    return ["un " + name, "one " + name, "deux " + name, "two " + name]


def lists_whole(checks, data, delivered, kept, what):
    lists, order = read_lists(data)
    for name, lines in delivered.items():
        checks.expect(lists.get(name) == lines, f"{what}: the list {name} is not whole")
    for name in kept:
        checks.expect(lists.get(name) == stress_pairs(name), f"{what}: the list {name} is missing or not whole")
    extra = [n for n in order if n not in delivered and n not in kept]
    doubled = len(order) != len(set(order))
    return extra, doubled


def at_once(checks, school, copies):
    delivered, _ = read_lists(school.server_bytes("thelists.dat"))
    start = time.time() + 10  # every copy is started before then, and all save in the same second
    running = []
    for w, ws in enumerate(school.student_ws, start=1):
        for copy in range(COPIES):
            scores = [str(1000 * w + 100 * copy + j) for j in range(1, SCORES_EACH + 1)]
            running.append((copy + 1, scores, copies.start(ws, "place", ws.share, str(copy + 1), f"W{w}", *scores, at=start)))
    teacher = copies.start(school.teacher_ws, "lists", school.teacher_ws.share, "7", "20", at=start)

    expected = {table: [("---", "0")] * (10 - len(school.student_ws) * SCORES_EACH) for table in range(1, COPIES + 1)}
    for table, scores, process in running:
        code, out, err = finish(process)
        checks.expect(code == 0 and out.split() == scores, f"a copy saving {scores}: {code} {err.strip()}")
        w = int(scores[0]) // 1000
        expected[table] += [(f"W{w}", s) for s in scores]
    code, out, err = finish(teacher)
    checks.expect(code == 0, f"the teacher's lists: {err.strip()}")
    kept = out.split("\n")[:-1]

    for table in range(1, COPIES + 1):
        found = copies.table(school.student_ws[0], table)
        checks.expect(found == sorted(expected[table]), f"table {table} holds {found}, not {sorted(expected[table])}")
    extra, doubled = lists_whole(checks, school.server_bytes("thelists.dat"), delivered, kept, "lists saved at once")
    checks.expect(not extra and not doubled, f"lists left that were deleted, or doubled: {extra}")


def crash(checks, school, copies):
    """A copy killed while it holds the lock; the lock file it leaves is the student's own."""
    student, others = school.student_ws[0], school.student_ws[1:]
    holder = copies.start(student, "hold", student.share)
    line = holder.stdout.readline().strip()
    if not checks.expect(line == "held", f"the lock was not taken: {line} {holder.stderr.read() if holder.poll() is not None else ''}"):
        holder.kill()
        return
    os.kill(holder.pid, signal.SIGKILL)
    holder.wait()
    begun = time.monotonic()
    # Every other workstation saves at once into a fresh table while the dead copy's lock is there.
    running = []
    for w, ws in enumerate(others, start=1):
        for copy in range(3):
            scores = [str(50000 + 1000 * w + 10 * copy + j) for j in range(1, 3)]
            running.append((scores, copies.start(ws, "place", ws.share, "10", f"K{w}", *scores)))
    saved = []
    for scores, process in running:
        code, out, err = finish(process)
        checks.expect(code == 0, f"a copy saving after the crash: {code} {err.strip()}")
        saved += out.split()
    print(f"saves after a crash with the lock held: done in {time.monotonic() - begun:.1f} s", flush=True)
    found = [score for _name, score in copies.table(others[0], 10)]
    checks.expect(sorted(saved, key=int)[-10:] == sorted((s for s in found if s != "0"), key=int),
                  f"after the crash the table holds {found}; saved were {saved}")


def restart(checks, school, copies):
    delivered, _ = read_lists(school.server_bytes("thelists.dat"))
    untouched = {name: school.server_bytes(name) for name in ("parlevo.dat", "pvdata2.dat")}
    running = [copies.start(ws, "scores", ws.share, str(w), "40") for w, ws in enumerate(school.student_ws, start=1)]
    teacher = copies.start(school.teacher_ws, "lists", school.teacher_ws.share, "8", "40")
    time.sleep(3)
    school.stop_server(signal.SIGKILL)
    time.sleep(3)
    school.start_server()
    for process in running + [teacher]:
        code, _out, err = finish(process)
        checks.expect(code is not None, f"a copy hangs after the server came back: {err.strip()}")
        if code:
            print(f"a copy stopped with: {err.strip()}", flush=True)
    # Whole files: every list in the file is whole (what was saved before the stop, or not at all),
    # the delivered ones still there; the score tables of full size; the settings untouched.
    lists, _order = read_lists(school.server_bytes("thelists.dat"))
    for name, lines in lists.items():
        if name.startswith("Liste "):
            checks.expect(lines == stress_pairs(name), f"after the restart the list {name} is not whole: {lines}")
        else:
            checks.expect(delivered.get(name) == lines, f"after the restart the list {name} is not whole")
    checks.expect(set(delivered) <= set(lists), "after the restart a delivered list is gone")
    checks.expect(len(school.server_bytes("highscores.dat")) == 1100, "after the restart the score tables are not whole")
    for name, data in untouched.items():
        checks.expect(school.server_bytes(name) == data, f"after the restart {name} changed")
    # The same mounts serve every workstation again.
    for w, ws in enumerate(school.workstations):
        ws.wait_for_share()
        done = copies.run(ws, "place", ws.share, "8", f"R{w}", str(90000 + w))
        checks.expect(done.returncode == 0, f"{ws.host} cannot save after the restart: {done.stderr.strip()}")
    found = [score for _name, score in copies.table(school.teacher_ws, 8)]
    checks.expect(all(str(90000 + w) in found for w in range(len(school.workstations))),
                  f"scores saved after the restart are missing: {found}")
    done = copies.run(school.teacher_ws, "lists", school.teacher_ws.share, "9", "1")
    checks.expect(done.returncode == 0, f"the teacher cannot save lists after the restart: {done.stderr.strip()}")


def full(checks, school, copies):
    """The disk under the share full: a save fails and says so, and leaves the file as it was."""
    lists_before = school.server_bytes("thelists.dat")
    table_before = copies.table(school.teacher_ws, 5)
    filler = school.server_path("filler")
    with open(filler, "wb") as f:
        try:
            while True:
                f.write(b"\0" * 65536)
                f.flush()
        except OSError:
            pass
    teacher = school.teacher_ws
    done = copies.run(teacher, "lists", teacher.share, "6", "1")
    checks.expect(done.returncode != 0 and done.stderr.strip(), "a list saved on a full share was reported as saved")
    print(f"the teacher's copy on a full share: {done.stderr.strip()}", flush=True)
    checks.expect(school.server_bytes("thelists.dat") == lists_before, "a failed save on a full share changed the lists")
    student = school.student_ws[0]
    done = copies.run(student, "place", student.share, "5", "FUL", "5555")
    print(f"a student's score on a full share: exit {done.returncode} {done.stderr.strip()}", flush=True)
    table = copies.table(teacher, 5)
    checks.expect(table == (table_before if done.returncode else sorted(table_before[1:] + [("FUL", "5555")])),
                  f"the table after a score saved on a full share: {table}")
    checks.expect(len(school.server_bytes("highscores.dat")) == 1100, "the score file is not whole on a full share")
    os.remove(filler)
    done = copies.run(teacher, "lists", teacher.share, "6", "1")
    checks.expect(done.returncode == 0, f"with room again the teacher cannot save: {done.stderr.strip()}")
    lists, _order = read_lists(school.server_bytes("thelists.dat"))
    checks.expect(lists.get("Liste 6-0") == stress_pairs("Liste 6-0"), "with room again the list saved is not whole")


SCENARIOS = {"at-once": at_once, "crash": crash, "restart": restart, "full": full}


def main(program_dir, setup_script, worker, *chosen):
    checks = Checks()
    chosen = chosen or tuple(SCENARIOS)
    with SchoolServer(program_dir, setup_script, disk_size="4M" if "full" in chosen else None) as school:
        copies = Copies(school, school.copy_tool(worker), os.path.abspath(program_dir))
        for name in chosen:
            print(f"--- {name}", flush=True)
            SCENARIOS[name](checks, school, copies)
    return checks.result()


if __name__ == "__main__":
    enter_private_world()
    sys.exit(main(*sys.argv[1:]))
