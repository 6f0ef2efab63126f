/*
 * Checks the flash-card rules without any window. CardDeck takes parallel French and English lists
 * and an order. Each test moves the deck with advance and retreat, then reads the current French
 * word, the English meaning, and whether the back and forward panels would show. The tests cover a
 * full alphabetical pass to the end and back, a case-blind sort that keeps accented letters apart,
 * a starting-letter order that falls back to alphabetical, repeated words, random draws from the
 * scripted generator in Doubles, and the empty list. CardCover's wipe is checked on its own by
 * counting ticks.
 */
#include "study/flashcards/card_cover.h"
#include "study/flashcards/flash_cards_rules.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

// One expected state after a move: the French word on the card and whether the back and forward
// panels are visible.
struct Step {
    char action;  // 's' start, 'f' forward, 'b' back
    const char* french;
    bool back;
    bool forward;
};

TEST(CardDeck, AlphabeticalPassToTheEndAndBack)
{
    CardDeck deck({"dormir", "avoir", "chat"}, {"to sleep", "to have", "cat"}, CardDeck::Alphabetical);
    // Three advances reach avoir, chat and dormir in sorted order. A fourth moves past the last
    // card, where forward hides but back still shows. Three retreats then walk back, and back
    // hides only on the first card.
    const Step steps[] = {
        {'f', "avoir", false, true}, {'f', "chat", true, true}, {'f', "dormir", true, true},
        {'f', "", true, false},      {'b', "dormir", true, true}, {'b', "chat", true, true},
        {'b', "avoir", false, true},
    };
    for (const Step& step : steps) {
        // The table uses only 'f' and 'b', so any action other than 'f' retreats.
        step.action == 'f' ? deck.advance() : deck.retreat();
        SCOPED_TRACE(step.french);
        EXPECT_EQ(deck.french(), QString::fromUtf8(step.french));
        EXPECT_EQ(deck.backShown(), step.back);
        EXPECT_EQ(deck.forwardShown(), step.forward);
    }
    // Retreat must be refused on the first card, in line with back being hidden in the last step.
    EXPECT_FALSE(deck.canRetreat());
}

TEST(CardDeck, SortsWithoutRegardToCaseAndKeepsAccentsInPlace)
{
    CardDeck deck({"Z\u00E8bre", "\u00E9cole", "Avoir", "chat", "zut"}, {"", "", "", "", ""}, CardDeck::Alphabetical);
    // Letters compare without regard to case, so Avoir comes before chat. École sorts after chat
    // and before Zèbre rather than at the end, and Zèbre still precedes zut.
    EXPECT_EQ(deck.sortedWords(), QStringList({"Avoir", "chat", "\u00E9cole", "Z\u00E8bre", "zut"}));
}

TEST(CardDeck, StartingLetter)
{
    const QStringList french{"dormir", "chien", "avoir", "chat", "\u00E9cole"};
    const QStringList english{"to sleep", "dog", "to have", "cat", "school"};
    // Each case starts a fresh FromLetter deck. It records whether the letter is found, the first
    // two words reached by advancing, and whether back shows on the first, since a start in
    // mid-list leaves earlier words behind it.
    struct Case {
        const char* letter;
        bool found;
        const char* first;
        const char* second;
        bool backOnFirst;
    } cases[] = {
        {"c", true, "chat", "chien", true},
        {"C", true, "chat", "chien", true},  // case does not matter
        {"a", true, "avoir", "chat", false},
        {"z", false, "avoir", "chat", false},
        {"e", false, "avoir", "chat", false},  // accents do: e is not \u00E9
        {"\u00C9", true, "\u00E9cole", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        CardDeck deck(french, english, CardDeck::FromLetter);
        EXPECT_EQ(deck.startAtLetter(QString::fromUtf8(c.letter)), c.found);
        // A letter that matches no word switches the deck to Alphabetical, so the z and e rows
        // expect the plain sorted start, avoir then chat.
        EXPECT_EQ(deck.order(), c.found ? CardDeck::FromLetter : CardDeck::Alphabetical);
        deck.advance();
        // For c, the first word is chat with back shown because avoir sorts before it. For É,
        // école is the only match and also the last word, so the second advance runs past the end.
        EXPECT_EQ(deck.french(), QString::fromUtf8(c.first));
        EXPECT_EQ(deck.backShown(), c.backOnFirst);
        deck.advance();
        EXPECT_EQ(deck.french(), QString::fromUtf8(c.second));
    }
}

TEST(CardDeck, RepeatedWordShowsTheFirstPairsMeaning)
{
    // Sorted, the deck reads avoir, chat, chat. Both chat cards expect cat, so a repeated word
    // takes the meaning of its first pair, not tomcat from its own pair.
    CardDeck deck({"chat", "avoir", "chat"}, {"cat", "to have", "tomcat"}, CardDeck::Alphabetical);
    deck.advance();
    deck.advance();
    EXPECT_EQ(deck.english(), "cat");
    deck.advance();
    EXPECT_EQ(deck.french(), "chat");
    EXPECT_EQ(deck.english(), "cat");
}

TEST(CardDeck, RandomOrderDrawsEveryTimeAndNeverEnds)
{
    Doubles d;
    // The queued values make the first three draws pick c, c and a out of three cards. The fourth
    // value, 0.999, lands on the last card, c.
    for (double r : {ScriptedRandom::pick(3, 3), ScriptedRandom::pick(3, 3), ScriptedRandom::pick(1, 3), 0.999})
        d.random.push(r);
    CardDeck deck({"a", "b", "c"}, {"1", "2", "3"}, CardDeck::Random);
    const char* expected[] = {"c", "c", "a", "c"};
    for (const char* french : expected) {
        deck.advance();
        EXPECT_EQ(deck.french(), french);
        // Random order has no end: back stays hidden and forward stays shown on every draw.
        EXPECT_FALSE(deck.backShown());
        EXPECT_TRUE(deck.forwardShown());
    }
    // The generator is reseeded once per draw, so four advances mean four reseeds.
    EXPECT_EQ(d.random.reseeds, 4);
}

TEST(CardDeck, EmptyListIsAtItsEndFromTheStart)
{
    Doubles d;
    // Both orders must treat an empty list as ended from the start, including Random, which
    // otherwise never ends.
    for (int order : {CardDeck::Alphabetical, CardDeck::Random}) {
        CardDeck deck({}, {}, order);
        deck.advance();
        EXPECT_TRUE(deck.atEnd()) << order;
        EXPECT_TRUE(deck.english().isEmpty());
        EXPECT_FALSE(deck.forwardShown());
        EXPECT_FALSE(deck.backShown());
    }
}

TEST(CardCover, WipeUncoversAFullCardInFourteenTicks)
{
    // Two full heights are tried so that the count of fourteen shrinking ticks holds for either
    // card size.
    for (double full : {2235.0, 2295.0}) {
        CardCover cover{full, full, true};
        int ticks = 0;
        // Counts ticks until the height is 10 or less.
        while (cover.height > 10) {
            cover.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, 14);
        EXPECT_TRUE(cover.uncovering);
        cover.tick();  // the tick after the last shrink ends the wipe
        EXPECT_FALSE(cover.uncovering);
        // Ending the wipe leaves a small positive height rather than driving it to zero or below.
        EXPECT_GT(cover.height, 0);
    }
    // A cover that is not uncovering ignores ticks and keeps its height.
    CardCover still{2235, 2235, false};
    still.tick();
    EXPECT_EQ(still.height, 2235);
}

} // namespace
