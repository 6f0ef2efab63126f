/*
 * Keeps one viewing's position and current pair. The French words are sorted once at construction,
 * and positions count from 1. Each move ends in fetch, which turns the position into a pair, or
 * into an empty pair past the end. In the alphabetical orders a sorted rank is mapped back to the
 * first file slot that holds the word.
 */
#include "study/flashcards/flash_cards_rules.h"

#include "platform/french_collation.h"
#include "platform/random.h"

CardDeck::CardDeck(const QStringList& french, const QStringList& english, int order)
    : frenchWords_(french), englishWords_(english), sorted_(french), order_(order)
{
    // Duplicates stay: each rank of a repeated word shows the first pair that carries it.
    FrenchCollation::sort(sorted_);
}

bool CardDeck::startAtLetter(const QString& letter)
{
    const QString wanted = letter.toLower();
    for (qsizetype rank = 0; rank < sorted_.size(); ++rank) {
        if (!sorted_.at(rank).isEmpty() && sorted_.at(rank).left(1).toLower() == wanted) {
            // The 0-based rank is one less than the word's 1-based position, so the advance that
            // follows lands on it.
            position_ = static_cast<int>(rank);
            return true;
        }
    }
    position_ = 0;
    order_ = Alphabetical;
    return false;
}

void CardDeck::advance()
{
    if (order_ == Random) {
        Randomize();
        position_ = RandomOneTo(static_cast<int>(frenchWords_.size()));
    } else {
        ++position_;
        if (position_ > 1)
            backShown_ = true;
    }
    if (position_ == frenchWords_.size() + 1)
        forwardShown_ = false;
    fetch();
}

void CardDeck::retreat()
{
    --position_;
    if (position_ == 1)
        backShown_ = false;
    forwardShown_ = true;
    fetch();
}

void CardDeck::fetch()
{
    french_.clear();
    english_.clear();
    if (position_ < 1 || position_ > frenchWords_.size())
        return;  // past the last card: the end of the list
    qsizetype slot = position_ - 1;
    if (order_ != Random)
        slot = frenchWords_.indexOf(sorted_.at(position_ - 1));
    french_ = frenchWords_.at(slot);
    english_ = englishWords_.at(slot);
}
