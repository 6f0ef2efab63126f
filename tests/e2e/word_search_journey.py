#!/usr/bin/python3
# Word search, the way a student plays it: the tile "Recherche De Mot" and the list "Les couleurs" open
# the options, where the easy puzzle (no diagonal words) of two words is chosen. The bank shows a French
# word; the student finds it across or down in the grid and clicks its letters one after another: the
# word leaves the bank ("Words Left: 1") and the score goes up. The second word ends the game: the
# win picture, the initials for the high-score table and the table itself. "Choix" -> "Page Principale"
# goes back to the main menu.
from parlevo_e2e import Control, JourneyFailed, run_journey
from word_game_steps import back_by_menu, enter_initials, open_activity

LIST = "Les couleurs"
WORDS = 2
INITIALS = "WSJ"


def read_grid(app, game):
    """The grid as rows of boxes (labels of one letter, ordered by their place on the screen)."""
    oops = game.find("label", 'Click the "Clear" button if you make a mistake.')
    area = Control(app, oops.acc.parent, game)
    boxes = [c for c in area.children() if c.role == "label" and c.showing and len(c.name) == 1]
    rows = {}
    for box in boxes:
        x, y, _, _ = box.extents()
        rows.setdefault(y, []).append((x, box))
    grid = [[box for _, box in sorted(row, key=lambda cell: cell[0])] for _, row in sorted(rows.items())]
    if not grid or any(len(row) != len(grid) for row in grid):
        raise JourneyFailed(f"the grid is not square: {[len(row) for row in grid]}")
    return grid


def find_word(grid, word):
    """The boxes of `word` read across (left to right) or down (top to bottom)."""
    size = len(grid)
    letters = [[box.name for box in row] for row in grid]
    for r in range(size):
        for c in range(size):
            if c + len(word) <= size and "".join(letters[r][c:c + len(word)]) == word:
                return grid[r][c:c + len(word)]
            if r + len(word) <= size and "".join(letters[r + k][c] for k in range(len(word))) == word:
                return [grid[r + k][c] for k in range(len(word))]
    raise JourneyFailed(f"{word!r} is neither across nor down in the grid:\n" +
                        "\n".join(" ".join(row) for row in letters))


def find_in_grid(app, grid, word):
    """Clicks the letters of the bank's word one after another, as a student does."""
    app.log(f"looking for {word} in a {len(grid)} x {len(grid)} grid")
    for box in find_word(grid, word.upper()):
        box.click()


def journey(app):
    open_activity(app, "Recherche De Mot", LIST)

    options = app.window("Recherche De Mot: Options")
    easy = options.find("check box", "Easy word-find. (No diagnal words.)")
    easy.click()
    app.wait_for(lambda: "checked" in easy.states(), "the easy puzzle to be chosen")
    options.find("scroll bar", "How many words?").set_value(WORDS)
    options.find("label", str(WORDS))
    app.shot("options")
    options.find("push button", "Continuez").press()

    game = app.window("Recherche De Mot")
    app.no_window("Recherche De Mot: Options")
    game.find("label", f"Words Left: {WORDS}")
    game.find("label", "Score: 0000")
    frame = Control(app, game.find("label", f"Words Left: {WORDS}").acc.parent, game)
    # The bank's card sits between the directions and the words-left count.
    labels = [c for c in frame.children() if c.role == "label"]
    card = labels[labels.index(next(c for c in labels if c.name.startswith("Words Left: "))) - 1]
    grid = read_grid(app, game)
    first = card.name
    find_in_grid(app, grid, first)
    game.find("label", f"Words Left: {WORDS - 1}")
    score = game.find("label", lambda name: name.startswith("Score: ") and name != "Score: 0000")
    app.wait_for(lambda: card.name != first, f"the bank to move on from {first!r}")
    app.log(f"{first} found: {score.name}")
    app.shot("first word found")

    # The last word ends the game (and adds no points): the win picture shows, and a score that places
    # in the fresh high-score table (every entry 0) asks for the student's initials.
    find_in_grid(app, grid, card.name)
    game.find("image", "tous les mots trouv\u00e9s")
    points = int(score.name[len("Score: "):])
    if points >= 0:
        table = enter_initials(app, INITIALS)
        table.find("label", "High Scores for Recherche De Mot")
        app.shot("high scores")
        table.find("push button", "OK").press()
        table.closed()
    app.shot("all words found")

    back_by_menu(app, game)


if __name__ == "__main__":
    run_journey(journey)
