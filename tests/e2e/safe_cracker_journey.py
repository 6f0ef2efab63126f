#!/usr/bin/python3
# Voleur! on "Les couleurs": the scrambled letters and the definition are read off the screen, the
# French word is known from the list, and the dials between neighbouring letters are clicked to move
# each letter into place. The last swap cracks the safe: the score goes into the empty high-score
# table under the initials typed, the message tells the clicks used, and "Quitter" leads back to the
# main menu.
from parlevo_e2e import JourneyFailed, run_journey
from word_game_steps import enter_initials, list_pairs, open_activity

LIST = "Les couleurs"
DEFINITION = "Definition:  "


def row(game, middle):
    """The letters in their boxes, left to right: the one-character labels whose middle is at height
    `middle` on the screen (level with the dials)."""
    boxes = []
    for label in game.find_all("label", lambda name: len(name) == 1):
        x, y, _, h = label.extents()
        if abs(y + h / 2 - middle) <= 3:
            boxes.append((x, label.name))
    return "".join(name for _, name in sorted(boxes))


def swaps(start, target):
    """The dials (numbered from 1) to click, in order, to turn `start` into `target`: each letter in
    turn is brought from the right into its place, one neighbour at a time."""
    letters, clicks = list(start), []
    for i, wanted in enumerate(target):
        j = letters.index(wanted, i)
        for k in range(j - 1, i - 1, -1):
            letters[k], letters[k + 1] = letters[k + 1], letters[k]
            clicks.append(k + 1)
    # The scramble may spell the word already: a dial clicked twice puts it back and cracks the safe.
    return clicks or [1, 1]


def journey(app):
    meanings = list_pairs(app, LIST)

    chooser = open_activity(app, "Voleur!", LIST)
    game = app.window("Voleur!")
    chooser.closed()
    definition = game.find("label", lambda name: name.startswith(DEFINITION)).name[len(DEFINITION):]
    _, dial_y, _, dial_h = game.find("push button", "cadran 1").extents()
    middle = dial_y + dial_h / 2
    dials = len(game.find_all("push button", lambda name: name.startswith("cadran ")))

    def whole_row():
        letters = row(game, middle)
        return letters if len(letters) == dials + 1 else None

    scrambled = app.wait_for(whole_row, "the scrambled letters, one more than the dials")
    words = [french for french, english in meanings
             if english == definition and sorted(french) == sorted(scrambled)]
    if len(words) != 1:
        raise JourneyFailed(f"{scrambled!r} meaning {definition!r} is not one word of the list: {words}")
    word = words[0]
    app.shot("scrambled safe")

    clicks = swaps(scrambled, word)
    shown = list(scrambled)
    for number, dial in enumerate(clicks, 1):
        last = number == len(clicks)
        game.find("push button", f"cadran {dial}").press(opens_modal=last)
        shown[dial - 1], shown[dial] = shown[dial], shown[dial - 1]
        if not last:
            expected = "".join(shown)
            app.wait_for(lambda: row(game, middle) == expected, f"the letters to read {expected!r}")

    table = enter_initials(app, "SAF")
    app.shot("safe cracked")
    table.find("push button", "OK").press()
    table.closed()
    game.find("label", lambda name: f" seconds with {len(clicks)} clicks." in name and name.startswith("Great job!"))
    if row(game, middle) != word:
        raise JourneyFailed(f"the cracked safe reads {row(game, middle)!r}, not {word!r}")
    game.absent("push button", "cadran 1")
    app.shot("cracked row")
    game.find("push button", "Quitter").press()
    app.window("Parlevo!")
    game.closed()


if __name__ == "__main__":
    run_journey(journey)
