#!/usr/bin/python3
# A student's first steps: the banner ends on a key, the main menu shows, the tile "Quiz Vocabulaire"
# opens the list chooser with the word and list counts of the delivered lists and their names sorted.
# The expectations come from the delivered thelists.dat, so new or changed lists need no edit here.
from parlevo_e2e import JourneyFailed, french_sorted, run_journey, word_lists


def journey(app):
    names, words = word_lists(app.delivered("thelists.dat"))

    banner = app.window("Parlevo")
    app.shot("banner")
    banner.key("Return")

    menu = app.window("Parlevo!")
    app.no_window("Parlevo")
    for tile in ("Quiz Vocabulaire", "Embrouillement", "Astéroïdes!"):
        menu.find("label", tile)
    for button in ("Professeur", "Info", "Quitter"):
        menu.find("push button", button)
    app.shot("main menu")

    menu.find("label", "Quiz Vocabulaire").click()

    chooser = app.window(f"Choisissez une liste de mots ({words} words available in {len(names)} vocabulary lists.)")
    menu.closed()
    shown = chooser.find("list", "listes de mots").items()
    app.shot("list chooser")
    if shown != french_sorted(names):
        raise JourneyFailed(f"the chooser shows {shown}, expected {french_sorted(names)}")
    chooser.find("push button", "Commencent>")
    chooser.find("push button", "<Vers l'arrière")


if __name__ == "__main__":
    run_journey(journey)
