#!/usr/bin/python3
# A teacher brings a list in from a spreadsheet: Teacher Management, "Lists" > "Import Word List...",
# the file picked in the file dialog, the preview checked (header recognised with its notes column,
# French column found, the list renamed), "Import", and the message saying what came in and what was
# left out. Then a flash-card app's plain-text export, whose HTML comes in as plain words. The list
# file keeps every earlier list as it was and gains the new ones at its end. A student then plays the
# first new list in Embrouillement and wins with a word of it.
from parlevo_e2e import JourneyFailed, run_journey
from teacher_steps import SEPARATOR, enter_management, expect_lines
from word_game_steps import choose_from_menu, enter_initials, open_activity

FILE = "animaux de la ferme.csv"
NAME = "La ferme"
# Semicolons, as a French spreadsheet saves, in Windows-1252; the English column comes first and a
# column of notes last.
CSV = ("Anglais;Fran\u00e7ais;Remarques\r\n"
       "cow;vache;\r\n"
       "\"hen; a female chicken\";poule;p. 4\r\n"
       "horse;cheval;p. 12\r\n"
       "donkey\r\n"
       "duck;;\r\n"
       "goat;ch\u00e8vre;\r\n").encode("cp1252")
PAIRS = [("vache", "cow"), ("poule", "hen; a female chicken"), ("cheval", "horse"), ("ch\u00e8vre", "goat")]

# A flash-card app's "notes in plain text" export: its header lines, tabs, HTML, a tags column.
NOTES_FILE = "Nourriture.txt"
NOTES = ("#separator:tab\n#html:true\n#tags column:3\n"
         "<b>le</b> pain\tbread\tnourriture\n"
         "le fromage<br>\tcheese\tnourriture\n"
         "\"<span style=\"\"color: rgb(0, 0, 0);\"\">avoir&nbsp;faim</span>\"\tto be hungry\texpressions\n"
         "pain &amp; beurre\tbread and butter\t\n").encode("utf-8")
NOTES_PAIRS = [("le pain", "bread"), ("le fromage", "cheese"), ("avoir faim", "to be hungry"),
               ("pain & beurre", "bread and butter")]


def letters(word):
    return "".join(sorted(word.casefold()))


def open_preview(app, manager, file, shot=None):
    choose_from_menu(app, manager, "Lists", "Import Word List...")
    dialog = app.window("Choose a Word List to Import")
    if shot:
        app.shot(shot)
    app.type(app.data_path(file))
    app.key("Return")
    preview = app.window("Import Word List")
    dialog.closed()
    preview.find("label", "File: " + file)
    return preview


def journey(app):
    app.window("Parlevo").key("Return")
    before = app.read_data("thelists.dat")
    manager = enter_management(app)

    preview = open_preview(app, manager, FILE, shot="file dialog")
    preview.find("check box", "The first line holds the column names")
    preview.find("label", "Pairs to import: 4     Left out: 2")
    for french, english in PAIRS:
        preview.find(None, french)
        preview.find(None, english)
    name = preview.find("text", "name of the new list")
    if name.text != "animaux de la ferme":
        raise JourneyFailed(f"the list name offered is {name.text!r}")
    name.click()
    app.key("ctrl+a")
    app.type(NAME)
    app.wait_for(lambda: name.text == NAME, "the new name typed")
    app.shot("preview")
    preview.find("push button", "Import").press(opens_modal=True)

    done = app.window("Import Word List", role="alert")
    done.find("label", lambda text: text.startswith('4 pairs were imported into the new list "La ferme".')
              and "(line 5)" in text and "(line 6)" in text)
    app.shot("imported")
    done.find("push button", "OK").press()
    done.closed()
    preview.closed()

    expected = before + [SEPARATOR, NAME] + [word for pair in PAIRS for word in pair]
    expect_lines(app, "thelists.dat", expected, "the import")

    preview = open_preview(app, manager, NOTES_FILE)
    preview.find("combo box", "Tab")  # the separator the header line names
    preview.find("label", "Pairs to import: 4     Left out: 0")
    for french, english in NOTES_PAIRS:
        preview.find(None, french)
        preview.find(None, english)
    app.shot("preview of an export")
    preview.find("push button", "Import").press(opens_modal=True)
    done = app.window("Import Word List", role="alert")
    done.find("label", lambda text: text.startswith('4 pairs were imported into the new list "Nourriture".'))
    done.find("push button", "OK").press()
    done.closed()
    preview.closed()
    expected += [SEPARATOR, "Nourriture"] + [word for pair in NOTES_PAIRS for word in pair]
    expect_lines(app, "thelists.dat", expected, "the second import")

    manager.find("push button", "Quit Management").press()
    open_activity(app, "Embrouillement", NAME, banner=False)
    game = app.window("Embrouillement!")
    words = {letters(french): french for french, _ in PAIRS}
    answer = words[letters(game.find("label", lambda label: letters(label) in words).name)]
    game.find("text", "Your Guess:").click()
    app.type(answer)
    app.wait_for(lambda: game.find("text", "Your Guess:").text == answer, f"the guess {answer!r} typed")
    app.key("Return")

    won = app.window("Vous avez gagn\u00e9!")
    won.find("label", answer)
    table = enter_initials(app, "PRF")
    table.find("push button", "OK").press()
    table.closed()
    app.shot("won")


if __name__ == "__main__":
    run_journey(journey, files={FILE: CSV, NOTES_FILE: NOTES})
