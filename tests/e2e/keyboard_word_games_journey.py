#!/usr/bin/python3
# A student who uses no mouse opens the games that are played by typing, from the main menu by the
# arrows and Return, and leaves each by the keyboard. Guillotine: the letter box has the keyboard, a
# typed letter and Return play it, and F10 with Return goes home. Embrouillement: the guess box has the
# keyboard, the unscrambled word and Return win the round, the initials go into the top-ten table, and
# Tab and Return answer "Non". Every step is a key.
from keyboard_steps import leave_by_menu, open_from_menu, tab_to, wait_keyboard_on
from parlevo_e2e import list_pairs, run_journey

LIST = "Les animaux"


def letters(word):
    return "".join(sorted(word.casefold()))


def guillotine_by_keys(app):
    chooser = open_from_menu(app, 1, LIST)
    game = app.window("Guillotine ")
    chooser.closed()
    box = wait_keyboard_on(app, game, "text", "Lettre:")
    app.type("e")
    app.wait_for(lambda: box.text == "e", "the letter typed")
    app.key("Return")
    app.wait_for(lambda: box.text == "", "the letter to be played")
    app.shot("guillotine, a letter played from the keyboard")
    leave_by_menu(app, game)


def scramble_by_keys(app, pairs):
    words = {}
    for french, _ in pairs:
        words.setdefault(letters(french), []).append(french)
    chooser = open_from_menu(app, 2, LIST)
    game = app.window("Embrouillement!")
    chooser.closed()
    scrambled = game.find("label", lambda name: letters(name) in words).name
    answer = words[letters(scrambled)][0]
    box = wait_keyboard_on(app, game, "text", "Your Guess:")
    app.type(answer)
    app.wait_for(lambda: box.text == answer, f"the guess {answer!r} typed")
    app.key("Return")
    won = app.window("Vous avez gagn\u00e9!")
    app.shot("embrouillement, won from the keyboard")
    # A fresh data folder's table takes any score: the initials box has the keyboard.
    initials = app.window("Parlevo", role="dialog")
    wait_keyboard_on(app, initials, "text", lambda name: True)
    app.type("ABC")
    app.key("Return")
    table = app.window("Les Meilleurs Points")
    table.find("label", lambda name: name.strip() == "ABC")
    tab_to(app, table, "push button", "OK")
    app.key("Return")
    table.closed()
    tab_to(app, won, "push button", "Non")
    app.key("Return")
    app.window("Parlevo!")
    app.no_window("Embrouillement!")


def journey(app):
    pairs = list_pairs(app.delivered("thelists.dat"), LIST)
    app.window("Parlevo").key("Return")
    guillotine_by_keys(app)
    scramble_by_keys(app, pairs)


if __name__ == "__main__":
    run_journey(journey, keyboard_only=True)
