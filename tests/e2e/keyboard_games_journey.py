#!/usr/bin/python3
# A student who uses no mouse plays the games made for the mouse. Concentration: Return turns the card
# that has the keyboard, an arrow moves to another card and Space turns it; the verdict comes and
# Return sends it away. Mot Zap: Return on "Cliquez ici pour continuer" brings the words, an arrow
# aims at another word and Return shoots it; the message comes with the keyboard and Space goes on.
# Recherche De Mot: the journey finds the bank's word in the grid and picks its letters with the
# arrows and Return; the word counts as found. Voleur!: the arrows walk the dials and Space turns
# one. Each game is left with F10 and Return ("Choix" > "Page Principale").
import re
import unicodedata

from keyboard_steps import keyboard_on, leave_by_button, leave_by_menu, open_from_menu, start_from_options, wait_keyboard_on
from parlevo_e2e import JourneyFailed, list_pairs, run_journey

LIST = "Les animaux"


def keyboard_described(app, window, pattern):
    """Waits until a control whose description matches `pattern` has the keyboard, and returns it."""
    def probe():
        control = keyboard_on(window)
        return control if control is not None and re.fullmatch(pattern, control.description) else None
    return app.wait_for(probe, f"the keyboard on a control described {pattern!r}")


def concentration_by_keys(app):
    board = start_from_options(app, 3, LIST, "Concentration Skill Level", "Concentration")
    wait_keyboard_on(app, board, "push button", "carte 1")
    app.shot("concentration, the first card has the keyboard")
    app.key("Return")
    board.find_described("label", "carte 1")
    # The turned card is no longer to be chosen: the keyboard is on the next card still face down.
    wait_keyboard_on(app, board, "push button", "carte 2")
    app.key("Down")
    wait_keyboard_on(app, board, "push button", "carte 7")
    app.key("space")
    verdict = board.find("push button", re.compile(r"Non\.\.\.|Bravo!"))
    app.shot(f"concentration, verdict {verdict.name}")
    app.key("Return")
    board.absent("push button", re.compile(r"Non\.\.\.|Bravo!"))
    leave_by_menu(app, board)


def word_zap_by_keys(app):
    zap = start_from_options(app, 6, LIST, "Mot Zap! Options", "Mot Zap")
    wait_keyboard_on(app, zap, "label", lambda name: "Cliquez ici pour continuer" in name)
    app.key("Return")
    aimed = keyboard_described(app, zap, r"cible \d")
    for key in ("Right", "Down", "Left", "Up"):
        app.key(key)
        now = keyboard_on(zap)
        if now is not None and now.description != aimed.description:
            break
    aimed = keyboard_described(app, zap, r"cible \d")
    app.shot(f"mot zap, aiming at {aimed.name}")
    app.key("Return")
    message = app.wait_for(lambda: (c := keyboard_on(zap)) is not None and not c.description.startswith("cible")
                           and c, "the message after the shot to take the keyboard")
    app.shot(f"mot zap, {message.name}")
    app.key("space")
    wait_keyboard_on(app, zap, "label", lambda name: "Cliquez ici pour continuer" in name)
    leave_by_menu(app, zap)


def find_in_grid(grid, word):
    """The boxes (row, column) that spell `word` in a straight line, or None."""
    steps = [(0, 1), (1, 0), (1, 1), (-1, 1), (0, -1), (-1, 0), (-1, -1), (1, -1)]
    for (r, c) in grid:
        for dr, dc in steps:
            path = [(r + i * dr, c + i * dc) for i in range(len(word))]
            if all(grid.get(p) == letter for p, letter in zip(path, word)):
                return path
    return None


def word_search_by_keys(app, meaning):
    puzzle = start_from_options(app, 8, LIST, "Recherche De Mot: Options", "Recherche De Mot")
    keyboard_described(app, puzzle, r"ligne 1, colonne 1")
    grid = {}
    for box in puzzle.find_all("label"):
        m = re.fullmatch(r"ligne (\d+), colonne (\d+)", box.description)
        if m:
            grid[(int(m.group(1)), int(m.group(2)))] = box.name
    # The bank shows the French word (its blanks left out) or its English meaning.
    bank = puzzle.find("label", lambda name: name in meaning).name
    word = meaning[bank].upper().replace(" ", "")
    path = find_in_grid(grid, word) or find_in_grid(grid, unicodedata.normalize("NFC", word))
    if path is None:
        raise JourneyFailed(f"{word!r} (for {bank!r}) is not in the grid")
    left = puzzle.find("label", re.compile(r"Words Left: \d+")).name
    at = (1, 1)
    for r, c in path:
        keys = (["Down"] * (r - at[0]) + ["Up"] * (at[0] - r) + ["Right"] * (c - at[1]) + ["Left"] * (at[1] - c))
        if keys:
            app.key(*keys)
        keyboard_described(app, puzzle, f"ligne {r}, colonne {c}")
        app.key("Return")
        at = (r, c)
    count = int(left.split()[-1])
    puzzle.find("label", f"Words Left: {count - 1}")
    app.shot(f"recherche de mot, {word} found from the keyboard")
    leave_by_menu(app, puzzle)


def safe_cracker_by_keys(app):
    open_from_menu(app, 4, LIST)
    safe = app.window("Voleur!")
    dial = wait_keyboard_on(app, safe, "push button", lambda name: re.fullmatch(r"cadran \d+", name))
    row = [letter.name for letter in sorted((c for c in safe.find_all("label") if c.description.startswith("lettre")),
                                           key=lambda c: c.description)]
    app.key("Right")
    wait_keyboard_on(app, safe, "push button", lambda name: name.startswith("cadran") and name != dial.name)
    app.shot("voleur, a dial has the keyboard")
    # A dial between two equal letters would turn them with nothing to see: walk to the first dial
    # whose letters differ (the arrows walk the dials in their order, and the keyboard is on the second).
    letters = [c.name for c in sorted((c for c in safe.find_all("label") if c.description.startswith("lettre")),
                                      key=lambda c: int(c.description.split()[-1])) if c.showing]
    target = next(k for k in range(len(letters) - 1) if letters[k] != letters[k + 1])
    for _ in range(target - 1):
        app.key("Right")
    for _ in range(1 - target):
        app.key("Left")
    wait_keyboard_on(app, safe, "push button", lambda name: name == f"cadran {target + 1}")
    app.key("space")
    app.wait_for(lambda: [letter.name for letter in sorted(
        (c for c in safe.find_all("label") if c.description.startswith("lettre")), key=lambda c: c.description)] != row,
        "the dial to turn the letters")
    # Tab leaves the dials for the buttons beside them.
    leave_by_button(app, safe, "push button", "Quitter")


def journey(app):
    pairs = list_pairs(app.delivered("thelists.dat"), LIST)
    meaning = {english: french for french, english in pairs} | {french.replace(" ", ""): french for french, _ in pairs}
    app.window("Parlevo").key("Return")
    concentration_by_keys(app)
    word_zap_by_keys(app)
    word_search_by_keys(app, meaning)
    safe_cracker_by_keys(app)


if __name__ == "__main__":
    run_journey(journey, keyboard_only=True)
