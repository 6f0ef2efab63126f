#include "asteroid_fixture.h"
#include "games/asteroids/asteroids_window.h"
#include "platform/timer.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RockCrusherTest : ::testing::Test, AsteroidFixture {
    RockCrusher* game = nullptr;

    void start()
    {
        RockCrusher::HaltLoop = false;
        game = new RockCrusher;
        game->StartAsteroids();
    }
    QLabel* def() const { return game->findChild<QLabel*>(QStringLiteral("DefLabel")); }
    QString shownWord() const
    {
        QString s;
        for (int i = 0; i < 20; ++i) {
            if (!game->letterBox(i)->isHidden())
                s += game->letterBox(i)->text();
        }
        return s;
    }
    void click(int box) { QTest::mouseClick(game->letterBox(box), Qt::LeftButton); }
    // The boxes holding the word, read from the left.
    QList<int> wordBoxes() const
    {
        QList<int> boxes;
        const QString w = appState().list.CurrentFrench.toUpper();
        for (int i = 0; i < 20 && boxes.size() < w.length(); ++i) {
            if (game->letterRow()[i] == w[boxes.size()])
                boxes.append(i);
        }
        return boxes;
    }
};

} // namespace

TEST_F(RockCrusherTest, SetsUpTheRowTheRocksAndTheShip)
{
    for (double v : {0.3, 0.7, 0.1, 0.55, 0.9, 0.2})
        d.random.push(v);
    start();
    EXPECT_EQ(game->windowTitle(), QStringLiteral("Astéroïdes!"));
    EXPECT_EQ(game->letterRow().length(), 20);
    EXPECT_EQ(wordBoxes().size(), 4);
    EXPECT_EQ(def()->text(), QStringLiteral("cat"));
    EXPECT_FALSE(def()->isHidden());
    EXPECT_TRUE(game->mainTimer()->isEnabled());
    EXPECT_FALSE(game->starTimer()->isEnabled());
    EXPECT_EQ(mixer.calls.mid(0, 5), (QStringList{QStringLiteral("init"), QStringLiteral("open laser.wav"),
                                                  QStringLiteral("open 2.wav"), QStringLiteral("channels 4"),
                                                  QStringLiteral("activate")}));
    AsteroidField& f = game->field();
    EXPECT_EQ(f.rock(1).Width(), 40);
    const int top = game->height() * 3 / 10;  // 30 % of the play height
    EXPECT_EQ(f.rock(20).X(), game->width() * 19 / 20);
    EXPECT_EQ(f.rock(20).Y(), top);
    EXPECT_EQ(f.rock(1).YDir(), 7);
    EXPECT_EQ(f.ship().X(), (game->width() - 40) / 2);
    EXPECT_EQ(f.ship().Y(), game->height() - 30);

    // Rocks move on the second tick after a start and then every sixth.
    game->mainTimer()->trigger();
    EXPECT_EQ(f.rock(3).Y(), top);
    game->mainTimer()->trigger();
    EXPECT_EQ(f.rock(3).Y(), top + 7);
    EXPECT_EQ(f.rock(3).Cell(), 2);
    for (int t = 0; t < 6; ++t)
        game->mainTimer()->trigger();
    EXPECT_EQ(f.rock(3).Y(), top + 14);
    EXPECT_EQ(game->letterBox(2)->y(), top + 14 - game->letterBox(2)->height());
    // The window shows the rock where the stage has it, and the backdrop where it was.
    EXPECT_EQ(mGDI::GetPixel(game->hdc(), f.rock(3).X() + 20, top + 34), 0x904020u);  // cell 3 of the sheet
    EXPECT_EQ(mGDI::GetPixel(f.stage().hdc(), f.rock(3).X() + 20, top + 34), 0x904020u);
    EXPECT_EQ(mGDI::GetPixel(game->hdc(), f.rock(3).X() + 1, top + 34), 0x1D3557u);  // green edge: backdrop
    EXPECT_EQ(mGDI::GetPixel(game->hdc(), f.rock(3).X() + 20, top + 10), 0x1D3557u);  // where it was
}

TEST_F(RockCrusherTest, ShootingEveryFillerWinsAndScores)
{
    for (double v : {0.3, 0.7, 0.1, 0.55, 0.9, 0.2, 0.45, 0.05, 0.8})
        d.random.push(v);
    start();
    for (int t = 0; t < 8; ++t)
        game->mainTimer()->trigger();  // the rocks fall twice
    const QList<int> keep = wordBoxes();
    int shots = 0;
    for (int i = 0; i < 20; ++i) {
        if (keep.contains(i))
            continue;
        ASSERT_FALSE(game->gameWon()) << "won too early at box " << i;
        click(i);
        ++shots;
        EXPECT_TRUE(game->field().rockHit[i + 1]);
    }
    EXPECT_EQ(shots, 16);
    ASSERT_TRUE(game->gameWon());
    EXPECT_EQ(shownWord(), QStringLiteral("CHAT"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(game->letterBox(i)->isHidden());
    // The letters rode 14 px down with their rocks but stand a box height above 30 % of the window,
    // which adds to 4 x 500 x 7.
    const int lettersTop = game->height() * 3 / 10 + 14 - game->letterBox(0)->height();
    const int expected = 14000 - qRound(lettersTop * 15 - 0.3 * game->height() * 15);
    EXPECT_GT(expected, 14000);
    EXPECT_EQ(appState().scores.Score, expected);
    EXPECT_EQ(def()->text(), QStringLiteral("Fantastique! You have cleared the path to safety! Your score this round is ") +
                                 QString::number(expected) + QStringLiteral("!  Click the <Encore> button to try another."));
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("score %1").arg(expected)});
    EXPECT_TRUE(game->mainTimer()->isEnabled());  // did not place: the rocks finish exploding
    QStringList booms = mixer.plays();
    EXPECT_EQ(booms.size(), 16);
    EXPECT_EQ(booms.mid(0, 3), (QStringList{QStringLiteral("play boom on 1"), QStringLiteral("play boom on 2"),
                                            QStringLiteral("play boom on 1")}));
    click(0);  // the word on show is not a target any more
    EXPECT_FALSE(game->letterBox(0)->isHidden());
}

TEST_F(RockCrusherTest, ShootingALetterTheWordNeedsLoses)
{
    start();  // every draw 0: sixteen A's first, then C H A T
    ASSERT_EQ(game->letterRow(), QStringLiteral("AAAAAAAAAAAAAAAACHAT"));
    click(3);
    EXPECT_FALSE(game->gameOver());
    click(17);  // the only H
    EXPECT_TRUE(game->gameOver());
    EXPECT_FALSE(game->gameWon());
    EXPECT_EQ(def()->text(), QStringLiteral("Non! Le mot était:"));
    EXPECT_EQ(shownWord(), QStringLiteral("CHAT"));
    EXPECT_FALSE(game->mainTimer()->isEnabled());
    EXPECT_EQ(game->field().ship().Cell(), 3);
    EXPECT_TRUE(game->field().shipHit);
    EXPECT_EQ(mixer.plays().last(), QStringLiteral("play boom on 1"));
    EXPECT_TRUE(d.navigation.calls.isEmpty());

    // Encore starts a new round with the rocks back in place.
    QTest::mouseClick(game->findChild<QLabel*>(QStringLiteral("Label2")), Qt::LeftButton);
    EXPECT_FALSE(game->gameOver());
    EXPECT_FALSE(game->field().shipHit);
    EXPECT_TRUE(game->mainTimer()->isEnabled());
    EXPECT_EQ(game->field().rock(5).Y(), game->height() * 3 / 10);
    EXPECT_EQ(game->field().ship().Cell(), 1);
    EXPECT_EQ(def()->text(), QStringLiteral("cat"));
    EXPECT_EQ(shownWord(), QStringLiteral("AAAAAAAAAAAAAAAACHAT"));
}

TEST_F(RockCrusherTest, TheRocksReachingTheShipLose)
{
    appState().asteroids.ShowEnglish = false;
    start();
    EXPECT_TRUE(def()->isHidden());
    int ticks = 0;
    while (game->mainTimer()->isEnabled() && ticks < 1000) {
        game->mainTimer()->trigger();
        ++ticks;
    }
    EXPECT_TRUE(game->gameOver());
    // A rock ends the game once its lower 30 % passes the ship's top (Y + 28 > ship Y), at once.
    const int shipTop = game->field().ship().Y();
    EXPECT_EQ(shipTop, game->height() - 30);
    EXPECT_GT(game->field().rock(1).Y() + 28, shipTop);
    EXPECT_LE(game->field().rock(1).Y() + 28 - 7, shipTop);
    EXPECT_EQ(def()->text(), QStringLiteral("Zut! Le mot était:"));
    EXPECT_TRUE(def()->isHidden());  // with the English hidden no message shows
    EXPECT_EQ(shownWord(), QStringLiteral("CHAT"));
}

TEST_F(RockCrusherTest, ThreeBulletsFlyAndAHitShootsTheLetterAbove)
{
    start();
    game->field().ship().setX(game->letterBox(3)->x() + 2 - 20);  // the ship's centre under box 3
    for (int n = 0; n < 4; ++n) {
        QTest::keyClick(game, Qt::Key_Space);
        game->mainTimer()->trigger();
    }
    EXPECT_EQ(game->bullets().live, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(mixer.plays().count(QStringLiteral("play laser on 0")), 3);  // the fourth press did nothing
    EXPECT_EQ(game->bullets().column[0], 3);
    for (int t = 0; t < 30 && !game->field().rockHit[4]; ++t)
        game->mainTimer()->trigger();
    EXPECT_TRUE(game->field().rockHit[4]);
    EXPECT_TRUE(game->letterBox(3)->isHidden());
    EXPECT_FALSE(game->gameOver());
}

TEST_F(RockCrusherTest, HeldArrowKeysMoveTheShipOnEachTick)
{
    start();
    const int x = game->field().ship().X();
    QTest::keyPress(game, Qt::Key_Left);
    game->mainTimer()->trigger();
    game->mainTimer()->trigger();
    EXPECT_EQ(game->field().ship().X(), x - 30);
    QTest::keyRelease(game, Qt::Key_Left);
    QTest::keyPress(game, Qt::Key_Right);
    game->mainTimer()->trigger();
    QTest::keyRelease(game, Qt::Key_Right);
    game->mainTimer()->trigger();
    EXPECT_EQ(game->field().ship().X(), x - 15);
}

TEST_F(RockCrusherTest, ArrowKeysHeldWhenAnotherWindowTakesTheKeyboardAreLetGo)
{
    start();
    QApplication::setActiveWindow(game);
    QCoreApplication::processEvents();
    QTest::keyPress(game, Qt::Key_Right);
    game->mainTimer()->trigger();
    // A box opens and takes the keyboard; the key is let go there, and this window never hears of it.
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
    ASSERT_FALSE(game->isActiveWindow());
    const int x = game->field().ship().X();
    game->mainTimer()->trigger();
    game->mainTimer()->trigger();
    EXPECT_EQ(game->field().ship().X(), x);
}

TEST_F(RockCrusherTest, PlaysInTheAreaTheWindowIsGivenAfterItShows)
{
    start();
    game->mainTimer()->trigger();
    const QSize before = game->size();
    const int top = before.height() * 3 / 10;
    // A window manager maximises the window inside its frame and beside the panel, after show().
    const QSize given(700, 450);
    game->setWindowState(Qt::WindowNoState);
    game->resize(given);
    QCoreApplication::processEvents();
    ASSERT_EQ(game->size(), given);

    AsteroidField& f = game->field();
    EXPECT_EQ(f.ship().Y(), given.height() - 30);
    EXPECT_EQ(f.ship().X(), (given.width() - 40) / 2);  // centred before, centred now
    EXPECT_EQ(f.rock(20).X(), given.width() * 19 / 20);
    EXPECT_EQ(f.rock(20).Y(), top * given.height() / before.height());  // just as far down the field
    EXPECT_EQ(game->hdc()->image.size(), given);
    for (int i = 0; i < 20; ++i)
        EXPECT_LE(game->letterBox(i)->geometry().right(), given.width()) << i;
    EXPECT_LE(game->findChild<QLabel*>(QStringLiteral("Label1"))->geometry().right(), given.width());

    // The round goes on there: the ship moves up to the new right edge and is drawn at the bottom.
    QTest::keyPress(game, Qt::Key_Right);
    for (int t = 0; t < 40; ++t)
        game->mainTimer()->trigger();
    QTest::keyRelease(game, Qt::Key_Right);
    EXPECT_EQ(f.ship().X(), given.width() - 40);
    EXPECT_EQ(mGDI::GetPixel(game->hdc(), given.width() - 20, given.height() - 15), 0x804020u);  // cell 1 of the ship
}

// After a lost round the wrecked ship and its spray stay on screen while the window is resized.
TEST_F(RockCrusherTest, ALostRoundKeepsTheWreckThroughAResize)
{
    appState().asteroids.ShowStars = false;
    start();  // every draw 0: the spray is one black diagonal of 100 dots up to the left of the ship
    click(17);
    ASSERT_TRUE(game->gameOver());
    const auto sprayDots = [this] {
        const QImage& image = game->hdc()->image;
        int dots = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dots += (image.pixel(x, y) & 0xFFFFFF) == 0;
        return dots;
    };
    ASSERT_EQ(sprayDots(), 100);

    game->setWindowState(Qt::WindowNoState);
    for (const QSize given : {QSize(700, 450), QSize(760, 560)}) {
        game->resize(given);
        QCoreApplication::processEvents();
        ASSERT_EQ(game->hdc()->image.size(), given);
        const cSprite& ship = game->field().ship();
        EXPECT_EQ(mGDI::GetPixel(game->hdc(), ship.X() + 20, ship.Y() + 15), 0x904020u);  // the wreck, cell 3
        EXPECT_EQ(sprayDots(), 100);
    }
}

TEST_F(RockCrusherTest, SoundThatCannotStartIsReportedAndTheGameGoesOnSilently)
{
    mixer.refuse = true;
    start();
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].text, QStringLiteral("Unable to Initialize Sound"));
    EXPECT_TRUE(game->mainTimer()->isEnabled());
    click(0);
    EXPECT_TRUE(mixer.plays().isEmpty());
    QTest::mouseClick(game->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("went home")});
    EXPECT_EQ(mixer.calls, QStringList{QStringLiteral("init")});
}

TEST_F(RockCrusherTest, QuitterClosesTheMixerAndGoesBackToTheMenu)
{
    appState().asteroids.ShowStars = true;
    start();
    EXPECT_TRUE(game->starTimer()->isEnabled());
    QPointer<RockCrusher> window = game;
    QTest::mouseClick(game->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    EXPECT_TRUE(RockCrusher::HaltLoop);
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("went home")});
    EXPECT_EQ(mixer.calls.mid(5), (QStringList{QStringLiteral("close channels"), QStringLiteral("free 1"),
                                               QStringLiteral("free 2"), QStringLiteral("close session")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RockCrusherTest, AListWithOnlyLongWordsShowsTheMessageAndGoesBack)
{
    d.writeLines(QStringLiteral("thelists.dat"),
                 {QStringLiteral("Animaux"), QStringLiteral("hippopotamesses"), QStringLiteral("hippos")});
    LoadCurrentList();
    start();
    EXPECT_TRUE(game->tooLongTimer()->isEnabled());
    EXPECT_FALSE(game->mainTimer()->isEnabled());
    game->tooLongTimer()->trigger();
    ASSERT_FALSE(d.prompts.shown.empty());
    EXPECT_EQ(d.prompts.shown.back().title, QStringLiteral("Oops!"));
    EXPECT_EQ(d.prompts.shown.back().text, QStringLiteral("The words on this list are too long to play this game! "
                                                          "Choose another list or another game."));
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("went home")});
}
