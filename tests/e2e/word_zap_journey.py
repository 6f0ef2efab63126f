#!/usr/bin/python3
# Word zap, the way a student plays it: the tile "Mot Zap" and the list "Les couleurs" open the options,
# where the slowest targets are chosen; "Continuez" opens the game with its ready sign. A click on the
# sign shows five French words; the student reads the English word in the "Anglais:" frame and shoots
# the French word that means it: "Bien visé!" and 50 points. "Choix" -> "Page Principale" goes back to
# the main menu.
import re

from parlevo_e2e import Control, JourneyFailed, run_journey
from word_game_steps import back_by_menu, list_pairs, open_activity

LIST = "Les couleurs"
SLOWEST = 1250  # the time a target stays, in milliseconds: the speed bar's left end
HIT = "Bien vis\u00E9!"
MISS = re.compile(r"Non! Le mot \u00E9tait  --.*--")


def journey(app):
    meanings = {english: french for french, english in list_pairs(app, LIST)}

    open_activity(app, "Mot Zap", LIST)

    options = app.window("Mot Zap! Options")
    options.find("scroll bar", "Vitesse").set_value(SLOWEST)
    options.find("push button", "Continuez").press()

    game = app.window("Mot Zap")
    app.no_window("Mot Zap! Options")
    score = game.find("label", "Score:  0000")
    field = Control(app, score.acc.parent, game)
    # A target that vanished before the shot loses the turn: the journey then plays the next one.
    for turn in range(1, 6):
        game.find("label", " Cliquez ici pour continuer").click()
        english = game.find("panel", "Anglais:").find("label").name
        if english not in meanings:
            raise JourneyFailed(f"the English word {english!r} is not on the list {LIST}")
        french = meanings[english]
        # The targets are labels of the field named by their word (the English word, which may be
        # spelt the same, stands in its own frame).
        target = app.wait_for(lambda: next((c for c in field.children()
                                            if c.role == "label" and c.name == french and c.showing), None),
                              f"the target {french!r}")
        if turn == 1:
            app.shot("targets")
        target.click()
        result = game.find("label", lambda name: name == HIT or MISS.fullmatch(name))
        app.log(f"turn {turn}: {english} -> {french}: {result.name}")
        if result.name == HIT:
            break
        result.click()
    else:
        raise JourneyFailed("five turns without a hit")
    # Each earlier turn was a miss (50 points off), this one a hit; a positive score has a space for
    # its sign.
    points = 50 - 50 * (turn - 1)
    game.find("label", f"Score: {' ' if points >= 0 else ''}{points}")
    app.shot("target hit")

    back_by_menu(app, game)


if __name__ == "__main__":
    run_journey(journey)
