#!/usr/bin/python3
# A teacher's road: "Professeur" warns about the delivered password, the password typed in other
# capitals opens Teacher Management and closes the main menu; a new list of two pairs, typed with
# Enter, is saved at the end of the list file; the main menu comes back and the list chooser shows
# the new list.
from parlevo_e2e import JourneyFailed, run_journey

NAME = "Les fruits"
PAIRS = [("la pomme", "apple"), ("la poire", "pear")]


def journey(app):
    app.window("Parlevo").key("Return")
    menu = app.window("Parlevo!")

    # The delivered settings hold the default password, so the gate opens behind an alert.
    menu.find("push button", "Professeur").press(opens_modal=True)
    alert = app.window("Password Alert")
    app.shot("default password alert")
    alert.find("push button", "OK").press()
    gate = app.window("Management Password")
    gate.find("password text", "password").click()
    app.type("QuillBOX")
    app.shot("password typed")
    app.key("Return")

    manager = app.window("Parlevo Teacher Management")
    app.no_window("Parlevo!")
    app.shot("management menu")
    manager.find("push button", "Create New Word List").press()

    naming = app.window("Create New Vocabulary List")
    naming.find("text", "name of the new list").click()
    app.type(NAME)
    app.key("Return")

    new_list = app.window(NAME)
    new_list.find("text", "French word").click()
    for french, english in PAIRS:
        app.type(french)
        app.key("Return")
        app.type(english)
        app.key("Return")
    new_list.find("label", "Total words in this list:  2")
    if new_list.find("list", "French words of this list").items() != [f for f, _ in PAIRS]:
        raise JourneyFailed("the new list does not show the two French words in typing order")
    app.shot("two pairs typed")

    new_list.find("push button", "Save and Quit").press(opens_modal=True)
    app.window("Confirm Save").find("push button", "Yes").press()
    menu = app.window("Parlevo!")
    app.no_window(NAME)

    lines = app.read_data("thelists.dat")
    expected = ["<New List>", NAME] + [line for pair in PAIRS for line in pair]
    if lines[-len(expected):] != expected:
        raise JourneyFailed(f"thelists.dat ends with {lines[-len(expected):]}, expected {expected}")

    menu.find("label", "Quiz Vocabulaire").click()
    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    if NAME not in chooser.find("list", "listes de mots").items():
        raise JourneyFailed(f"the list chooser does not show {NAME}")
    app.shot("chooser shows the new list")


if __name__ == "__main__":
    run_journey(journey)
