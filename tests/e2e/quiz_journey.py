#!/usr/bin/python3
# A student takes a three-question quiz on "Les animaux": the tile opens the list chooser, the options
# window's scroll bar brings the number of questions down from 10 to 3, and each question offers four
# answers in the other language with the question's meaning among them. The student answers
# right, wrong, right (reading the question as a student reads the screen), sees "Bravo!" or "Désolé"
# after each choice and goes on with "Continuer"; the results window counts 2 out of 3, and
# "Continuez" goes back to the main menu.
# The words come from the delivered thelists.dat, so changed lists need no edit here.
import re

from parlevo_e2e import JourneyFailed, list_pairs, run_journey

LIST = "Les animaux"
QUESTIONS = 3
ANSWER_RIGHT = (True, False, True)


def set_question_count(app, options, wanted):
    """Clicks the arrows of the scroll bar beside the number until it reads `wanted` (the up arrow
    counts up, the down arrow down)."""
    number = options.find("text", "nombre de questions")
    bar = options.find("scroll bar", "plus ou moins de questions")
    _, _, width, height = bar.extents()
    while (shown := int(number.text)) != wanted:
        bar.click(at=(width // 2, height - 4) if shown > wanted else (width // 2, 4))
        app.wait_for(lambda: number.text != str(shown), "the number of questions to change")


def journey(app):
    pairs = list_pairs(app.delivered("thelists.dat"), LIST)
    french_words = {french for french, _ in pairs}
    english_words = {english for _, english in pairs}
    meaning = dict(pairs) | {english: french for french, english in pairs}

    app.window("Parlevo").key("Return")
    menu = app.window("Parlevo!")
    menu.find("label", "Quiz Vocabulaire").click()

    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    chooser.find("list", "listes de mots").select(LIST)
    chooser.find("push button", "Commencent>").press()

    options = app.window("Examen De Vocabulaire")
    if "checked" not in options.find("radio button", "Both French and English Translations").states():
        raise JourneyFailed("the options window does not start with questions both ways")
    if options.find("text", "nombre de questions").text != "10":
        raise JourneyFailed("the options window does not start with 10 questions")
    set_question_count(app, options, QUESTIONS)
    app.shot("options with three questions")
    options.find("push button", "Commencent").press()

    quiz = app.window("Parlevo Vocabulary Quiz")
    options.closed()
    app.no_window(lambda caption: caption.startswith("Choisissez une liste de mots"))

    for number, answer_right in enumerate(ANSWER_RIGHT, 1):
        directions = quiz.find("label", re.compile(r"Directions:.*")).name
        french_shown = "French word" in directions
        question = quiz.find_described("label", "question").name
        answers = [quiz.find_described("label", f"r\u00e9ponse {slot}") for slot in range(1, 5)]
        words = [box.name for box in answers]
        asked, offered = (french_words, english_words) if french_shown else (english_words, french_words)
        # Wrong answers are drawn one by one and may repeat one another; the right one is there once.
        if question not in asked or not set(words) <= offered:
            raise JourneyFailed(f"question {number}: {directions!r} asks {question!r} and offers {words}")
        if words.count(meaning[question]) != 1:
            raise JourneyFailed(f"question {number}: {question!r} is offered {words}, not its meaning once")
        if number == 1:
            app.shot("first question")

        chosen = next(box for box in answers if (box.name == meaning[question]) == answer_right)
        chosen.click()
        quiz.find("label", "Bravo!" if answer_right else "D\u00e9sol\u00e9")
        app.shot(f"answer {number} {'right' if answer_right else 'wrong'}")
        quiz.find("label", "Continuer").click()
        if number < QUESTIONS:
            quiz.absent("label", "Continuer")

    results = app.window("Quiz Results")
    right = sum(ANSWER_RIGHT)
    percent = right * 100 // QUESTIONS
    results.find("label", f"You got  {right} correct out of  {QUESTIONS}")
    results.find("label", f"This gives you a score of  {percent}%.")
    results.find("label", "Non mauvais...")
    app.shot("results")
    results.find("push button", "Continuez").press()
    app.window("Parlevo!")
    results.closed()
    quiz.closed()


if __name__ == "__main__":
    run_journey(journey)
