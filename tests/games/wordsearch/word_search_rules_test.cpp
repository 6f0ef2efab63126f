#include "data/app_state.h"
#include "games/wordsearch/word_search_rules.h"
#include "platform/random.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

using namespace WordSearch;

namespace {

// A loaded list of the words, each meaning its upper case; `count` words of it loaded (all by default).
LoadedList listWith(const QStringList& french, int count = -1)
{
    LoadedList list;
    for (int i = 0; i < french.size(); ++i) {
        list.FrenchWords[i + 1] = french.at(i);
        list.EnglishWords[i + 1] = french.at(i).toUpper();
    }
    list.WordCount = count < 0 ? static_cast<int>(french.size()) : count;
    return list;
}

TEST(WordSearchFilter, SpacesRemovedLongWordsDroppedAtMost300)
{
    const QString w17 = QString(17, 'a');
    const QString w18 = QString(18, 'b');
    const auto f = filterList(listWith({"la mer", w18, w17, QString::fromUtf8("grand-mère"), "l'eau"}));
    EXPECT_EQ(f.french, (QStringList{"lamer", w17, QString::fromUtf8("grand-mère"), "l'eau"}));
    EXPECT_EQ(f.english.first(), "LA MER");
    // Only the loaded pairs, slots 1 to WordCount, are used.
    EXPECT_EQ(filterList(listWith({"a", "b", "c"}, 2)).french.size(), 2);

    QStringList many;
    for (int i = 0; i < 400; ++i)
        many << QStringLiteral("mot%1").arg(i);
    const auto big = filterList(listWith(many));
    EXPECT_EQ(big.french.size(), 300);
    EXPECT_EQ(big.french.last(), "mot299");
}

TEST(WordSearchGenerator, PlacesEveryWordWithinTheRulesAndFillsWithCapitals)
{
    ClockRandom seeded;
    setRandomSource(&seeded);
    const QStringList words{"chat", QString::fromUtf8("élève"), "grand-mère", "l'eau", "chien", "rouge", "vert", "bleu"};
    for (bool noDiagonals : {false, true}) {
        for (int round = 0; round < 50; ++round) {
            PuzzleGrid grid;
            const Outcome out = generate(grid, words, 10, noDiagonals);
            ASSERT_TRUE(out.ok);
            ASSERT_EQ(out.placements.size(), words.size());
            for (int i = 0; i < words.size(); ++i) {
                const Placement& p = out.placements[i];
                const int last = (p.direction == Direction::Across || p.direction == Direction::Diagonal ? p.x : p.y) +
                                 static_cast<int>(words[i].size()) - 1;
                EXPECT_LT(last, out.gridSize) << "a word never touches the last column or row";
                if (noDiagonals) {
                    EXPECT_NE(p.direction, Direction::Diagonal);
                }
                EXPECT_TRUE(readsFrom(grid, words[i].toUpper(), p.x, p.y, p.direction)) << qPrintable(words[i]);
            }
            for (int y = 1; y <= grid.size(); ++y)
                for (int x = 1; x <= grid.size(); ++x)
                    EXPECT_FALSE(grid.at(x, y).isLower());
        }
    }
    setRandomSource(nullptr);
}

TEST(WordSearchGenerator, GrowsWhenAWordDoesNotFitAndGivesUpAtTheLargestGrid)
{
    ClockRandom seeded;
    setRandomSource(&seeded);
    PuzzleGrid grid;
    // A 10-letter word cannot go in a grid of 10: the grid grows to 12.
    Outcome out = generate(grid, {"abcdefghij"}, 10, false);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.gridSize, 12);
    // An odd size stops at 20 rather than reaching 21.
    out = generate(grid, {QString(18, 'q')}, 17, false);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.gridSize, 19);
    out = generate(grid, {QString(19, 'q')}, 19, false);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.gridSize, 20);
    // A word of 20 letters never fits: a bounded number of rebuilds, then the generator gives up.
    out = generate(grid, {QString(20, 'z')}, 20, false, 5);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.rebuilds, 5);
    setRandomSource(nullptr);
}

TEST(WordSearchGenerator, AScriptedGeneratorThatRepeatsItselfStillEnds)
{
    ScriptedRandom stuck({0.0});
    setRandomSource(&stuck);
    PuzzleGrid grid;
    const Outcome out = generate(grid, {"chat", "chien", "oiseau"}, 10, true);
    EXPECT_TRUE(out.ok);
    setRandomSource(nullptr);
}

TEST(WordSearchGenerator, WordsCrossOnlyOnEqualLetters)
{
    // With every draw at 0, each word tries row 1 (or column 1) from the left first, so the second
    // word must cross or avoid the first.
    ScriptedRandom first({0.0});
    setRandomSource(&first);
    PuzzleGrid grid;
    const Outcome out = generate(grid, {"abc", "axe", "zzz"}, 6, true);
    ASSERT_TRUE(out.ok);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(readsFrom(grid, QStringList{"ABC", "AXE", "ZZZ"}[i], out.placements[i].x, out.placements[i].y,
                              out.placements[i].direction));
    setRandomSource(nullptr);
}

TEST(WordSearchPlay, DrawAndFront)
{
    ScriptedRandom r({ScriptedRandom::pick(3, 5), ScriptedRandom::pick(3, 5), ScriptedRandom::pick(1, 5)});
    setRandomSource(&r);
    const QList<int> chosen = drawWords(5, 2);
    EXPECT_EQ(chosen, (QList<int>{3, 1}));
    QStringList fr{"a", "b", "c", "d", "e"}, en{"A", "B", "C", "D", "E"};
    moveChosenToFront(fr, en, chosen);
    EXPECT_EQ(fr, (QStringList{"a", "c", "b", "d", "e"}));
    EXPECT_EQ(en, (QStringList{"A", "C", "B", "D", "E"}));
    setRandomSource(nullptr);
}

TEST(WordSearchPlay, SelectionFollowsNeighboursAndMayBend)
{
    Selection s;
    s.setWord("CHAT");
    bool stop = false;
    EXPECT_EQ(s.select(5, 'H', &stop), Selection::Result::Ignored);  // not the first letter
    EXPECT_TRUE(stop);
    EXPECT_EQ(s.select(5, 'C'), Selection::Result::Selected);
    EXPECT_EQ(s.select(5, 'H'), Selection::Result::Ignored);         // a box is never its own neighbour
    EXPECT_EQ(s.select(7, 'H'), Selection::Result::Ignored);         // not next to the last box
    EXPECT_EQ(s.select(26, 'H'), Selection::Result::Selected);       // diagonal neighbour
    EXPECT_EQ(s.select(46, 'A'), Selection::Result::Selected);       // the path bends downwards
    EXPECT_EQ(s.select(45, 'T'), Selection::Result::Found);
    // No wrap from the end of one row to the start of the next.
    EXPECT_FALSE(Selection::areNeighbours(19, 20));
    EXPECT_FALSE(Selection::areNeighbours(39, 40));
    EXPECT_TRUE(Selection::areNeighbours(19, 38));
}

TEST(WordSearchPlay, DraggingRightDownAndDiagonally)
{
    const double w = 375, h = 350;
    Drag right{22, 22, 0};
    EXPECT_EQ(dragMove(right, 1.5 * w, 0.5 * h, w, h, 10), -1);  // not yet 99 % into the next box
    EXPECT_EQ(dragMove(right, 1.995 * w, 0.5 * h, w, h, 10), 23);
    EXPECT_EQ(dragMove(right, 2.995 * w, 0.5 * h, w, h, 10), 24);

    Drag down{22, 22, 0};
    EXPECT_EQ(dragMove(down, 0.5 * w, 1.995 * h, w, h, 10), 42);

    Drag diagonal{22, 22, 0};
    EXPECT_EQ(dragMove(diagonal, 1.2 * w, 1.2 * h, w, h, 10), 43);
    EXPECT_EQ(dragMove(diagonal, 2.2 * w, 2.2 * h, w, h, 10), 64);

    Drag edge{9, 9, 0};  // last column of a grid of 10
    EXPECT_EQ(dragMove(edge, 1.995 * w, 0.5 * h, w, h, 10), -1);
}

TEST(WordSearchPlay, ScoreDirectionsAndHelp)
{
    EXPECT_EQ(wordPoints(10, 45), 2550);
    EXPECT_EQ(wordPoints(10, 320), -200);
    EXPECT_TRUE(directions(true, true).endsWith("down or across.When you find the word, highlight it by clicking on each letter starting with the first."));
    EXPECT_TRUE(directions(false, false).contains("French word that matches the English word shown below. Words can be hidden down, across, or diagnally."));

    PuzzleGrid grid(4);
    const char* rows[] = {"XCAT", "CXXX", "AXXX", "TXXX"};
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            grid.set(x, y, QChar(rows[y - 1][x - 1]));
    EXPECT_EQ(helpBox(grid, "CAT"), 1);   // row 1 first: across from column 2
    EXPECT_EQ(helpBox(grid, "CA"), 1);
    EXPECT_EQ(helpBox(grid, "TAC"), -1);  // never backwards
}

} // namespace
