#!/usr/bin/python3
# The rest of a teacher's menu: "Backup Lists" copies the word lists aside, "Restore Backup Lists"
# brings them back over a damaged list file, "Enable/Disable Games" switches one activity off,
# "Sound Options" makes sound off the default, and after "Quit Management" the main menu no longer
# shows the switched-off tile.
from parlevo_e2e import JourneyFailed, read_lines, run_journey
from teacher_steps import answer, enter_management

SWITCHED_OFF = "Mot Zap"
SWITCHED_OFF_LINE = 6  # the activities' switches are kept one a line, in tile order
SOUND_OFF = "Sound is  OFF  by default. (Best for running over networks)"


def journey(app):
    delivered = read_lines(app.delivered("thelists.dat"))

    app.window("Parlevo").key("Return")
    app.window("Parlevo!").find("label", SWITCHED_OFF)
    manager = enter_management(app)

    manager.find("push button", "Backup Lists").press(opens_modal=True)
    answer(app, "Backup", "Make a backup copy of your Vocabulary Lists?", "Yes")
    answer(app, "Backup Complete", "Backup successful.", "OK")
    if app.read_data("thelists.bak") != delivered:
        raise JourneyFailed("thelists.bak is not a copy of the word lists")

    # The list file loses all but its first list; the backup brings every list back.
    with open(app.data_path("thelists.dat"), "wb") as f:
        f.write("\r\n".join(delivered[:3]).encode("cp1252") + b"\r\n")
    manager.find("push button", "Restore Backup Lists").press(opens_modal=True)
    answer(app, "Restore", "Restore backup copy of your Vocabulary Lists?", "Yes")
    answer(app, "Restore Complete", "Restore successful.", "OK")
    if app.read_data("thelists.dat") != delivered:
        raise JourneyFailed("the restored thelists.dat differs from the backup")

    manager.find("push button", "Enable/Disable Games").press()
    switches = app.window("Enable/ Disable Parlevo Activities")
    app.no_window("Parlevo Teacher Management")
    box = switches.find("check box", SWITCHED_OFF)
    box.click()
    app.wait_for(lambda: "checked" not in box.states(), f"the box of {SWITCHED_OFF} to clear")
    app.shot("one activity switched off")
    switches.find("push button", "Done").press()
    switches.closed()
    manager = app.window("Parlevo Teacher Management")
    lines = app.read_data("pvdata2.dat")
    expected = ["X" if i == SWITCHED_OFF_LINE else "O" for i in range(10)]
    if lines != expected:
        raise JourneyFailed(f"pvdata2.dat holds {lines}, expected {expected}")

    manager.find("push button", "Sound Options").press()
    sound = app.window("Sound Options")
    choice = sound.find("radio button", SOUND_OFF)
    choice.click()
    app.wait_for(lambda: "checked" in choice.states(), "the sound-off choice to be selected")
    app.shot("sound options")
    sound.find("push button", "Save").press()
    sound.closed()
    if app.read_data("parlevo.dat")[2] != "Sound Off":
        raise JourneyFailed(f"parlevo.dat line 3 is {app.read_data('parlevo.dat')[2]!r}, expected 'Sound Off'")

    manager.find("push button", "Quit Management").press()
    menu = app.window("Parlevo!")
    manager.closed()
    menu.find("label", "Quiz Vocabulaire")
    menu.absent("label", SWITCHED_OFF)
    app.shot("main menu without the switched-off tile")


if __name__ == "__main__":
    run_journey(journey)
