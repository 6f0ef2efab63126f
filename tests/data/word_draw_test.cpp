/*
 * Tests DrawShortWord, which draws a word from the shared list no longer than a length bound,
 * redrawing when the pick is too long. Each case fills the list through setWords, queues scripted
 * slot picks on the random double, then checks whether a word was found, which slot was reported
 * and how many redraws were made. The generator must be reseeded once before every draw, so
 * reseeds is always one more than redraws. The cases cover a word exactly at the bound, the redraw
 * limit, and an emptied list.
 */
#include "data/app_state.h"
#include "data/word_draw.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

// Words go into slots 1 onward; slots above the new count are never cleared, which the empty-list
// test relies on.
void setWords(const QStringList& words)
{
    AppState& state = appState();
    for (int i = 0; i < words.size(); ++i)
        state.list.FrenchWords[i + 1] = words[i];
    state.list.WordCount = static_cast<int>(words.size());
}

struct Case {
    const char* name;
    QStringList words;
    std::vector<int> picks;  // the slots the generator gives, in turn
    int maxLength;
    bool found;
    int index;
    // Draws after the first one; with picks {1, 1, 2} the third draw succeeds, giving 2.
    int redraws;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WordDrawCases : public ::testing::TestWithParam<Case> {};

TEST_P(WordDrawCases, DrawsWithinTheBound)
{
    const Case& c = GetParam();
    Doubles d;
    setWords(c.words);
    for (int k : c.picks)
        d.random.push(ScriptedRandom::pick(k, static_cast<int>(c.words.size())));
    const WordDraw draw = DrawShortWord(appState().list, c.maxLength, true);
    EXPECT_EQ(draw.found, c.found);
    EXPECT_EQ(draw.index, c.index);
    EXPECT_EQ(draw.redraws, c.redraws);
    EXPECT_EQ(d.random.reseeds, c.redraws + 1);  // re-seeded before every draw
}

const QString k14 = QStringLiteral("abcdefghijklmn");
const QString k15 = QStringLiteral("abcdefghijklmno");

// With two words the limit is 2 x 2 + 1 = 5 redraws; in ShortOnlyPastTheBound the sixth draw picks
// "chat" at slot 2, yet found stays false and slot 2 is reported.
const Case kCases[] = {
        Case{"ExactlyTheLimit", {k14}, {1}, 14, true, 1, 0},
        Case{"LongThenShort", {k15, k14}, {1, 1, 2}, 14, true, 2, 2},
        // 2 x WordCount + 1 extra draws, then it gives up.
        Case{"AllTooLong", {k15, k15}, {1}, 14, false, 1, 5},
        // The draw that goes over the bound does not count even when its word is short.
        Case{"ShortOnlyPastTheBound", {k15, QStringLiteral("chat")}, {1, 1, 1, 1, 1, 2}, 14, false, 2, 5},
        Case{"TwentyForScramble", {QString(21, QLatin1Char('a')), QString(20, QLatin1Char('b'))}, {1, 2}, 20, true, 2, 1},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, WordDrawCases, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WordDraw, AnEmptyListFindsNothingInsteadOfAnEarlierListsWord)
{
    Doubles d;
    setWords({QStringLiteral("chat")});
    // Slot 1 still holds "chat", so only WordCount stops it from being drawn.
    appState().list.WordCount = 0;
    const WordDraw draw = DrawShortWord(appState().list, 14, true);
    EXPECT_FALSE(draw.found);
    EXPECT_EQ(draw.index, 0);
}

} // namespace
