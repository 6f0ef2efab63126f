#include "data/app_state.h"
#include "games/letterdrop/letter_drop_rules.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

using Landing = LetterDropGame::Landing;

constexpr double kWidth = 12000;  // an 800 x 600 screen
constexpr double kHeight = 9000;

// A game of `word` whose letters are drawn from the pool positions given (1-based), in turn.
struct Board {
    Doubles d;
    std::unique_ptr<LetterDropGame> game;

    Board(const QString& word, std::initializer_list<int> draws, int speed = 90)
    {
        appState().list.CurrentFrench = word;
        appState().letterDrop.DropSpeed = speed;
        for (int p : draws)
            d.random.push(ScriptedRandom::pick(p, 15));
        game = std::make_unique<LetterDropGame>(appState().list.CurrentFrench, appState().scores, appState().letterDrop, kWidth, kHeight);
    }
    double centreOf(int box) const
    {
        const auto& b = game->boxes().at(box);
        return b.left + b.width / 2;
    }
    // Lands the falling letter with its centre at `centre`.
    Landing dropAt(double centre)
    {
        game->placeLetter(centre - LetterDropGame::LetterSize / 2, 6000);
        return game->land();
    }
    Landing dropOn(int box) { return dropAt(centreOf(box)); }
};

TEST(LetterDropBoard, RowOfBoxesWithGapsApostrophesAndHyphens)
{
    Board b(QStringLiteral("L'A-B C"), {1});
    const auto& boxes = b.game->boxes();
    ASSERT_EQ(boxes.size(), 7u);
    // Centred on the window: 7 boxes 600 twips apart starting at 6000 - 7 * 300.
    EXPECT_EQ(boxes[0].left, 3900);
    EXPECT_EQ(boxes[0].width, 600);
    EXPECT_EQ(boxes[6].left, 3900 + 6 * 600);
    EXPECT_EQ(boxes[6].width, 615);
    EXPECT_EQ(boxes[1].shown, "'");
    EXPECT_EQ(boxes[3].shown, "-");
    EXPECT_FALSE(boxes[5].visible);
    EXPECT_TRUE(boxes[4].visible);
    EXPECT_EQ(boxes[4].shown, "");
    EXPECT_EQ(b.game->lettersLeft(), 4);
    EXPECT_EQ(b.game->boxTop(), 0.8 * kHeight);
    EXPECT_EQ(b.game->fallingLetter(), "L");
}

TEST(LetterDropLanding, WhereTheLetterComesDown)
{
    // Word "L'A-B C": boxes 0 L, 1 ', 2 A, 3 -, 4 B, 5 (space), 6 C. The falling letter is L, then A.
    const struct {
        const char* what;
        int fallingFrom;  // pool position of the falling letter
        double centre;
        Landing expected;
        int box;  // where it lands (-1 for nowhere)
    } cases[] = {
        {"its own box", 1, 3900 + 300, Landing::Hit, 0},
        {"just inside the left edge", 1, 3900 + 1, Landing::Hit, 0},
        {"on the edge between two boxes", 1, 4500, Landing::Miss, -1},
        {"another letter's box", 1, 5100 + 300, Landing::Miss, 2},
        {"an apostrophe", 3, 4500 + 300, Landing::Miss, 1},
        {"a hyphen", 3, 5700 + 300, Landing::Miss, 3},
        {"the gap of a space", 3, 6900 + 300, Landing::Miss, 5},
        {"left of the row", 1, 2000, Landing::Miss, -1},
        {"right of the row", 3, 9000, Landing::Miss, -1},
        // Box 1 reaches 15 twips into box 2: the later box counts there.
        {"where two boxes overlap", 3, 5100 + 5, Landing::Hit, 2},
    };
    for (const auto& c : cases) {
        Board b(QStringLiteral("L'A-B C"), {c.fallingFrom, 5});
        b.game->placeLetter(c.centre - 300, 0);
        EXPECT_EQ(b.game->boxUnderLetter(), c.box) << c.what;
        EXPECT_EQ(b.dropAt(c.centre), c.expected) << c.what;
    }
}

TEST(LetterDropLanding, DoubledLetterFitsEitherBoxButNotAFilledOne)
{
    // "ABA": the A of position 1 goes into box 2, then the A of position 3 into box 0.
    Board b(QStringLiteral("ABA"), {1, 3, 3, 2});
    EXPECT_EQ(b.game->fallingLetter(), "A");
    EXPECT_EQ(b.dropOn(2), Landing::Hit);
    EXPECT_EQ(b.game->boxes()[2].shown, "A");
    EXPECT_EQ(b.game->fallingLetter(), "A");
    // Box 2 already shows A: a miss, and the same letter comes back.
    EXPECT_EQ(b.dropOn(2), Landing::Miss);
    EXPECT_EQ(b.game->fallingLetter(), "A");
    EXPECT_EQ(b.dropOn(0), Landing::Hit);
    EXPECT_EQ(b.game->fallingLetter(), "B");
    EXPECT_EQ(b.dropOn(1), Landing::Hit);
    EXPECT_TRUE(b.game->finished());
    EXPECT_EQ(b.game->fallingLetter(), "");
}

TEST(LetterDropScore, HitsGrowWithTheSpeedOfTheLastFourLetters)
{
    Board b(QStringLiteral("ABCDEF"), {1, 2, 3, 4, 5, 6});
    const int gains[] = {450, 450, 525, 600, 675, 750};
    const int speeds[] = {90, 105, 120, 135, 150, 165};
    int expected = 0;
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(b.dropOn(k), Landing::Hit);
        expected += gains[k];
        EXPECT_EQ(appState().scores.Score, expected) << "hit " << k + 1;
        EXPECT_EQ(appState().letterDrop.DropSpeed, speeds[k]) << "hit " << k + 1;
    }
    EXPECT_EQ(b.game->scoreText(), "Score:  3450");
}

TEST(LetterDropScore, MissesCostFiftyAndLettingGoOfDownGivesAPoint)
{
    Board b(QStringLiteral("AB"), {1, 1, 1, 2});
    EXPECT_EQ(LetterDropGame::firstScoreText(), " Score:  0");
    EXPECT_EQ(b.dropOn(1), Landing::Miss);
    EXPECT_EQ(b.dropAt(100), Landing::Miss);
    EXPECT_EQ(appState().scores.Score, -100);
    EXPECT_EQ(b.game->scoreText(), "Score: -100");
    b.game->press(LetterDropGame::Arrow::Down);
    b.game->release(LetterDropGame::Arrow::Down);
    b.game->press(LetterDropGame::Arrow::Left);
    b.game->release(LetterDropGame::Arrow::Left);
    EXPECT_EQ(appState().scores.Score, -99);
    // After a miss the letter starts again at the left, after a hit in the middle.
    EXPECT_EQ(b.game->letterLeft(), LetterDropGame::StartLeft);
    EXPECT_EQ(b.game->letterTop(), LetterDropGame::StartTop);
    EXPECT_EQ(b.dropOn(0), Landing::Hit);
    EXPECT_EQ(b.game->letterLeft(), kWidth / 2);
}

TEST(LetterDropClock, LetterFallsFollowsHeldKeysAndLands)
{
    Board b(QStringLiteral("AB"), {1, 2});
    // Speed 90: 90 twips down a tick, 115 sideways, 180 more with Down held.
    b.game->tick();
    EXPECT_EQ(b.game->letterTop(), 405 + 90);
    b.game->press(LetterDropGame::Arrow::Right);
    b.game->tick();
    EXPECT_EQ(b.game->letterLeft(), 4050 + 115);
    b.game->press(LetterDropGame::Arrow::Down);
    b.game->tick();
    EXPECT_EQ(b.game->letterTop(), 405 + 90 + 90 + 270);
    b.game->release(LetterDropGame::Arrow::Down);
    b.game->release(LetterDropGame::Arrow::Right);

    // It stays on the window: a step that would cross an edge is taken back.
    b.game->placeLetter(kWidth - 600 - 100, 405);
    b.game->press(LetterDropGame::Arrow::Right);
    b.game->tick();
    EXPECT_EQ(b.game->letterLeft(), kWidth - 600 - 100);
    b.game->release(LetterDropGame::Arrow::Right);
    b.game->placeLetter(100, 405);
    b.game->press(LetterDropGame::Arrow::Left);
    b.game->tick();
    EXPECT_EQ(b.game->letterLeft(), 100);
    b.game->release(LetterDropGame::Arrow::Left);

    // Keys held when the window loses the keyboard are let go there: the letter only falls, and
    // no point is given for a Down the player did not let go here.
    b.game->placeLetter(4050, 405);
    b.game->press(LetterDropGame::Arrow::Right);
    b.game->press(LetterDropGame::Arrow::Down);
    const int score = appState().scores.Score;
    b.game->letGoOfAll();
    b.game->tick();
    EXPECT_EQ(b.game->letterLeft(), 4050);
    EXPECT_EQ(b.game->letterTop(), 405 + 90);
    EXPECT_EQ(appState().scores.Score, score);

    // It lands once its top passes 200 twips above the boxes.
    b.game->placeLetter(b.centreOf(0) - 300, 0.8 * kHeight - 200 - 90);
    EXPECT_EQ(b.game->tick(), Landing::None);
    EXPECT_EQ(b.game->tick(), Landing::Hit);
}

TEST(LetterDropHint, AfterFourMissesInARowTheLettersBoxBlinksUntilAHit)
{
    // "ABA", the falling letter is always the A of position 3; the last free A box is the hint.
    Board b(QStringLiteral("ABA"), {3, 3, 3, 3, 3, 1});
    for (int miss = 1; miss <= 4; ++miss) {
        EXPECT_EQ(b.dropAt(100), Landing::Miss);
        b.game->placeLetter(4050, 405);
        b.game->tick();
        EXPECT_EQ(b.game->boxColour(2), miss < 4 ? LetterDropGame::BoxColour : LetterDropGame::HintColour) << miss;
    }
    EXPECT_EQ(b.game->hintBox(), 2);
    b.game->tick();
    EXPECT_EQ(b.game->boxColour(2), LetterDropGame::BoxColour);
    b.game->tick();
    EXPECT_EQ(b.game->boxColour(2), LetterDropGame::HintColour);
    EXPECT_EQ(b.game->boxColour(0), LetterDropGame::BoxColour);

    EXPECT_EQ(b.dropOn(0), Landing::Hit);
    EXPECT_EQ(b.game->missRun(), 0);
    b.game->tick();
    EXPECT_EQ(b.game->boxColour(2), LetterDropGame::BoxColour);
}

TEST(LetterDropWord, ChoiceSkipsWordsThatCannotBePlayed)
{
    const struct {
        const char* what;
        QStringList words;
        bool found;
        QString word;
    } cases[] = {
        {"a short word, upper-cased", {QStringLiteral("\u00E9t\u00E9")}, true, QStringLiteral("\u00C9T\u00C9")},
        {"fourteen characters fit", {QStringLiteral("abcdefghijklmn")}, true, QStringLiteral("ABCDEFGHIJKLMN")},
        {"fifteen do not", {QStringLiteral("abcdefghijklmno")}, false, {}},
        {"nothing to drop", {QStringLiteral("' -")}, false, {}},
        {"an empty list", {}, false, {}},
    };
    for (const auto& c : cases) {
        Doubles d;
        AppState& s = appState();
        s.list.WordCount = static_cast<int>(c.words.size());
        for (int i = 0; i < c.words.size(); ++i) {
            s.list.FrenchWords[i + 1] = c.words[i];
            s.list.EnglishWords[i + 1] = QStringLiteral("meaning");
        }
        EXPECT_EQ(LetterDropGame::chooseWord(s.list), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(s.list.CurrentFrench, c.word) << c.what;
        }
    }
}

TEST(LetterDropWord, LongWordsAreDrawnAgainUpToTwiceTheListLength)
{
    const auto load = [] {
        AppState& s = appState();
        s.list.WordCount = 2;
        s.list.FrenchWords[1] = QStringLiteral("beaucoup trop long pour jouer");
        s.list.FrenchWords[2] = QStringLiteral("oui");
        s.list.EnglishWords[2] = QStringLiteral("yes");
    };
    {
        Doubles d;
        load();
        // Four draws of the long word, then the short one.
        for (double r : {0.1, 0.1, 0.1, 0.1, 0.9})
            d.random.push(r);
        EXPECT_TRUE(LetterDropGame::chooseWord(appState().list));
        EXPECT_EQ(appState().list.CurrentFrench, "OUI");
        EXPECT_EQ(appState().list.CurrentEnglish, "yes");
        EXPECT_EQ(d.random.reseeds, 5);
    }
    {
        Doubles d;
        load();
        d.random.push(0.1);  // the long word every time
        EXPECT_FALSE(LetterDropGame::chooseWord(appState().list));
        EXPECT_EQ(d.random.reseeds, 6);
    }
}

} // namespace
