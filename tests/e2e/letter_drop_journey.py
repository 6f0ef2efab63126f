#!/usr/bin/python3
# Letter drop, the way a student plays it: the tile "Lettre Chute" and the list "Les couleurs" open the
# options, where the slowest speed is chosen; "Commencent!" opens the game behind the ready prompt.
# The student reads the English meaning under the boxes, knows the French word, and steers the falling
# letter into its box with the arrow keys held down (xdotool keydown / keyup) until the box shows the
# letter. "Choix" -> "Page Principale" goes back to the main menu.
from parlevo_e2e import Control, JourneyFailed, run_journey
from word_game_steps import back_by_menu, list_pairs, open_activity

LIST = "Les couleurs"
SLOWEST = 30  # the speed bar's left end
NEAR = 10  # the letter is steered to within this many pixels of its box's middle (a box is 40 wide)


def points(score_label):
    return int(score_label.name.split(":")[1])


def centre_x(control):
    x, _, w, _ = control.extents()
    return x + w / 2


def journey(app):
    meanings = {english: french for french, english in list_pairs(app, LIST)}

    open_activity(app, "Lettre Chute", LIST)

    options = app.window("Lettre Chute Options")
    options.find("scroll bar", "Vitesse").set_value(SLOWEST)
    options.find("push button", "Commencent!").press()

    ready = app.window("\u00CAtes-vous pr\u00EAt??")
    game = app.window("Lettre Chute")
    definition = game.find("label", lambda name: name.startswith("Definition:  "))
    english = definition.name[len("Definition:  "):]
    if english not in meanings:
        raise JourneyFailed(f"the meaning {english!r} is not on the list {LIST}")
    word = meanings[english].upper()
    # The field holds the background picture, then one box per place of the longest word, in order
    # (a space's box is hidden).
    field = Control(app, definition.acc.parent, game)
    boxes = [c for c in field.children() if c.role == "label"][:len(word)]
    app.shot("ready prompt")
    ready.find("push button", "OK").press()
    app.no_window("\u00CAtes-vous pr\u00EAt??")

    score = game.find("label", lambda name: name.strip().startswith("Score:"))
    app.log(f"the word is {word}")

    # Each drop: hold the arrow towards the letter's box until the letter is nearly over it, let go,
    # nudge it while it falls, and wait for the landing (every landing changes the score: up for a
    # letter in its box, down for a miss). A missed letter comes back as another drop.
    game.focus()
    for drop in range(1, 3 * len(word) + 7):
        before = points(score)
        falling = game.find("label", lambda name: name.startswith("lettre qui tombe "))
        letter = falling.name[-1]
        place = next((k for k, c in enumerate(word) if c == letter and boxes[k].name == "case vide"), None)
        if place is None:
            raise JourneyFailed(f"the letter {letter!r} has no empty box in {word!r}")
        goal = centre_x(boxes[place])

        def landed():
            return points(score) != before

        while not landed() and abs(goal - centre_x(falling)) > NEAR:
            arrow = "Right" if goal > centre_x(falling) else "Left"
            sign = 1 if arrow == "Right" else -1
            app.xdotool("keydown", arrow)
            try:
                # Far away, the key stays down until the letter is close; near, it is a short nudge.
                if sign * (goal - centre_x(falling)) > 2 * NEAR:
                    app.wait_for(lambda: landed() or sign * (goal - centre_x(falling)) <= 2 * NEAR,
                                 f"the letter to move {arrow.lower()}")
            finally:
                app.xdotool("keyup", arrow)
        app.wait_for(landed, "the letter to land")
        if points(score) > before:
            app.log(f"drop {drop}: {letter} landed in box {place + 1} ({score.name})")
            break
        app.log(f"drop {drop}: {letter} missed its box ({score.name})")
    else:
        raise JourneyFailed(f"no letter of {word!r} reached its box")
    if boxes[place].name != letter:
        raise JourneyFailed(f"box {place + 1} shows {boxes[place].name!r} after {letter!r} landed in it")
    app.shot("letter placed")

    back_by_menu(app, game)


if __name__ == "__main__":
    run_journey(journey)
