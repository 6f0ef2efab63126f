#!/usr/bin/python3
# A student studies "Les couleurs" with the flash cards: the tile opens the list chooser, the options
# window starts the cards in alphabetical order with the French side shown, the first card shows its
# French word with the English meaning covered, "Montrez-le moi!" wipes the cover away and shows the
# meaning, "En Avant" deals the next cards in alphabetical order with the meaning covered again,
# "En Arrière" steps back, and "Choix" → "Page Principale" goes back to the main menu.
# The words come from the delivered thelists.dat, so changed lists need no edit here.
from parlevo_e2e import JourneyFailed, french_sorted, list_pairs, run_journey

LIST = "Les couleurs"
CAPTION = "Cartes D'\u00c9tudes"


def window_with(app, role, name):
    """The newest window called "Cartes D'Études" that shows that control: the options window and the
    viewer share the caption."""
    return app.wait_for(lambda: next((w for w in reversed(app.windows(CAPTION)) if w.find_all(role, name)), None),
                        f"a window {CAPTION!r} with the {role} {name!r}")


def wait_card(viewer, description, word):
    viewer.session.wait_for(lambda: viewer.find_described("label", description).name == word,
                            f'the card "{description}" to show {word!r}')


def cover_gone(viewer, top_of_card):
    """True when no card cover is left over the card whose top edge is at `top_of_card`."""
    for cover in viewer.find_all("image", "cache de la carte"):
        x, y, w, h = cover.extents()
        if abs(y - top_of_card) < 8 and h > 1:
            return False
    return True


def journey(app):
    pairs = list_pairs(app.delivered("thelists.dat"), LIST)
    meaning = dict(pairs)
    order = french_sorted([french for french, _ in pairs])

    app.window("Parlevo").key("Return")
    menu = app.window("Parlevo!")
    menu.find("label", CAPTION).click()

    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    chooser.find("list", "listes de mots").select(LIST)
    chooser.find("push button", "Commencent>").press()

    options = window_with(app, "push button", "Commencent")
    for choice in ("Alphabetical", "fran\u00e7ais > anglais"):
        if "checked" not in options.find("radio button", choice).states():
            raise JourneyFailed(f'the option "{choice}" is not chosen when the options window opens')
    app.shot("options")
    options.find("push button", "Commencent").press()

    viewer = window_with(app, "push button", "Montrez-le moi!")
    app.no_window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    app.wait_for(lambda: not any(w.find_all("push button", "Commencent") for w in app.windows(CAPTION)),
                 "the options window to close")
    viewer.find("label", f"Total cards available in this set: {len(pairs)}")

    # The first card: the French word in alphabetical order, its meaning under the cover.
    wait_card(viewer, "mot fran\u00e7ais", order[0])
    english_top = viewer.find_described("label", "sens anglais").extents()[1]
    if cover_gone(viewer, english_top):
        raise JourneyFailed("the English meaning of the first card is not covered")
    app.shot("first card covered")

    viewer.find("push button", "Montrez-le moi!").press()
    wait_card(viewer, "sens anglais", meaning[order[0]])
    app.wait_for(lambda: cover_gone(viewer, english_top), "the cover to be wiped off the meaning")
    app.shot("first card shown")

    # Forward twice: the next words in alphabetical order, the meaning covered again.
    for rank in (1, 2):
        viewer.find("label", "En Avant").click()
        wait_card(viewer, "mot fran\u00e7ais", order[rank])
        wait_card(viewer, "sens anglais", "")
        app.wait_for(lambda: not cover_gone(viewer, english_top), "the meaning to be covered again")
    viewer.find("push button", "Montrez-le moi!").press()
    wait_card(viewer, "sens anglais", meaning[order[2]])
    app.wait_for(lambda: cover_gone(viewer, english_top), "the cover to be wiped off the meaning")
    app.shot("third card shown")

    viewer.find("label", "En Arri\u00e8re").click()
    wait_card(viewer, "mot fran\u00e7ais", order[1])

    viewer.find("menu item", "Choix").click()
    viewer.find("menu item", "Page Principale").press()
    app.window("Parlevo!")
    viewer.closed()


if __name__ == "__main__":
    run_journey(journey)
