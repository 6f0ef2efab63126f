#pragma once

#include <QString>
#include <QStringList>

// The cards of one flash-card viewing: the order they come in, where the viewer stands, which of the
// Back and Forward panels may be shown, and the pair of the current card.
//
// In the alphabetical orders the position is a rank in the sorted French words (one past the last rank
// is the end of the list); in random order it is the drawn pair number. An empty current pair means the
// end of the list.
class CardDeck {
public:
    enum Order { Alphabetical = 1, Random = 2, FromLetter = 3 };

    // `french` and `english` are the loaded pairs in file order.
    CardDeck(const QStringList& french, const QStringList& english, int order);

    // For the order starting with a letter: stands just before the first sorted word whose first
    // character matches (case ignored, accents not). When no word starts with it, returns false and
    // falls back to alphabetical order from the first word.
    bool startAtLetter(const QString& letter);

    void advance();         // Start and Forward: the next card (a fresh draw in random order)
    void retreat();         // Back: the card before
    bool canRetreat() const { return position_ > 1; }

    int order() const { return order_; }
    int position() const { return position_; }
    bool backShown() const { return backShown_; }
    bool forwardShown() const { return forwardShown_; }
    const QString& french() const { return french_; }
    const QString& english() const { return english_; }
    bool atEnd() const { return french_.isEmpty(); }
    const QStringList& sortedWords() const { return sorted_; }

private:
    void fetch();

    QStringList frenchWords_;
    QStringList englishWords_;
    QStringList sorted_;
    int order_;
    int position_ = 0;
    bool backShown_ = false;
    bool forwardShown_ = true;
    QString french_;
    QString english_;
};
