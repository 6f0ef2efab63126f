#!/usr/bin/python3
# Guillotine on "Les animaux": the boxes of the hidden word are read off the screen (their number,
# the gaps between words, the letters found so far) and letters are typed one at a time, each the one
# most common among the words of the list that still fit the board. The game ends won or lost (the
# result window names the word, which must be one the board allowed); "Oui" deals a new word, one
# letter is tried, and "Choix" > "Page Principale" leads back to the main menu.
import re

from parlevo_e2e import JourneyFailed, run_journey
from word_game_steps import back_by_menu, list_pairs, open_activity

LIST = "Les animaux"
BOX = re.compile(r"lettre (\d+)(?: : (.))?")


def board(game):
    """What the boxes show: a letter, "" for a box still empty, " " for the gap between two words."""
    shown = {}
    for box in game.find_all("label", BOX):
        number, letter = BOX.fullmatch(box.name).groups()
        shown[int(number)] = letter or ""
    return [shown.get(n, " ") for n in range(1, max(shown) + 1)]


def fits(word, shown, tried):
    if len(word) != len(shown):
        return False
    for c, box in zip(word, shown):
        if box == " " and c != " ":
            return False
        if box not in ("", " ") and box != c:
            return False
        if box == "" and (c == " " or c.lower() in tried):
            return False
    return True


def guess(game, letter):
    """Types one letter in the "Lettre:" box and presses Enter; the box empties once it is played."""
    box = game.find("text", "Lettre:")
    if "focused" not in box.states():  # after a letter the box keeps the keyboard
        box.click()
    app = game.session
    app.type(letter)
    app.wait_for(lambda: box.text == letter, f"{letter!r} typed")
    app.key("Return")
    app.wait_for(lambda: box.text == "" or not box.showing, f"{letter!r} played")


def journey(app):
    words = [french for french, _ in list_pairs(app, LIST)]

    chooser = open_activity(app, "Guillotine ", LIST)
    game = app.window("Guillotine ")
    chooser.closed()
    tried = set()
    candidates = []
    for _ in range(30):
        if app.windows("Vous avez gagn\u00e9!") or game.find_all("push button", "Fin"):
            break
        shown = board(game)
        candidates = [w for w in words if fits(w, shown, tried)]
        if not candidates:
            raise JourneyFailed(f"no word of the list fits the board {shown} after trying {sorted(tried)}")
        counts = {}
        for word in candidates:
            for c in set(word[i].lower() for i, box in enumerate(shown) if box == ""):
                if c not in tried:
                    counts[c] = counts.get(c, 0) + 1
        letter = max(sorted(counts), key=counts.get)
        guess(game, letter)
        tried.add(letter)
        if len(tried) == 2:
            app.shot("two letters tried")
    else:
        raise JourneyFailed("the game did not end after 30 letters")

    if app.windows("Vous avez gagn\u00e9!"):
        result = app.window("Vous avez gagn\u00e9!")
    else:
        app.shot("guillotine falls")
        game.find("push button", "Fin").press()
        result = app.window("Vous Avez Perdu!")
    result.find("label", lambda name: name in candidates)
    app.shot("result")
    result.find("push button", "Oui").press()
    result.closed()
    game.closed()

    game = app.window("Guillotine ")
    guess(game, "e")
    back_by_menu(app, game)


if __name__ == "__main__":
    run_journey(journey)
