#!/usr/bin/python3
# A teacher edits a list of 650 pairs in a file that also holds words Windows-1252 has no letter for
# (a narrow no-break space before "!", "≠", a Polish town). The editor shows all 650 pairs; renaming
# the list to a blank name is refused with a message and the dialog stays; the list is renamed and
# saved. Afterwards the file holds every pair of the long list, under its new name at the end, and
# every other list with all its characters.
from parlevo_e2e import JourneyFailed, run_journey
from teacher_steps import answer, enter_management, expect_lines, join_lists, split_lists

LONG = "Grande liste"
RENAMED = "Grande liste (650)"
PAIRS = 650
OTHERS = [
    ("Ponctuation", ["Ponctuation", "Bravo\u202f!", "Well done!", "\u2260", "not equal"]),
    ("Villes", ["Villes", "\u0141\u00f3d\u017a", "Lodz", "Cr\u00e9teil", "Creteil"]),
]
BIG = [LONG] + [w for i in range(1, PAIRS + 1) for w in (f"mot {i}", f"word {i}")]
FILE = join_lists([OTHERS[0], (LONG, BIG), OTHERS[1]])
BLANK_REFUSED = "You need to type a name for the list."


def replace_text(app, box, text):
    box.click()
    app.key("ctrl+a")
    if text:
        app.type(text)
    else:
        app.key("BackSpace")
    app.wait_for(lambda: box.text == text, f"{box.name!r} to hold {text!r}")


def journey(app):
    app.window("Parlevo").key("Return")
    manager = enter_management(app)
    manager.find("push button", "View / Edit Word List").press()
    chooser = app.window("View/Edit Vocabulary List")
    chooser.find("list", "word lists").select(LONG)
    chooser.find("push button", "OK").press()
    editor = app.window(LONG)
    editor.find("label", f"Total Words In This List:  {PAIRS}")
    words = editor.find("list", "French words of this list")
    shown = words.items()
    if len(shown) != PAIRS or shown[-1] != f"mot {PAIRS}":
        raise JourneyFailed(f"the editor shows {len(shown)} words ending in {shown[-1:]}, expected {PAIRS}")
    app.shot("650 pairs in the editor")

    editor.find("push button", "Rename List").press()
    dialog = app.window("Change List Name")
    box = dialog.find("text", "list name")
    replace_text(app, box, "   ")
    app.key("Return")
    app.window("Hey!").find("label", BLANK_REFUSED)
    app.shot("blank name refused")
    answer(app, "Hey!", BLANK_REFUSED, "OK")
    dialog = app.window("Change List Name")
    box = dialog.find("text", "list name")
    replace_text(app, box, RENAMED)
    app.key("Return")
    dialog.closed()
    editor = app.window(RENAMED)

    editor.find("push button", "Save and Quit").press(opens_modal=True)
    answer(app, "Save and quit?", "Save changes to list?", "Yes")
    editor.closed()
    app.window("Parlevo!")
    expected = join_lists(OTHERS + [(RENAMED, [RENAMED] + BIG[1:])])
    expect_lines(app, "thelists.dat", expected, "saving the long list")
    raw = open(app.data_path("thelists.dat"), "rb").read()
    if "\u202f".encode() not in raw or not raw.endswith(b"word 650\r\n"):
        raise JourneyFailed("thelists.dat is not the whole file in UTF-8")


if __name__ == "__main__":
    run_journey(journey, files={"thelists.dat": "".join(line + "\r\n" for line in FILE).encode("utf-8")})
