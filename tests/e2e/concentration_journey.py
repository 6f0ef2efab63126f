#!/usr/bin/python3
# Concentration on "Les animaux" at the easiest skill, four cards: cards are turned two at a time and
# read once face up, and a student who remembers them and knows the list matches every French word
# with its meaning. "Bravo!" and "Non..." are dismissed with a click; the won game's score goes into
# the empty high-score table under the initials typed, "Encore?" is answered "No", and the main menu
# comes back.
from parlevo_e2e import JourneyFailed, run_journey
from word_game_steps import enter_initials, list_pairs, open_activity

LIST = "Les animaux"
CARDS = 4
WON = "Vous avez gagn\u00e9!"


def journey(app):
    pairs = set(list_pairs(app, LIST))

    def match(a, b):
        return (a, b) in pairs or (b, a) in pairs

    chooser = open_activity(app, "Concentration", LIST)
    skill = app.window("Concentration Skill Level")
    cards = skill.find("scroll bar", "nombre de cartes")
    cards.acc.queryValue().currentValue = CARDS
    app.wait_for(lambda: cards.acc.queryValue().currentValue == CARDS, f"the skill bar at {CARDS} cards")
    app.shot("skill level")
    skill.find("push button", "Continuez").press()
    game = app.window("Concentration")
    chooser.closed()
    skill.closed()

    def backs():
        return {int(c.name.split()[1]): c for c in game.find_all("push button", lambda n: n.startswith("carte "))}

    if sorted(backs()) != list(range(1, CARDS + 1)):
        raise JourneyFailed(f"the board shows cards {sorted(backs())}, expected 1 to {CARDS}")

    seen = {}  # card number -> its text, remembered once turned

    def turn(number):
        card = backs()[number]
        place = card.extents()[:2]
        card.press()

        def face():
            for label in game.find_all("label"):
                if label.extents()[:2] == place and label.name:
                    return label.name
            return None

        seen[number] = app.wait_for(face, f"the face of card {number}")
        return seen[number]

    def feedback():
        for text in ("Bravo!", "Non...", WON):
            found = game.find_all("push button", text)
            if found:
                return found[0]
        return None

    for _ in range(3 * CARDS):
        down = sorted(backs())
        if not down:
            break
        known = [n for n in down if n in seen]
        pair = next(((a, b) for a in known for b in known if a < b and match(seen[a], seen[b])), None)
        if pair:
            turn(pair[0])
            turn(pair[1])
        else:
            first = next(n for n in down if n not in seen)
            text = turn(first)
            partner = next((n for n in known if match(seen[n], text)), None)
            turn(partner if partner is not None else next(n for n in down if n not in seen))
        verdict = app.wait_for(feedback, "Bravo! or Non...")
        if len(seen) == 2:
            app.shot("two cards turned")
        if verdict.name == WON:
            app.shot("all pairs matched")
            verdict.press(opens_modal=True)
            break
        verdict.press()
        game.absent("push button", verdict.name)
    else:
        raise JourneyFailed("the board was not cleared in three times as many turns as cards")

    table = enter_initials(app, "CON")
    app.shot("high score table")
    table.find("push button", "OK").press(opens_modal=True)
    again = app.window("Another Round?")
    again.find("label", "Encore?")
    again.find("push button", "No").press()
    app.window("Parlevo!")
    game.closed()


if __name__ == "__main__":
    run_journey(journey)
