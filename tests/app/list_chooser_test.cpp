/*
 * Checks the list chooser against list files written into a scratch data folder held by Doubles.
 * Each test writes thelists.dat, opens the chooser with ChooseList::showChooser, then reads the
 * outcome from the window title, the rows of the list widget "TheLists", appState() and the
 * prompts and windows left open. Together the tests cover the caption's counts, the sorted names,
 * what choosing a list sets, and where an empty name or Back leads.
 */
#include "app/list_chooser.h"
#include "app/main_menu.h"
#include "data/app_state.h"
#include "dialogs/choose_a_list.h"
#include "games/hangman/hangman_window.h"
#include "support/doubles.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rows are read top to bottom, in the order the chooser shows them.
QStringList shownNames(ChooseList* chooser)
{
    QStringList names;
    auto* list = chooser->findChild<QListWidget*>("TheLists");
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

TEST(ListChooser, CaptionCountsAndSortedNames)
{
    Doubles d;
    // "<New List>" separates lists. That gives four lists: Couleurs, animaux, Été written as
    // Latin-1 bytes, and Bateaux with no pairs.
    d.writeFile("thelists.dat", "Couleurs\r\nrouge\r\nred\r\n<New List>\r\nanimaux\r\nle chat\r\ncat\r\nle chien\r\ndog\r\n"
                                "<New List>\r\n\xC9t\xE9\r\nchaud\r\nhot\r\n<New List>\r\nBateaux\r\n");
    ChooseList* chooser = ChooseList::showChooser();
    // The four words are 1 + 2 + 1 + 0 pairs.
    EXPECT_EQ(chooser->windowTitle(), "Choisissez une liste de mots (4 words available in 4 vocabulary lists.)");
    // The sort puts lowercase "animaux" before "Bateaux", so case does not decide the order.
    EXPECT_EQ(shownNames(chooser), (QStringList{"animaux", "Bateaux", "Couleurs", QString::fromUtf8("Été")}));
    EXPECT_EQ(chooser->findChild<QListWidget*>("TheLists")->currentRow(), 0);
    EXPECT_TRUE(appState().session.CurrentList.isEmpty());
}

TEST(ListChooser, OddLineAndNoLists)
{
    Doubles d;
    d.writeLines("thelists.dat", {"A", "x", "y", ""});
    // The three lines after the name count as 1.5 words, so a line without a partner counts as
    // half a pair.
    EXPECT_EQ(ChooseList::showChooser()->windowTitle(), "Choisissez une liste de mots (1.5 words available in 1 vocabulary lists.)");
    closeAllWindows();
    // A file holding only a name still counts as one list, with no words.
    d.writeLines("thelists.dat", {"No Lists"});
    ChooseList* chooser = ChooseList::showChooser();
    EXPECT_EQ(chooser->windowTitle(), "Choisissez une liste de mots (0 words available in 1 vocabulary lists.)");
    chooser->choose();
    EXPECT_EQ(appState().session.CurrentList, "No Lists");
    EXPECT_EQ(appState().list.WordCount, 0);
}

TEST(ListChooser, OverlongLinesAreNotShownAsNames)
{
    // A file of one huge line is no word list: nothing to lay out, and the user is told why.
    Doubles d;
    // The 2,000,000-byte first line is not listed, and one prompt naming the file is shown.
    d.writeFile("thelists.dat", QByteArray(2'000'000, 'n') + "\r\nle chat\r\ncat\r\n<New List>\r\nCouleurs\r\n");
    ChooseList* chooser = ChooseList::showChooser();
    EXPECT_EQ(shownNames(chooser), QStringList{"Couleurs"});
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_TRUE(d.prompts.shown.front().text.contains("thelists.dat"));
}

TEST(ListChooser, ChoosingCountsThePairsAndStaysForAnActivityWithoutAScreen)
{
    Doubles d;
    d.writeLines("thelists.dat", {"Couleurs", "rouge", "red", "bleu", "blue", "<New List>", "Couleurs", "vert", "green"});
    appState().session.ActivityName = "Nothing here";
    ChooseList* chooser = ChooseList::showChooser();
    // Both lists are named Couleurs. The count of 2 comes from the first one, rouge and bleu, and
    // not from the second one's single pair.
    chooser->findChild<QListWidget*>("TheLists")->setCurrentRow(1);  // the second of two alike names
    QTest::mouseClick(chooser->findChild<QPushButton*>("Commencent"), Qt::LeftButton);
    EXPECT_EQ(appState().session.CurrentList, "Couleurs");
    EXPECT_EQ(appState().list.WordCount, 2);  // both choose the first list of that name
    // The chooser stays open because "Nothing here" opens no activity window.
    EXPECT_EQ(findWindow<ChooseList>(), chooser);
}

TEST(ListChooser, TheGamePlaysTheListAsTheChooserReadIt)
{
    // The chooser hands the chosen pairs on: the game does not read the file again, so a file gone
    // meanwhile still plays the list chosen.
    Doubles d;
    d.writeLines("thelists.dat", {"Couleurs", "rouge", "red", "<New List>", "Animaux", "chat", "cat", "chien", "dog"});
    appState().session.ActivityName = "Hangman";
    ChooseList* chooser = ChooseList::showChooser();
    ASSERT_TRUE(QFile::remove(d.path("thelists.dat")));
    // With the draw scripted, Hangman takes chien from the pairs read before the file was removed.
    d.random.push(ScriptedRandom::pick(2, 2));
    chooser->findChild<QListWidget*>("TheLists")->setCurrentRow(0);  // "Animaux", sorted first
    chooser->choose();
    EXPECT_EQ(appState().list.WordCount, 2);
    EXPECT_NE(findWindow<Hangman>(), nullptr);
    EXPECT_EQ(appState().list.CurrentFrench, "chien");
    closeAllWindows();
}

TEST(ListChooser, EmptyNameShowsTheHeyNotice)
{
    Doubles d;
    d.writeLines("thelists.dat", {"", "x", "y"});
    ChooseList* chooser = ChooseList::showChooser();
    // An empty name beeps once and opens the "Hey!" notice, and OK closes it.
    chooser->choose();
    ChooseAList* notice = findWindow<ChooseAList>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), "Hey!");
    EXPECT_EQ(d.prompts.beeps, 1);
    QTest::mouseClick(notice->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
}

TEST(ListChooser, BackGoesToTheMainMenu)
{
    Doubles d;
    ChooseList* chooser = ChooseList::showChooser();
    QTest::mouseClick(chooser->findChild<QPushButton*>("Back"), Qt::LeftButton);
    // Lets the events posted by the click run before the windows are looked up.
    QCoreApplication::processEvents();
    EXPECT_NE(findWindow<First>(), nullptr);
    EXPECT_EQ(findWindow<ChooseList>(), nullptr);
}

} // namespace
