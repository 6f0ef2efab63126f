#!/usr/bin/python3
"""The whole program on a school's file server: on a student's workstation, the student's copy plays
Embrouillement with its data folder on the share and saves a score; on the teacher's workstation,
the teacher's copy opens Teacher Management there. Each copy runs as its account, under an Xvfb and
D-Bus session of its own, driven through its accessibility tree as the journeys of tests/e2e are.

    share_journey.py <program folder> <setup-classroom-folder> <stress_worker> <shots folder> student|teacher

Run as root, it makes the server (tests/fileserver/school_server.py) and runs itself again on each
workstation, as that workstation's account, with PARLEVO_SHARE_ROLE naming the copy's part.
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

LIST = "Les couleurs"
INITIALS = "ELV"


def student(app):
    from word_game_steps import enter_initials, start_scramble
    start_scramble(app, LIST)
    app.key("Return")
    won = app.window("Vous avez gagn\u00e9!")
    table = enter_initials(app, INITIALS)
    app.shot("score saved on the share")
    table.find("push button", "OK").press()
    table.closed()
    won.find("push button", "Non").press()
    app.window("Parlevo!")


def teacher(app):
    from teacher_steps import enter_management
    app.window("Parlevo").key("Return")
    manager = enter_management(app)
    app.shot("teacher management on the share")
    manager.find(None, "Lists")


def on_workstation():
    from parlevo_e2e import run_journey
    role = os.environ["PARLEVO_SHARE_ROLE"]
    journey = {"student": student, "teacher": teacher}[role]

    def start_on_share(app):
        app.start_program(env_extra={"PARLEVO_DATA_DIR": os.environ["PARLEVO_SHARE_FOLDER"]})
        journey(app)

    sys.argv = [sys.argv[0], "--program-dir", os.environ["PARLEVO_SHARE_PROGRAM"], "--shots", os.environ["PARLEVO_SHARE_SHOTS"]]
    run_journey(start_on_share, start=False)


def main(program_dir, setup_script, worker, shots, role):
    from school_server import SchoolServer, Checks
    checks = Checks()
    program_dir = os.path.abspath(program_dir)
    with SchoolServer(program_dir, setup_script) as school:
        worker = school.copy_tool(worker)
        ws = school.student_ws[0] if role == "student" else school.teacher_ws
        ws_shots = os.path.join(ws.home, "shots")  # the account writes its pictures there
        os.makedirs(ws_shots)
        os.chown(ws_shots, ws.uid, -1)
        done = ws.run(["/usr/bin/python3", os.path.abspath(__file__)], env={
            "PARLEVO_SHARE_ROLE": role, "PARLEVO_SHARE_FOLDER": ws.share, "PARLEVO_SHARE_PROGRAM": program_dir,
            "PARLEVO_SHARE_SHOTS": ws_shots, "PYTHONDONTWRITEBYTECODE": "1"}, capture_output=False)
        checks.expect(done.returncode == 0, f"the {role}'s journey on {ws.host} failed")
        shutil.copytree(ws_shots, os.path.join(shots, role), dirs_exist_ok=True)
        if role == "student":
            table = ws.run([worker, "table", ws.share, "2"], env={"PARLEVO_PROGRAM_FOLDER": program_dir}).stdout
            checks.expect(any(line.startswith(INITIALS) for line in table.splitlines()),
                          f"the student's score is not in the Embrouillement table on the server:\n{table}")
    return checks.result()


if __name__ == "__main__":
    if os.environ.get("PARLEVO_SHARE_ROLE"):
        on_workstation()
    else:
        from school_server import enter_private_world
        enter_private_world()
        sys.exit(main(*sys.argv[1:6]))
