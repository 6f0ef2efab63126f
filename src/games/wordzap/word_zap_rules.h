#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>

struct AnswerChoices;
struct LoadedList;

// The rules of Word zap, without any widget: the pool of words not yet asked, the five choices of a
// turn, where the targets stand, the clock that makes them vanish one after another, the score and
// the game clock.
class WordZapGame {
public:
    static constexpr int Targets = 5;
    static constexpr int Layouts = 5;
    static constexpr int Points = 50;
    static constexpr int GameSeconds = 60;

    // Takes the loaded list (slots 1 to WordCount) as the pool of words still to ask; each turn's word
    // goes into the list's current pair and its choices into `choices`.
    WordZapGame(LoadedList& list, AnswerChoices& choices);

    // A list needs two different French words, or no turn could offer a wrong choice.
    static bool hasDecoys(const LoadedList& list);

    // Draws the turn's word (from the pool while it lasts, then from the whole list), the answer's
    // slot and four wrong choices: CurrentFrench, CurrentEnglish, AnswerSlot and ChoiceWords(1..5).
    void chooseWord();
    qsizetype poolSize() const { return poolFrench_.size(); }

    // One of the five layouts, drawn afresh each turn, and the top-left corner of a target in it.
    static int chooseLayout();
    static QPointF targetCorner(int layout, int target, double screenWidth);
    // The backdrop behind a target reaches this far left of and above the target's word (twips).
    static constexpr double BackdropLeft = 350;
    static constexpr double BackdropTop = 150;
    // Where the backdrops of the five targets stand in the play area `area`, given their sizes (all in
    // twips): the layout's shape spread over the whole area, at any screen size, each backdrop inside
    // the area and clear of the others (a target that would touch one before it moves to the nearest
    // free place). A target's word stands BackdropLeft, BackdropTop inside its backdrop.
    static std::array<QRectF, Targets> spreadTargets(int layout, const std::array<QSizeF, Targets>& backdrops,
                                                     const QRectF& area);

    // The vanishing clock: the targets vanish in order, each three ticks after the one before, and
    // the turn is lost with the fifth.
    struct Vanish {
        int hidden = -1;  // the target that vanished on this tick, -1 for none
        bool lost = false;
    };
    void startTurn();
    Vanish vanishTick();

    void hit() { score_ += Points; }
    void miss() { score_ -= Points; }
    int score() const { return score_; }
    QString scoreText() const;
    static QString firstScoreText() { return QStringLiteral("Score:  0000"); }
    static QString missText(const QString& french);
    static QString hitText() { return QStringLiteral("Bien vis\u00E9!"); }

    // The game clock: one second less per tick; true when the time is up.
    bool secondPassed();
    int timeLeft() const { return timeLeft_; }
    static QString firstTimeText();
    QString timeText() const;

    static QString verdict(int score);
    static QString finalScoreText(int score);

private:
    LoadedList& list_;
    AnswerChoices& choices_;
    QStringList poolFrench_;
    QStringList poolEnglish_;
    int vanishPhase_ = 1;
    int vanishIndex_ = 0;
    int score_ = 0;
    int timeLeft_ = GameSeconds;
};
