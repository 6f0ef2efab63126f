#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One game of Guillotine: the word, which of its boxes are shown, the letters tried and the number of
// the next wrong guess. The window asks it what to show; it knows nothing of widgets.
class HangmanGame {
public:
    static constexpr int MaxLength = 14;   // one box per character, and there are 14 boxes
    static constexpr int LastStage = 10;   // the tenth wrong guess loses

    enum class Outcome { Refused, Hit, Miss };

    explicit HangmanGame(const QString& word);

    const QString& word() const { return word_; }
    int length() const { return static_cast<int>(word_.size()); }
    // A space is no box at all: an empty gap between the words.
    bool isGap(int position) const { return word_.at(position) == QLatin1Char(' '); }
    // What box `position` shows: empty until found; apostrophes and hyphens show from the start.
    QString shown(int position) const;
    int lettersLeft() const { return lettersLeft_; }
    // The number of the next wrong guess: 1 at the start, 11 once the game is lost.
    int missStage() const { return missStage_; }
    // The letters tried so far, each preceded by a space.
    const QString& alreadyUsed() const { return alreadyUsed_; }
    bool isWon() const { return lettersLeft_ == 0; }
    bool isLost() const { return missStage_ > LastStage; }

    // A character typed or taken from the accent strip. A character already tried (exactly: case and
    // accents count) is refused and changes nothing. Otherwise every position holding it, without
    // regard to case but with regard to accents, is shown; a miss moves on one stage.
    Outcome enter(QChar c);

private:
    QString word_;
    QList<bool> found_;
    int lettersLeft_ = 0;
    int missStage_ = 1;
    QString alreadyUsed_;
};
