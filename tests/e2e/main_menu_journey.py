#!/usr/bin/python3
# A student's first steps: the banner ends on a key, the main menu shows, the tile "Quiz Vocabulaire"
# opens the list chooser with the word and list counts of the delivered lists and their names sorted.
# The expectations come from the delivered thelists.dat, so new or changed lists need no edit here.
from parlevo_e2e import JourneyFailed, french_sorted, run_journey, word_lists


def banner_in_sight(app):
    """The banner window, when most of its place on the screen shows it rather than black."""
    for window in app.windows("Parlevo", "filler"):
        x, y, w, h = window.extents()
        if w >= app.screen[0]:
            continue  # the full-screen backdrop
        pixels = app.grab(x, y, w, h)
        black = sum(1 for i in range(0, len(pixels), 3) if pixels[i] + pixels[i + 1] + pixels[i + 2] < 30)
        if black < 0.5 * w * h:
            return window
    return None


def journey(app):
    names, words = word_lists(app.delivered("thelists.dat"))

    # The banner stands over the black backdrop from its first picture until its letters bob.
    app.window("Parlevo", "filler")
    splash = app.wait_for(lambda: banner_in_sight(app), "the banner over the black backdrop")
    app.shot("banner")
    splash.find("label", "E")
    app.wait_for(lambda: banner_in_sight(app), "the banner still over the black backdrop once its letters show")
    app.shot("banner letters")
    # A key ends it now (unless its own five seconds of bobbing ran out first on a slow machine).
    if app.windows("Parlevo", "filler"):
        splash.key("Return")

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
