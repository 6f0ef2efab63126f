#!/usr/bin/python3
# A teacher clears the high scores and changes the password. "Clear High Scores" answered No keeps the
# score file, answered Yes deletes it, and the next main menu writes empty tables. "Change Password"
# refuses the old password in other capitals, then takes it as stored; the settings file keeps the
# new one only in a protected form. Back at the main menu, the gate raises no alert any more, closes
# without a word on the old password and opens Teacher Management with the new one.
import os

from parlevo_e2e import JourneyFailed, run_journey
from teacher_steps import DELIVERED_PASSWORD, answer, enter_management, expect_lines, type_at_gate

NEW_PASSWORD = "Merle7"
STORED_DEFAULT = "quillbox"  # line 1 as delivered: the change dialog wants it with these capitals
RECORD_SIZE, TABLES = 110, 10


def fresh_table():
    """A table as the main menu writes it: "---" and "0" in places 1 to 10, place 0 all NUL."""
    record = bytearray(RECORD_SIZE)
    for place in range(1, 11):
        record[place * 3:place * 3 + 3] = b"---"
        record[33 + place * 7:40 + place * 7] = b"0".ljust(7)
    return bytes(record)


def seeded_scores():
    """Empty tables but for one score at the top of the second."""
    record = bytearray(fresh_table())
    record[3:6] = b"ZOE"
    record[40:47] = b" 4200".ljust(7)
    return fresh_table() + bytes(record) + fresh_table() * (TABLES - 2)


def read_bytes(app, name):
    with open(app.data_path(name), "rb") as f:
        return f.read()


def clear_high_scores(app, manager):
    scores = app.data_path("highscores.dat")
    if read_bytes(app, "highscores.dat") != seeded_scores():
        raise JourneyFailed("the main menu changed the seeded highscores.dat")
    manager.find("push button", "Clear High Scores").press(opens_modal=True)
    answer(app, "Are you sure?", "Clear High Score Tables?", "No")
    if read_bytes(app, "highscores.dat") != seeded_scores():
        raise JourneyFailed("highscores.dat changed although clearing was refused")
    manager.find("push button", "Clear High Scores").press(opens_modal=True)
    app.window("Are you sure?")
    app.shot("clearing question")
    answer(app, "Are you sure?", "Clear High Score Tables?", "Yes")
    # Rewritten with fresh tables, not deleted: no name is left free for anyone else to take.
    app.wait_for(lambda: os.path.exists(scores) and read_bytes(app, "highscores.dat") == fresh_table() * TABLES,
                 "highscores.dat to hold fresh tables")


def fill_change_dialog(app, dialog, old, new, confirmation):
    for role, name, text in (("password text", "Old Password:", old), ("password text", "New Password:", new),
                             ("password text", "Confirm New Password:", confirmation)):
        dialog.find(role, name).click()
        app.type(text)


def change_password(app, manager):
    settings = app.read_data("parlevo.dat")
    manager.find("push button", "Change Password").press()
    dialog = app.window("Change Teacher Management Password")
    old = dialog.find("password text", "Old Password:")

    # The gate ignores case, the change dialog does not: the boxes empty and nothing is written.
    fill_change_dialog(app, dialog, DELIVERED_PASSWORD, NEW_PASSWORD, NEW_PASSWORD)
    app.key("Return")
    app.wait_for(lambda: old.text == "", "the refused request to empty the boxes")
    expect_lines(app, "parlevo.dat", settings, "a refused password change")

    fill_change_dialog(app, dialog, STORED_DEFAULT, NEW_PASSWORD, NEW_PASSWORD)
    app.shot("password change typed")
    app.key("Return")
    dialog.find("label", "Password Change Successful!")
    app.shot("password changed")
    dialog.find("push button", "OK").press()
    dialog.closed()

    lines = app.read_data("parlevo.dat")
    if NEW_PASSWORD.lower() in lines[0].lower() or lines[0] == settings[0]:
        raise JourneyFailed(f"parlevo.dat line 1 is {lines[0]!r}: the new password in the clear, or unchanged")
    if lines[1:] != settings[1:]:
        raise JourneyFailed(f"parlevo.dat lines after the first changed: {lines[1:]}, were {settings[1:]}")


def journey(app):
    app.window("Parlevo").key("Return")
    manager = enter_management(app)
    app.shot("management menu")
    clear_high_scores(app, manager)
    change_password(app, manager)

    manager.find("push button", "Quit Management").press()
    app.window("Parlevo!")
    app.wait_for(lambda: os.path.exists(app.data_path("highscores.dat")), "the main menu to write the score file")
    if read_bytes(app, "highscores.dat") != fresh_table() * TABLES:
        raise JourneyFailed("the score file written after clearing does not hold ten empty tables")

    # No alert any more; the old password closes the gate and leaves the main menu as it was.
    gate = type_at_gate(app, DELIVERED_PASSWORD, alert=False)
    gate.closed()
    app.window("Parlevo!")
    if app.windows("Parlevo Teacher Management"):
        raise JourneyFailed("the old password opened Teacher Management")
    app.shot("main menu after the old password")

    enter_management(app, NEW_PASSWORD, alert=False)
    app.shot("management opened with the new password")


if __name__ == "__main__":
    run_journey(journey, files={"highscores.dat": seeded_scores()})
