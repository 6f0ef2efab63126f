#!/usr/bin/python3
# Letter drop, the way a student plays it: the tile "Lettre Chute" and the list "Les couleurs" open the
# options, where the slowest speed is chosen; "Commencent!" opens the game behind the ready prompt.
# The student reads the English meaning under the boxes, knows the French word, and steers the falling
# letter into its box with the arrow keys held down (xdotool keydown / keyup) until the box shows the
# letter. "Choix" -> "Page Principale" goes back to the main menu.
from parlevo_e2e import Control, JourneyFailed, leave_by_menu, list_pairs, open_activity, run_journey

LIST = "Les couleurs"
SLOWEST = 30  # the speed bar's left end


def centre_x(control):
    x, _, w, _ = control.extents()
    return x + w / 2


def journey(app):
    meanings = {english: french for french, english in list_pairs(app.delivered("thelists.dat"), LIST)}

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

    falling = game.find("label", lambda name: name.startswith("falling letter "))
    letter = falling.name[len("falling letter "):]
    place = next((k for k, c in enumerate(word) if c == letter), None)
    if place is None:
        raise JourneyFailed(f"the letter {letter!r} is not in {word!r}")
    target = boxes[place]
    app.log(f"the word is {word}: steering {letter} into box {place + 1}")

    # Hold the arrow towards the box until the letter's middle is over the box's middle, let go, and
    # correct while it falls. A letter that lands elsewhere comes back as another drop: the journey
    # then steers that one, until the box shows its letter.
    game.focus()
    landings = 0
    while target.name != letter:
        if landings > 3 * len(word) + 6:
            raise JourneyFailed(f"no letter reached box {place + 1} of {word!r} after {landings} drops")
        now = game.find("label", lambda name: name.startswith("falling letter "))
        wanted = next((k for k, c in enumerate(word) if c == now.name[-1] and boxes[k].name == "empty box"),
                      None)
        if wanted is None:
            break
        target, letter = boxes[wanted], now.name[-1]
        top = now.extents()[1]
        goal = centre_x(target)
        while abs(centre_x(now) - goal) > 6 and now.extents()[1] >= top:
            arrow = "Right" if centre_x(now) < goal else "Left"
            app.xdotool("keydown", arrow)
            try:
                app.wait_for(lambda: (centre_x(now) >= goal) == (arrow == "Right") or now.extents()[1] < top,
                             f"the letter to move {arrow.lower()}")
            finally:
                app.xdotool("keyup", arrow)
        # Wait for the landing: the next letter starts again at the top, or the word is complete.
        app.wait_for(lambda: not now.showing or now.extents()[1] < top or target.name == letter,
                     "the letter to land")
        landings += 1
    app.log(f"box {boxes.index(target) + 1} shows {letter} after {landings} drop(s)")
    app.log(game.find("label", lambda name: name.startswith("Score: ")).name)
    app.shot("letter placed")

    leave_by_menu(game)


if __name__ == "__main__":
    run_journey(journey)
