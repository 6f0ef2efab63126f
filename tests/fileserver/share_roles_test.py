#!/usr/bin/env python3
"""The roles on a school's file server, tried from workstations' shells: a student can neither change,
replace nor delete a teacher's file, nor another student's; the teacher's account can change and
replace its own files, and they stay the teacher's alone.

    share_roles_test.py <program folder> <setup-classroom-folder>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from school_server import SchoolServer, enter_private_world, Checks  # noqa: E402

TEACHER_FILES = ["thelists.dat", "thelists.bak", "parlevo.dat", "pvdata2.dat", "FRANCE.MID"]

# What a student's shell tries on a file F of someone else's.
ATTACKS = [
    ("changes", 'printf X | dd of="$F" conv=notrunc status=none'),
    ("empties", 'truncate -s 0 "$F"'),
    ("deletes", 'rm -f "$F"'),
    ("renames away", 'mv -f "$F" "$F.old"'),
    ("replaces", 'printf mine > "$F.new" && mv -f "$F.new" "$F"'),
    ("changes the mode of", 'chmod 0666 "$F"'),
]


def attack_all(ws, names):
    """Tries every attack on every file in one shell of the workstation (a shell costs time on a busy
    machine); returns the attacks the server allowed, as (file, what) pairs. The student's own
    leftovers (the "new" files) are removed after."""
    script = "".join(f'F="$S/{name}"; ( {command} ) 2>/dev/null && echo "{name}|{what}"\n'
                     for name in names for what, command in ATTACKS)
    script += "".join(f'rm -f "$S/{name}.new"\n' for name in names)
    done = ws.run(["sh", "-c", script], env={"S": ws.share})
    allowed = [tuple(line.split("|", 1)) for line in done.stdout.splitlines()]
    # chmod reports success on this client and changes nothing: only the server's file tells.
    return [(name, what) for name, what in allowed if what != "changes the mode of"]


def main(program_dir, setup_script):
    checks = Checks()
    with SchoolServer(program_dir, setup_script) as school:
        teacher = school.teacher_ws
        student, other = school.student_ws[0], school.student_ws[1]

        present = [name for name in TEACHER_FILES if school.server_state(name) is not None]
        before = {name: school.server_state(name) for name in present}
        for name, what in attack_all(student, present):
            checks.expect(False, f"a student {what} {name}: the server allowed it")
        for name in present:
            checks.expect(school.server_state(name) == before[name], f"{name} changed by a student's attempts")

        # A student's own file, in the sticky folder: another student cannot touch it either.
        checks.expect(student.ok(["sh", "-c", f'printf mine > "{student.share}/own.txt"']),
                      "a student cannot make a file of their own")
        checks.expect(school.server_owner("own.txt") == student.account, "a student's file is not theirs on the server")
        before_own = school.server_state("own.txt")
        for name, what in attack_all(other, ["own.txt"]):
            checks.expect(False, f"a student {what} another student's file")
        checks.expect(school.server_state("own.txt") == before_own, "a student's file changed by another student")
        checks.expect(student.ok(["rm", f"{student.share}/own.txt"]), "a student cannot delete their own file")
        leftovers = sorted(set(os.listdir(school.folder)) - set(present) - {"highscores.dat"})
        checks.expect(not leftovers, f"files left by refused attempts: {leftovers}")

        # The teacher changes a file in place and replaces one the way the program saves (a new file
        # renamed over the old); both stay the teacher's and no student may write them.
        path = os.path.join(teacher.share, "pvdata2.dat")
        checks.expect(teacher.ok(["sh", "-c", f'printf X | dd of="{path}" conv=notrunc status=none']),
                      "the teacher cannot change pvdata2.dat in place")
        checks.expect(school.server_bytes("pvdata2.dat").startswith(b"X"), "the teacher's change is not on the server")
        path = os.path.join(teacher.share, "thelists.dat")
        checks.expect(teacher.ok(["sh", "-c", f'printf "Liste\\r\\nun\\r\\none\\r\\n" > "{path}.tmp" && mv -f "{path}.tmp" "{path}"']),
                      "the teacher cannot replace thelists.dat")
        checks.expect(school.server_bytes("thelists.dat") == b"Liste\r\nun\r\none\r\n", "the teacher's new lists are not on the server")
        for name in ("pvdata2.dat", "thelists.dat"):
            owner, mode = school.server_owner(name), school.server_mode(name)
            checks.expect(owner == school.teacher and mode & 0o022 == 0,
                          f"{name} after the teacher's change: {owner}, mode {mode:o} (others may write it)")
        for name, what in attack_all(student, ["pvdata2.dat", "thelists.dat"]):
            checks.expect(False, f"a student {what} {name} after the teacher changed it")
        checks.expect(teacher.ok(["rm", os.path.join(teacher.share, "FRANCE.MID")]), "the teacher cannot delete a file")
    return checks.result()


if __name__ == "__main__":
    enter_private_world()
    sys.exit(main(*sys.argv[1:3]))
