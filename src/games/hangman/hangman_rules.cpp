/*
 * Holds the rules of one word game and tracks which positions are found, how many remain, the
 * letters tried and the miss stage.
 */
#include "games/hangman/hangman_rules.h"

namespace {
// Spaces, apostrophes and hyphens are never guessed; they count as found from the start.
bool showsFromStart(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('-'); }
} // namespace

// lettersLeft_ starts at the full length, less every character shown from the start. For "l'eau",
// the apostrophe leaves 4.
HangmanGame::HangmanGame(const QString& word) : word_(word), lettersLeft_(static_cast<int>(word.size()))
{
    found_.resize(word_.size());
    for (qsizetype i = 0; i < word_.size(); ++i) {
        if (showsFromStart(word_.at(i))) {
            found_[i] = true;
            --lettersLeft_;
        }
    }
}

QString HangmanGame::shown(int position) const
{
    // A gap is counted as found but still shows as empty text.
    return found_.at(position) && !isGap(position) ? QString(word_.at(position)) : QString();
}

HangmanGame::Outcome HangmanGame::enter(QChar c)
{
    // The check is on the exact character. After any guess the list holds spaces, so a typed space
    // is refused from then on.
    if (alreadyUsed_.contains(c))
        return Outcome::Refused;

    bool hit = false;
    const QChar lower = c.toLower();
    for (qsizetype i = 0; i < word_.size(); ++i) {
        if (word_.at(i).toLower() != lower)
            continue;
        hit = true;
        // Only newly found positions lower lettersLeft_, so a letter that appears twice counts
        // twice, once per position.
        if (!found_[i]) {
            found_[i] = true;
            --lettersLeft_;
        }
    }
    alreadyUsed_ += QLatin1Char(' ');
    alreadyUsed_ += c;
    if (hit)
        return Outcome::Hit;
    ++missStage_;
    return Outcome::Miss;
}
