#!/usr/bin/python3
# A student who uses no mouse studies "Les animaux": from the main menu the arrows reach the quiz's
# tile and Return opens the list chooser, where Down chooses the list and Return goes on; Return
# starts the quiz in its options window; in the quiz the arrows reach the right answer, Return
# chooses it ("Bravo!") and Space carries on, twice; F10 and Return leave by "Choix" > "Page
# Principale". Then the flash cards the same way: Return deals "En Avant", the arrows reach "En
# Arrière" and step back. Every step is a key; the screenshots show where the keyboard is.
from keyboard_steps import leave_by_menu, open_from_menu, wait_keyboard_on
from parlevo_e2e import JourneyFailed, list_pairs, run_journey

LIST = "Les animaux"


def quiz_by_keys(app, meaning):
    chooser = open_from_menu(app, 0, LIST)
    options = app.window("Examen De Vocabulaire")
    app.shot("quiz options")
    app.key("Return")  # "Commencent"
    quiz = app.window("Parlevo Vocabulary Quiz")
    options.closed()
    chooser.closed()

    for number in (1, 2):
        question = quiz.find_described("label", "question").name
        words = [quiz.find_described("label", f"r\u00e9ponse {slot}").name for slot in range(1, 5)]
        if words.count(meaning.get(question)) != 1:
            raise JourneyFailed(f"question {number}: {question!r} is offered {words}")
        right = words.index(meaning[question])
        wait_keyboard_on(app, quiz, "label", words[0])
        if right:
            app.key(*["Down"] * right)
        wait_keyboard_on(app, quiz, "label", words[right])
        app.shot(f"question {number}, the right answer has the keyboard")
        app.key("Return")
        quiz.find("label", "Bravo!")
        wait_keyboard_on(app, quiz, "label", "Continuer")
        app.shot(f"question {number} answered, Continuer has the keyboard")
        app.key("space")
        quiz.absent("label", "Bravo!")
    leave_by_menu(app, quiz)


def flash_cards_by_keys(app):
    chooser = open_from_menu(app, 7, LIST)
    options = app.wait_for(lambda: next((w for w in reversed(app.windows("Cartes D'\u00c9tudes"))
                                         if w.find_all("push button", "Commencent")), None),
                           "the flash cards' options")
    app.key("Return")  # "Commencent"
    viewer = app.wait_for(lambda: next((w for w in reversed(app.windows("Cartes D'\u00c9tudes"))
                                        if w.find_all("push button", "Montrez-le moi!")), None),
                          "the flash-card viewer")
    options.closed()
    chooser.closed()
    wait_keyboard_on(app, viewer, "label", "En Avant")
    first = viewer.find_described("label", "mot fran\u00e7ais").name
    app.shot("flash cards, En Avant has the keyboard")
    app.key("Return")
    app.wait_for(lambda: viewer.find_described("label", "mot fran\u00e7ais").name not in ("", first),
                 "the next card")
    app.key("Left", "Left")  # over "Montrez-le moi!" to "En Arrière"
    wait_keyboard_on(app, viewer, "label", "En Arri\u00e8re")
    app.shot("flash cards, En Arriere has the keyboard")
    app.key("space")
    app.wait_for(lambda: viewer.find_described("label", "mot fran\u00e7ais").name == first, "the first card again")
    leave_by_menu(app, viewer)


def journey(app):
    pairs = list_pairs(app.delivered("thelists.dat"), LIST)
    meaning = dict(pairs) | {english: french for french, english in pairs}
    app.window("Parlevo").key("Return")
    quiz_by_keys(app, meaning)
    flash_cards_by_keys(app)


if __name__ == "__main__":
    run_journey(journey, keyboard_only=True)
