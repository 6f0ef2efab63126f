/*
 * Tests the high-score entry flow, the accent strip and the hint window against the test doubles.
 * InsertHighScore checks whether a score places in the table of the activity set in
 * session.ActivityIndex, asks for initials through the scripted prompts, writes highscores.dat and
 * opens a HighScoreForm that shows the table. The lock test holds the data folder's DataLock on
 * another thread: the form appears at once while the write waits until the lock is released.
 * AccentStrip is tested in its Row and Block layouts through its signals, and GiveHint through its
 * label and Continuez button.
 */
#include "data/app_state.h"
#include "data/high_scores.h"
#include "dialogs/accent_strip.h"
#include "dialogs/give_hint.h"
#include "dialogs/high_score_form.h"
#include "platform/data_lock.h"
#include "support/doubles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Each table cell is a label named "Column(row)", for example "Initials(1)".
QString rowText(HighScoreForm* form, const char* column, int p)
{
    return form->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(column).arg(p))->text();
}

TEST(InsertHighScore, PlacesAsksForInitialsWritesAndShowsTheTable)
{
    Doubles d;
    HighScoreFile::createIfMissing(d.dataFolder());
    appState().session.ActivityIndex = 2;
    appState().session.ActivityName = "Scramble";
    d.prompts.type(QStringLiteral("Jean"));

    EXPECT_TRUE(InsertHighScore(2500));
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].title, "Parlevo");
    EXPECT_EQ(d.prompts.shown[0].text, "You placed number 1 in the high score records! Enter your initials.");
    // Initials are cut to three characters: "Jean" is stored as "Jea".
    EXPECT_EQ(d.readFile("highscores.dat").mid(110 + 3, 3), "Jea");
    EXPECT_EQ(d.readFile("highscores.dat").mid(110 + 40, 7), " 2500  ");

    HighScoreForm* form = findWindow<HighScoreForm>();
    ASSERT_NE(form, nullptr);
    // The title uses the French name for the activity whose ActivityName is "Scramble".
    EXPECT_EQ(form->findChild<QLabel*>("Title")->text(), "High Scores for Embrouillement");
    EXPECT_EQ(rowText(form, "Initials", 1), "Jea");
    EXPECT_EQ(rowText(form, "Points", 1), " 2500  ");
    EXPECT_EQ(rowText(form, "Initials", 2), "---");

    // Its close box does nothing; "OK" runs the game's next step and closes it.
    form->close();
    EXPECT_TRUE(form->isVisible());
    int okRuns = 0;
    // The OK action is looked up by activity name; it is cleared afterwards because the lambda
    // captures the local okRuns by reference.
    HighScoreForm::setOkAction("Scramble", [&] { ++okRuns; });
    QTest::mouseClick(form->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_EQ(okRuns, 1);
    EXPECT_FALSE(form->isVisible());
    HighScoreForm::setOkAction("Scramble", {});
}

TEST(InsertHighScore, CancelledInitialsShowAsDashesAndAScoreThatDoesNotPlaceShowsNothing)
{
    Doubles d;
    appState().session.ActivityIndex = 5;
    appState().session.ActivityName = "Letter Drop";
    // No file yet: it is created on the way.
    EXPECT_TRUE(InsertHighScore(10, "Bravo! You placed number "));
    EXPECT_TRUE(d.prompts.shown[0].text.startsWith("Bravo! You placed number 1 in"));
    HighScoreForm* form = findWindow<HighScoreForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(rowText(form, "Initials", 1), "-------");
    closeAllWindows();

    // A cancelled entry is blank, so it is free again; a fresh table holds only zeros.
    appState().session.ActivityIndex = 6;
    // -5 cannot place in a table of zeros, so it returns false, shows no prompt (the count stays
    // at the earlier 1) and opens no form.
    EXPECT_FALSE(InsertHighScore(-5));
    EXPECT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(findWindow<HighScoreForm>(), nullptr);
}

// Another copy holds the data folder's lock: the table shows the score at once and says what it waits
// for, and the score is written as soon as the lock comes, never before.
TEST(InsertHighScore, AScoreWaitsForTheLockWithoutHoldingUpTheStudent)
{
    Doubles d;
    HighScoreFile::createIfMissing(d.dataFolder());
    appState().session.ActivityIndex = 2;
    appState().session.ActivityName = "Scramble";
    d.prompts.type(QStringLiteral("Zoe"));
    std::atomic<bool> held{false}, release{false};
    // Holds the folder's lock until release is set; the main thread waits for held, so
    // InsertHighScore is sure to find the lock taken.
    std::thread other([&] {
        DataLock lock(d.dataFolder());
        held = lock.isLocked();
        while (!release)
            QThread::msleep(5);
    });
    while (!held)
        QThread::msleep(5);
    // Snapshot to prove the file is not written while the lock is held.
    const QByteArray before = d.readFile("highscores.dat");

    EXPECT_TRUE(InsertHighScore(700));
    HighScoreForm* form = findWindow<HighScoreForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(rowText(form, "Initials", 1), "Zoe");
    auto* status = form->findChild<QLabel*>("SaveStatus");
    EXPECT_FALSE(status->isHidden());
    // The status text names the data folder with the platform's native separators.
    EXPECT_TRUE(status->text().contains(QDir::toNativeSeparators(d.dataFolder()))) << qPrintable(status->text());
    EXPECT_EQ(d.readFile("highscores.dat"), before);

    release = true;
    other.join();
    // Events are processed so the form's pending save can run once the lock is free and hide the
    // status.
    while (!status->isHidden()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(d.readFile("highscores.dat").mid(110 + 3, 3), "Zoe");
    EXPECT_EQ(d.prompts.shown.size(), 1u);  // the initials only: nothing went wrong
}

TEST(AccentStrip, RowReportsAtOnceBlockGoesThroughThePreview)
{
    Doubles d;
    // In the Row layout a tile click emits letterClicked at once; Accent(6) gives é (U+00E9).
    AccentStrip row(AccentStrip::Layout::Row);
    QSignalSpy clicked(&row, &AccentStrip::letterClicked);
    QTest::mouseClick(row.findChild<QPushButton*>("Accent(6)"), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].value<QChar>(), QChar(0xE9));

    // In the Block layout tiles only change the preview, and the add buttons send the preview
    // letter: "A" before any tile, ç (U+00E7) after Accent(0).
    AccentStrip block(AccentStrip::Layout::Block);
    QSignalSpy french(&block, &AccentStrip::addToFrench);
    QSignalSpy english(&block, &AccentStrip::addToEnglish);
    QTest::mouseClick(block.findChild<QPushButton*>("AddToFrench"), Qt::LeftButton);  // before any tile: "A"
    QTest::mouseClick(block.findChild<QPushButton*>("Accent(0)"), Qt::LeftButton);
    QTest::mouseClick(block.findChild<QPushButton*>("AddToEnglish"), Qt::LeftButton);
    ASSERT_EQ(french.count(), 1);
    EXPECT_EQ(french[0][0].value<QChar>(), QChar('A'));
    ASSERT_EQ(english.count(), 1);
    EXPECT_EQ(english[0][0].value<QChar>(), QChar(0xE7));
    EXPECT_EQ(block.findChild<QLabel*>("Preview")->text(), QString(QChar(0xE7)));
}

TEST(GiveHint, ShowsTheMeaningAndClosesOnContinuez)
{
    Doubles d;
    appState().list.CurrentEnglish = "the cat";
    // showHint opens a window showing list.CurrentEnglish and returns it, so the test can click
    // Continuez.
    GiveHint* hint = GiveHint::showHint();
    EXPECT_EQ(hint->windowTitle(), "Aide:");
    EXPECT_EQ(hint->findChild<QLabel*>("HintLabel")->text(), "the cat");
    QTest::mouseClick(hint->findChild<QPushButton*>("Continuez"), Qt::LeftButton);
    EXPECT_FALSE(hint->isVisible());
}

} // namespace
