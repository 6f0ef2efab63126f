#!/usr/bin/python3
# A round of "Astéroïdes!": from the main menu through the list chooser and the options window into
# the game. The student reads the English word, works out the French one and the letters it needs in
# the row on the rocks, moves the ship with a held arrow key, fires one shot with the space bar at a
# letter the word does not need, clears the other spare letters with the mouse, enters initials in
# the high score table when the score places, and leaves by "Quitter" back to the main menu.
import re
import time

from parlevo_e2e import JourneyFailed, read_lines, run_journey

LIST = "La famille"
ROW_LENGTH = 20

# The ship sheet's flying picture is 48 x 36 pixels; on its row 28 the wings are blue from x = 6 and
# red up to x = 41. Nothing else near the bottom of the field has these two colours.
SHIP_WIDTH, SHIP_HEIGHT, WING_ROW, WING_LEFT = 48, 36, 28, 6
WING_COLOURS = (bytes.fromhex("0055A4"), bytes.fromhex("EF4135"))


def english_to_french(path, list_name):
    """The list's words, French by English (line 1 and every line after "<New List>" name a list)."""
    lines = read_lines(path)
    name, pairs, i = lines[0], {}, 1
    while i + 1 < len(lines):
        if lines[i] == "<New List>":
            name = lines[i + 1]
        elif name == list_name:
            pairs[lines[i + 1]] = lines[i]
        i += 2
    return pairs


def ship_left(app, game):
    """The ship's left edge in the game window, read from the screen (the ship is only drawn)."""
    x, y, w, h = game.extents()
    row = y + h - SHIP_HEIGHT + WING_ROW
    pixels = app.grab(x, row, w, 1)
    wing = [i for i in range(len(pixels) // 3) if pixels[3 * i:3 * i + 3] in WING_COLOURS]
    return wing[0] - WING_LEFT if wing else None


def settled_ship_left(app, game):
    """The ship's place once it has stopped: the same on every look for a second (a busy program may
    still run a tick or two after the arrow key is let go)."""
    since = [None, None]  # when the ship was first seen where it is now, and where

    def probe():
        now, x = time.monotonic(), ship_left(app, game)
        if since[1] != x:
            since[:] = [now, x]
        return x is not None and now - since[0] >= 1.0 and (x,)
    return app.wait_for(probe, "the ship to stand still")[0]


def bullet_column(edges, x):
    """The letter column a bullet fired at x flies up in, as the game finds it, or None when x is too
    close to the edge of two boxes to be sure."""
    for i, (left, right) in enumerate(edges):
        if left <= x < right:
            return i if min(x - left, right - 1 - x) >= 2 else None
    return None


def kept_letters(row, word, skip=None):
    """Columns of the row that spell the word, read left to right, never using `skip`; None when the
    word cannot be read without it."""
    kept, q = [], 0
    for i, c in enumerate(row):
        if q < len(word) and i != skip and c == word[q]:
            kept.append(i)
            q += 1
    return kept if q == len(word) else None


def move_ship(app, game, key, start):
    app.xdotool("keydown", key)
    try:
        app.wait_for(lambda: (x := ship_left(app, game)) is not None and abs(x - start) >= 60,
                     f"the ship to move with {key} held")
    finally:
        app.xdotool("keyup", key)
    return settled_ship_left(app, game)


def journey(app):
    words = english_to_french(app.delivered("thelists.dat"), LIST)

    app.window("Parlevo").key("Return")
    menu = app.window("Parlevo!")
    menu.find("label", "Astéroïdes!").click()

    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    chooser.find("list", "listes de mots").select(LIST)
    chooser.find("push button", "Commencent>").press()

    options = app.window("Astéroïdes Options").fixed_size()
    options.find("label", "Show English Word")
    app.shot("options")
    options.find("push button", "Continuez").press()

    game = app.window("Astéroïdes!")
    app.no_window("Astéroïdes Options")
    english = game.find("label", lambda name: name in words).name
    word = words[english].upper()

    boxes = app.wait_for(lambda: (b := game.find_all("label", lambda n: len(n) == 1)) and len(b) == ROW_LENGTH and b,
                         "the twenty letters on the rocks")
    boxes.sort(key=lambda b: b.extents()[0])
    row = "".join(b.name for b in boxes)
    origin = game.extents()[0]
    edges = [(b.extents()[0] - origin, b.extents()[0] - origin + b.extents()[2]) for b in boxes]
    app.log(f"word {word!r} for {english!r} in the row {row!r}")
    if kept_letters(row, word) is None:
        raise JourneyFailed(f"the row {row!r} does not hold the word {word!r}")

    # Move the ship until it stands under a letter the word can do without, sweeping from side to
    # side: where a held key leaves the ship depends on how fast the program runs.
    game.focus()
    x = settled_ship_left(app, game)
    width = game.extents()[2]
    direction = "Right" if x < width / 2 else "Left"
    for attempt in range(20):
        if direction == "Right" and x > width - SHIP_WIDTH - 80:
            direction = "Left"
        elif direction == "Left" and x < 80:
            direction = "Right"
        x = move_ship(app, game, direction, x)
        column = bullet_column(edges, x + SHIP_WIDTH // 2)
        app.log(f"the ship stands at x = {x}, under column {column}")
        if column is not None and kept_letters(row, word, skip=column) is not None:
            break
    else:
        raise JourneyFailed("the ship never stood under a spare letter")
    game.key("space")
    app.wait_for(lambda: not boxes[column].showing or game.find_all("label", "Non! Le mot était:"),
                 f"the shot letter {row[column]!r} to go")
    if game.find_all("label", "Non! Le mot était:"):
        raise JourneyFailed(f"the space bar shot a letter the word needs, not {row[column]!r}")
    app.shot("game running")

    # The mouse clears the other spare letters; the last one clears the word.
    kept = kept_letters(row, word, skip=column)
    spare = [i for i in range(ROW_LENGTH) if i not in kept and i != column]
    for i in spare:
        boxes[i].click()
        if i != spare[-1]:
            app.wait_for(lambda: not boxes[i].showing, f"the letter {row[i]!r} to go")

    won = game.find("label", lambda name: name.startswith("Fantastique!"))
    score = int(re.search(r"is (-?\d+)!", won.name).group(1))
    app.shot("word cleared")
    if score >= 0:
        # A fresh data folder has an empty table, so any score of zero or more takes first place.
        prompt = app.window("Parlevo")
        prompt.find("label", lambda name: "in the high score records" in name)
        prompt.type("JA")
        app.key("Return")
        table = app.window("Les Meilleurs Points").fixed_size()
        # The table shows its fields at their stored widths, padded with spaces.
        table.find("label", lambda name: name.strip() == "JA")
        table.find("label", lambda name: name.strip() == str(score))
        app.shot("high scores")
        table.find("push button", "OK").press()
        table.closed()

    game.find("label", "Quitter").click()
    app.window("Parlevo!")
    game.closed()


if __name__ == "__main__":
    run_journey(journey)
