#pragma once

#include <QString>
#include <QStringList>

struct AnswerChoices;
struct LoadedList;
struct QuizSettings;

// The pairs of the list not asked yet in this quiz, item k of one list belonging to item k of the other.
// Every pair is asked once, in random order, before the questions draw from the whole list again.
class QuizPool {
public:
    QuizPool() = default;
    QuizPool(QStringList french, QStringList english);

    bool isEmpty() const { return french_.isEmpty(); }
    int size() const { return static_cast<int>(french_.size()); }
    // Takes out pair k (1-based) and returns it.
    std::pair<QString, QString> take(int k);

private:
    QStringList french_;
    QStringList english_;
};

namespace QuizRules {

enum Type { FrenchToEnglish = 1, EnglishToFrench = 2, Both = 3 };
enum Direction { FrenchShown = 1, EnglishShown = 2 };

// The direction of the next question; "both" draws it anew for every question.
int directionFor(int quizType);
QString directionsText(int direction);

// A wrong answer needs a French word other than the one asked: the list must hold at least two
// different French words among its loaded pairs.
bool hasWrongAnswers(const LoadedList& list);
inline const QString TooFewWordsTitle = QStringLiteral("Hey!");
inline const QString TooFewWords = QStringLiteral(
    "This list needs at least two different French words for a quiz. Please choose another list.");

// Makes the next question: the list's current pair (from the pool while it lasts, then from the whole
// list), AnswerSlot, ChoiceWords 1 to 4 and QuestionText.
void makeQuestion(LoadedList& list, AnswerChoices& choices, QuizSettings& quiz, QuizPool& pool, int direction);

// The percentage of right answers, truncated (57 of 100 gives 56, as the division and product fall).
int percentFor(int correct, int total);
QString verdictFor(int percent);
QString correctLine(int correct, int total);
QString scoreLine(int percent);

} // namespace QuizRules
