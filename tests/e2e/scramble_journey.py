#!/usr/bin/python3
# Embrouillement on "Les couleurs": the scrambled word is read off the screen and unscrambled with the
# list a student has learnt; the right guess wins, the score goes into the empty high-score table
# under the initials typed, and "Oui" deals a new word. That one is given up with "Je Renonce", the
# lose window names it, and "Non" leads back to the main menu.
from parlevo_e2e import run_journey
from word_game_steps import enter_initials, letters, start_scramble

LIST = "Les couleurs"


def journey(app):
    game, words, answer = start_scramble(app, LIST)
    app.shot("word unscrambled")
    app.key("Return")

    won = app.window("Vous avez gagn\u00e9!")
    won.find("label", answer)
    table = enter_initials(app, "ABC")
    app.shot("high score table")
    table.find("push button", "OK").press()
    table.closed()
    won.find("push button", "Oui").press()
    won.closed()

    game = app.window("Embrouillement!")
    scrambled = game.find("label", lambda name: letters(name) in words).name
    app.shot("second word")
    game.find("push button", "Je Renonce").press()
    lost = app.window("Vous Avez Perdu!")
    lost.find("label", lambda name: name in words[letters(scrambled)])
    app.shot("given up")
    lost.find("push button", "Non").press()
    app.window("Parlevo!")
    app.no_window("Embrouillement!")


if __name__ == "__main__":
    run_journey(journey)
