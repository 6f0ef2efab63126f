/*
 * Holds the rules that make quiz questions from the loaded list. makeQuestion takes the asked pair
 * from the QuizPool while it lasts and from the whole list after that. It puts the right answer in
 * one of four slots and fills the others from otherSlot. The remaining functions pick the
 * direction, check that a wrong answer exists, and word the result.
 */
#include "study/quiz/quiz_rules.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "platform/random.h"

#include <QSet>
#include <cmath>

QuizPool::QuizPool(QStringList french, QStringList english) : french_(std::move(french)), english_(std::move(english))
{
}

std::pair<QString, QString> QuizPool::take(int k)
{
    // Both lists lose item k - 1 together, so the remaining pairs stay aligned.
    std::pair<QString, QString> pair{french_.takeAt(k - 1), english_.takeAt(k - 1)};
    return pair;
}

namespace QuizRules {

namespace {

// A slot whose French word differs from the one asked. Drawn at random like the rest; should the
// draws keep hitting the asked word, the next slot that differs is taken, so a list of repeated words
// can never hold the quiz in an endless loop.
int otherSlot(const LoadedList& list)
{
    const int count = list.WordCount;
    int j = 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        j = RandomOneTo(count);
        if (j >= 1 && j <= count && list.FrenchWords[j] != list.CurrentFrench)
            return j;
    }
    for (int step = 1; step <= count; ++step) {
        // Walks on from the last draw and wraps: with count 5 and j 4, steps 1, 2 and 3 give slots
        // 5, 1 and 2.
        const int slot = (j - 1 + step) % count + 1;
        if (list.FrenchWords[slot] != list.CurrentFrench)
            return slot;
    }
    // Reached when no slot differs, or when count is 0 and the walk does not run; the slot is then
    // kept between 1 and MaxWords.
    return std::clamp(j, 1, LoadedList::MaxWords);
}

} // namespace

int directionFor(int quizType)
{
    if (quizType == FrenchToEnglish)
        return FrenchShown;
    if (quizType == EnglishToFrench)
        return EnglishShown;
    Randomize();
    // For Both, a draw of 1 or 2 matches the Direction values.
    return RandomOneTo(2);
}

QString directionsText(int direction)
{
    return direction == FrenchShown ? QStringLiteral("Directions:  Choose the English meaning of this French word.")
                                    : QStringLiteral("Directions:  Choose the French translation of this word.");
}

bool hasWrongAnswers(const LoadedList& list)
{
    QSet<QString> words;
    for (int i = 1; i <= list.WordCount && i <= LoadedList::MaxWords; ++i) {
        words.insert(list.FrenchWords[i]);
        // Stops at the second different French word; the MaxWords bound keeps the loop inside the
        // arrays.
        if (words.size() > 1)
            return true;
    }
    return false;
}

void makeQuestion(LoadedList& list, AnswerChoices& choices, QuizSettings& quiz, QuizPool& pool, int direction)
{
    Randomize();
    if (!pool.isEmpty()) {
        std::tie(list.CurrentFrench, list.CurrentEnglish) = pool.take(RandomOneTo(pool.size()));
    } else {
        const int k = std::clamp(RandomOneTo(list.WordCount), 1, LoadedList::MaxWords);
        list.CurrentFrench = list.FrenchWords[k];
        list.CurrentEnglish = list.EnglishWords[k];
    }

    Randomize();
    // This is the right answer's slot, 1 to 4. The other three take words from whatever otherSlot
    // returns, so two wrong choices may repeat each other.
    choices.AnswerSlot = RandomOneTo(4);
    for (int i = 1; i <= 4; ++i) {
        const int j = otherSlot(list);  // drawn for the right answer's slot too, and not used there
        if (i == choices.AnswerSlot)
            choices.ChoiceWords[i] = direction == FrenchShown ? list.CurrentEnglish : list.CurrentFrench;
        else
            choices.ChoiceWords[i] = direction == FrenchShown ? list.EnglishWords[j] : list.FrenchWords[j];
    }
    quiz.QuestionText = direction == FrenchShown ? list.CurrentFrench : list.CurrentEnglish;
}

int percentFor(int correct, int total)
{
    if (total <= 0)
        return 0;
    const double quotient = static_cast<double>(correct) / static_cast<double>(total);
    // For example, two right out of three gives 66.
    return static_cast<int>(std::floor(quotient * 100));
}

QString verdictFor(int percent)
{
    // Bands are 100 and up, 71 to 99, 41 to 70, and below 41.
    if (percent >= 100)
        return QStringLiteral("Parfait!!!");
    if (percent >= 71)
        return QStringLiteral("Bravo!");
    if (percent >= 41)
        return QStringLiteral("Non mauvais...");
    return QStringLiteral("Zut! (Keep studying!!)");
}

QString correctLine(int correct, int total)
{
    return QStringLiteral("You got ") + signSpaced(correct) + QStringLiteral(" correct out of ") + signSpaced(total);
}

QString scoreLine(int percent)
{
    return QStringLiteral("This gives you a score of ") + signSpaced(percent) + QStringLiteral("%.");
}

} // namespace QuizRules
