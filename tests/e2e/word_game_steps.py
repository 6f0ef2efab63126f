# Steps the word-game journeys share: the way from the banner into an activity on one list, the
# list's pairs as the delivered file holds them (what a student has learnt, to play with), and the
# high-score box that a won game opens in a fresh data folder.
from parlevo_e2e import JourneyFailed, read_lines


def list_pairs(app, list_name):
    """The (French, English) pairs of one delivered list, in file order."""
    lines = read_lines(app.delivered("thelists.dat"))
    pairs, current, i = [], lines[0] if lines else None, 1
    while i < len(lines):
        if lines[i] == "<New List>":
            current = lines[i + 1] if i + 1 < len(lines) else None
            i += 2
            continue
        if current == list_name and i + 1 < len(lines):
            pairs.append((lines[i], lines[i + 1]))
        i += 2
    if not pairs:
        raise JourneyFailed(f"the delivered lists hold no list {list_name!r}")
    return pairs


def open_activity(app, tile, list_name, banner=True):
    """Ends the banner (unless the main menu is already there), clicks the tile on the main menu and
    starts the list in the chooser."""
    if banner:
        app.window("Parlevo").key("Return")
    menu = app.window("Parlevo!")
    menu.find("label", tile).click()
    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    menu.closed()
    chooser.find("list", "listes de mots").select(list_name)
    chooser.find("push button", "Commencent>").press()
    return chooser


def enter_initials(app, initials):
    """Answers the high-score input box (a fresh data folder has an empty table, so any score is
    placed) and returns the table it opens."""
    box = app.window("Parlevo", role="dialog")
    box.find("label", lambda name: name.endswith(" 1 in the high score records! Enter your initials."))
    box.find("text").click()
    app.type(initials)
    app.key("Return")
    table = app.window("Les Meilleurs Points")
    table.find("label", lambda name: name.strip() == initials)
    return table


def back_by_menu(app, window):
    """"Choix" then "Page Principale" on a game window's menu bar: the main menu comes back."""
    choose_from_menu(app, window, "Choix", "Page Principale")
    app.window("Parlevo!")
    window.closed()


def choose_from_menu(app, window, menu, item):
    """Opens `menu` on the window's menu bar and clicks its `item` (the open menu is a window of its own)."""
    window.find(None, menu).click()
    app.wait_for(lambda: _menu_item(app, window, item), f'"{item}" in the open menu').click()


def _menu_item(app, window, item):
    for place in [window] + app.windows():
        found = place.find_all("menu item", item)
        if found:
            return found[0]
    return None


def letters(word):
    """A word's letters in order, whatever the case: the same for a word and its scrambles."""
    return "".join(sorted(word.casefold()))


def scramble_words(app, list_name):
    """The French words of a list by their letters, to unscramble with."""
    words = {}
    for french, _ in list_pairs(app, list_name):
        words.setdefault(letters(french), []).append(french)
    return words


def unscramble(app, game, words):
    """Reads the scrambled word in the Embrouillement window, types the one word of the list it
    unscrambles to and checks it was typed; returns that word (Return sends it)."""
    scrambled = game.find("label", lambda name: letters(name) in words).name
    answers = words[letters(scrambled)]
    if len(answers) != 1:
        raise JourneyFailed(f"{scrambled!r} unscrambles to several words of the list: {answers}")
    answer = answers[0]
    game.find("text", "Your Guess:").click()
    app.type(answer)
    app.wait_for(lambda: game.find("text", "Your Guess:").text == answer, f"the guess {answer!r} typed")
    return answer


def start_scramble(app, list_name):
    """From the banner into Embrouillement on a list, with the first word unscrambled and typed;
    returns the game window, the list's words by their letters and the word typed."""
    words = scramble_words(app, list_name)
    chooser = open_activity(app, "Embrouillement", list_name)
    game = app.window("Embrouillement!")
    chooser.closed()
    return game, words, unscramble(app, game, words)

