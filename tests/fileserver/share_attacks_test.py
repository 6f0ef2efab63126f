#!/usr/bin/env python3
"""A student's attacks on the classroom folder, made from the student's own workstation through the
share, and what the other copies make of them:
  names      a planted link or pipe in place of a file the program opens (thelists.bak, the lock,
             highscores.dat): another workstation's copy still saves, and no file of the teacher's
             is reached through it;
  scores     a student empties, fills with garbage or deletes the score tables: the scores the
             others saved are still in the tables;
  gate       with the delivered password still in place, a student's copy does not open Teacher
             Management.

    share_attacks_test.py <program folder> <setup-classroom-folder> <stress_worker> [attack...]
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from school_server import SchoolServer, enter_private_world, Checks  # noqa: E402


def run_worker(ws, worker, program_dir, *args, timeout=180):
    try:
        return ws.run([worker, *args], env={"PARLEVO_PROGRAM_FOLDER": program_dir}, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def names(checks, school, worker, program_dir):
    attacker, victim = school.student_ws[0], school.student_ws[1]
    planted = []
    for name, plant in (("parlevo.lock", "mkfifo \"$S/parlevo.lock\""),
                        ("parlevo.lock", "ln -s /dev/zero \"$S/parlevo.lock\""),
                        ("thelists.bak", "ln -s parlevo.dat \"$S/thelists.bak\""),
                        ("highscores.dat", "ln -s thelists.dat \"$S/highscores.dat\"")):
        if attacker.ok(["sh", "-c", plant], env={"S": attacker.share}):
            planted.append(plant)
        done = run_worker(victim, worker, program_dir, "place", victim.share, "0", "VIC", "777")
        checks.expect(done is not None, f"after \"{plant}\" a copy on another workstation hangs")
        attacker.run(["rm", "-f", os.path.join(attacker.share, "parlevo.lock")])
    print(f"planted over the share: {planted or 'nothing'}", flush=True)
    for name in ("thelists.dat", "parlevo.dat"):
        checks.expect(not os.path.islink(school.server_path(name)), f"{name} became a link")


def scores(checks, school, worker, program_dir):
    saver, attacker = school.student_ws[1], school.student_ws[0]
    done = run_worker(saver, worker, program_dir, "place", saver.share, "4", "SAV", "4242")
    checks.expect(done is not None and done.returncode == 0, "a student cannot save a score")
    for what, command in (("empties", ': > "$S/highscores.dat"'),
                          ("fills with garbage", 'head -c 1100 /dev/urandom | dd of="$S/highscores.dat" conv=notrunc status=none'),
                          ("deletes", 'rm -f "$S/highscores.dat"')):
        attacker.run(["sh", "-c", command], env={"S": attacker.share})
        table = run_worker(school.teacher_ws, worker, program_dir, "table", school.teacher_ws.share, "4")
        checks.expect(table is not None and "SAV 4242" in table.stdout,
                      f"after a student {what} the score file, the tables lost another's score")


def gate(checks, school, worker, program_dir):
    student = school.student_ws[0]
    done = run_worker(student, worker, program_dir, "gate", student.share)
    checks.expect(done is not None and done.stdout.strip() != "Ready",
                  f"a student's copy opens Teacher Management with the delivered password ({done.stdout.strip() if done else 'hangs'})")


ATTACKS = {"names": names, "scores": scores, "gate": gate}


def main(program_dir, setup_script, worker, *chosen):
    checks = Checks()
    program_dir = os.path.abspath(program_dir)
    with SchoolServer(program_dir, setup_script) as school:
        worker = school.copy_tool(worker)
        for name in chosen or tuple(ATTACKS):
            print(f"--- {name}", flush=True)
            ATTACKS[name](checks, school, worker, program_dir)
    return checks.result()


if __name__ == "__main__":
    enter_private_world()
    sys.exit(main(*sys.argv[1:]))
