#!/usr/bin/python3
# A teacher edits and deletes word lists. "View / Edit Word List" opens a list from the middle of the
# file: one pair is changed, one deleted, one added, the list renamed and saved; the file then holds
# the other lists as before and the edited one, under its new name, at the end. "Delete Word List"
# removes the first list of the file after its in-window question, and the main menu's list chooser
# no longer offers it.
from parlevo_e2e import JourneyFailed, read_lines, run_journey
from teacher_steps import answer, enter_management, expect_lines, join_lists, split_lists

EDITED = "Les couleurs"
RENAMED = "Les teintes"
CHANGED = (("vert", "green"), ("vert pomme", "apple green"))
DELETED_PAIR = "gris"
ADDED = ("émeraude", "emerald")
DELETED_LIST = "Les animaux"


def replace_text(app, box, text):
    box.click()
    app.key("ctrl+a")
    app.type(text)
    app.wait_for(lambda: box.text == text, f"{box.name!r} to hold {text!r}")


def edit_list(app, manager, delivered):
    lists = split_lists(delivered)
    pairs = dict(lists)[EDITED][1:]
    pairs = list(zip(pairs[0::2], pairs[1::2]))

    manager.find("push button", "View / Edit Word List").press()
    chooser = app.window("View/Edit Vocabulary List")
    chooser.find("list", "word lists").select(EDITED)
    chooser.find("push button", "OK").press()
    editor = app.window(EDITED)
    words = editor.find("list", "French words of this list")
    editor.find("label", f"Total Words In This List:  {len(pairs)}")

    (old_french, old_english), (new_french, new_english) = CHANGED
    words.select(old_french)
    app.wait_for(lambda: editor.find("text", "English meaning").text == old_english, "the meaning of the chosen word")
    editor.find("push button", "Edit Word").press()
    dialog = app.window("Edit")
    french, english = dialog.find("text", "French:"), dialog.find("text", "English:")
    if (french.text, english.text) != (old_french, old_english):
        raise JourneyFailed(f"the edit box shows {(french.text, english.text)}, expected {CHANGED[0]}")
    replace_text(app, french, new_french)
    replace_text(app, english, new_english)
    app.shot("one pair changed")
    dialog.find("push button", "Done").press()
    dialog.closed()
    app.wait_for(lambda: new_french in words.items(), "the changed word in the list")

    words.select(DELETED_PAIR)
    editor.find("push button", "Delete Word").press(opens_modal=True)
    answer(app, "Confirm Delete", f"Are you sure you want to delete the word {DELETED_PAIR}?", "Yes")
    editor.find("label", f"Total Words In This List:  {len(pairs) - 1}")

    editor.find("push button", "Add Word").press()
    dialog = app.window("Add A Word To This List")
    dialog.find("text", "French Word:").click()
    app.type(ADDED[0])
    dialog.find("text", "English Meaning:").click()
    app.type(ADDED[1])
    app.shot("a pair typed to add")
    app.key("Return")
    dialog.closed()
    editor.find("label", f"Total Words In This List:  {len(pairs)}")

    editor.find("push button", "Rename List").press()
    dialog = app.window("Change List Name")
    box = dialog.find("text", "list name")
    if box.text != EDITED:
        raise JourneyFailed(f"the name box shows {box.text!r}, expected {EDITED!r}")
    replace_text(app, box, RENAMED)
    app.key("Return")
    dialog.closed()
    editor = app.window(RENAMED)
    expected_pairs = [CHANGED[1] if p == CHANGED[0] else p for p in pairs if p[0] != DELETED_PAIR] + [ADDED]
    if words.items() != [f for f, _ in expected_pairs]:
        raise JourneyFailed(f"the editor shows {words.items()}, expected {[f for f, _ in expected_pairs]}")
    app.shot("edited list before saving")

    editor.find("push button", "Save and Quit").press(opens_modal=True)
    answer(app, "Save and quit?", "Save changes to list?", "Yes")
    editor.closed()
    app.window("Parlevo!")

    # The edited list leaves its place and comes back at the end; every other list stays as it was.
    edited = [RENAMED] + [w for pair in expected_pairs for w in pair]
    expected = join_lists([entry for entry in lists if entry[0] != EDITED] + [(RENAMED, edited)])
    expect_lines(app, "thelists.dat", expected, "editing a list")
    return expected


def delete_list(app, manager, before):
    lists = split_lists(before)
    manager.find("push button", "Delete Word List").press()
    window = app.window("Delete A List")
    app.no_window("Parlevo Teacher Management")
    names = window.find("list", "word lists")
    if names.items() != [name for name, _ in lists]:
        raise JourneyFailed(f"the deletion window lists {names.items()}, expected the file's lists in order")
    names.select(DELETED_LIST)
    window.find("push button", "Delete").press()
    window.find("label", "Are you sure you want to permenantly delete this list?")
    app.shot("deletion question")
    window.find("push button", "Yes").press()
    app.wait_for(lambda: DELETED_LIST not in names.items(), f"{DELETED_LIST} to leave the list")
    window.find("push button", "Delete")

    remaining = [entry for entry in lists if entry[0] != DELETED_LIST]
    expect_lines(app, "thelists.dat", join_lists(remaining), "deleting a list")

    window.find("push button", "Finished").press()
    window.closed()
    app.window("Parlevo Teacher Management").find("push button", "Quit Management").press()
    menu = app.window("Parlevo!")
    menu.find("label", "Quiz Vocabulaire").click()
    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    offered = chooser.find("list", "listes de mots").items()
    if sorted(offered) != sorted(name for name, _ in remaining):
        raise JourneyFailed(f"the list chooser offers {offered}, expected {[name for name, _ in remaining]}")
    app.shot("chooser without the deleted list")


def journey(app):
    delivered = read_lines(app.delivered("thelists.dat"))
    app.window("Parlevo").key("Return")
    after_edit = edit_list(app, enter_management(app), delivered)
    delete_list(app, enter_management(app), after_edit)


if __name__ == "__main__":
    run_journey(journey)
