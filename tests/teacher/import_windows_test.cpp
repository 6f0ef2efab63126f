/*
 * GUI tests of the word list import preview. ImportPreview::showFile reads a file, guesses its
 * columns, separator or lessons, and fills the Pairs table and the Counts label. Each change to
 * the FrenchColumn, Header, Separator or Lessons controls rebuilds that preview at once and writes
 * nothing. Only "Import" appends to thelists.dat; it then reports through a prompt and the window
 * deletes itself later. Doubles supplies the data folder and records prompts, so the tests check
 * prompt texts and file bytes instead of real dialogs.
 */
#include "support/doubles.h"
#include "teacher/import_preview.h"
#include "teacher/manager.h"
#include "window_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>

namespace {

// Returns the text of column c, one entry per row; every row must have an item in that column.
QStringList column(QTableWidget* table, int c)
{
    QStringList out;
    // table->item() returns null for an empty cell, so an item is needed in every row of the
    // column read here.
    for (int r = 0; r < table->rowCount(); ++r)
        out.append(table->item(r, c)->text());
    return out;
}

}  // namespace

TEST(ImportPreviewWindow, ShowsThePairsAndImportsOnlyWhenTheTeacherConfirms)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
    // English comes first in each line, and "plum" has no separator. So the French column guessed
    // is index 1, and the counts read two pairs with one line left out.
    d.writeFile("Fruits de saison.csv", "apple;la pomme\r\npear;la poire\r\nplum\r\n");

    // The management window offers the import in its "Lists" menu.
    Manager* manager = Manager::showManager();
    auto* lists = child<QMenu>(manager, "Lists");
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->title(), "Lists");
    EXPECT_EQ(child<QAction>(manager, "ImportWordList")->text(), "Import Word List...");

    QPointer<ImportPreview> preview = ImportPreview::showFile(d.path("Fruits de saison.csv"), manager);
    ASSERT_NE(preview, nullptr);
    auto* pairs = child<QTableWidget>(preview, "Pairs");
    auto* french = child<QComboBox>(preview, "FrenchColumn");
    // The list name is the file name without ".csv", spaces kept.
    EXPECT_EQ(boxText(preview, "ListName"), "Fruits de saison");
    EXPECT_EQ(french->currentIndex(), 1);  // the column that looks French
    EXPECT_EQ(column(pairs, 0), (QStringList{"la pomme", "la poire"}));
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Pairs to import: 2     Left out: 1");
    EXPECT_FALSE(child<QCheckBox>(preview, "Header")->isChecked());

    // Choosing the other column for French swaps the two.
    french->setCurrentIndex(0);
    EXPECT_EQ(child<QComboBox>(preview, "EnglishColumn")->currentIndex(), 1);
    EXPECT_EQ(column(pairs, 0), (QStringList{"apple", "pear"}));
    // Switching columns only changes the preview; the list file is still as it was written.
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nchat\r\ncat\r\n"));
    french->setCurrentIndex(1);

    // The first line taken as a header leaves one pair.
    child<QCheckBox>(preview, "Header")->setChecked(true);
    EXPECT_EQ(column(pairs, 0), QStringList{"la poire"});
    child<QCheckBox>(preview, "Header")->setChecked(false);

    // The counts label warns of the renaming ahead of the import, and the import then uses that
    // "(2)" name.
    child<QLineEdit>(preview, "ListName")->setText("Animaux");
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(),
              "Pairs to import: 2     Left out: 1\nThat name is taken: the list will be called \"Animaux (2)\".");
    click(preview, "Import");
    // French is written before English whatever order the CSV columns had, and the header box
    // being cleared again brings both pairs back.
    EXPECT_EQ(
        d.readFile("thelists.dat"),
        QByteArray("Animaux\r\nchat\r\ncat\r\n<New List>\r\nAnimaux (2)\r\nla pomme\r\napple\r\nla poire\r\npear\r\n"));
    // Exactly one prompt, the report. The left-out line is listed by its line number in the source
    // file.
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown.back().title, "Import Word List");
    EXPECT_EQ(
        d.prompts.shown.back().text,
        "2 pairs were imported into the new list \"Animaux (2)\". The name \"Animaux\" was in the list file already, "
        "so the list was given this one.\n\nLeft out:\n"
        "- 1 line without a separator between French and English (line 3)");
    // Delivers posted DeferredDelete events, so a window closed with deleteLater is really
    // destroyed and the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST(ImportPreviewWindow, CancelWritesNothingAndAnUnreadableFileSaysWhy)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
    // A KVTML file cut off inside its root element: showFile returns null and explains itself in
    // one prompt instead of opening a preview.
    d.writeFile("fruits.kvtml", "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries>");
    EXPECT_EQ(ImportPreview::showFile(d.path("fruits.kvtml")), nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_TRUE(d.prompts.shown.back().text.startsWith("\"fruits.kvtml\" cannot be imported. The file is damaged"))
        << d.prompts.shown.back().text.toStdString();

    d.writeFile("fruits.csv", "pomme,apple\n");
    QPointer<ImportPreview> preview = ImportPreview::showFile(d.path("fruits.csv"));
    ASSERT_NE(preview, nullptr);
    // Cancel closes and deletes the preview; the file check below shows nothing was appended.
    click(preview, "Cancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nchat\r\ncat\r\n"));
}

TEST(ImportPreviewWindow, TheSeparatorAndTheLessonsAreTheTeachersToChoose)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
    // The text file uses " - " between French and English, and one English side holds a comma, so
    // the guessed separator must not be the comma.
    d.writeFile("nourriture.txt", "le pain - bread\nles frites - chips, French fries\nla soupe - soup\n");
    QPointer<ImportPreview> preview = ImportPreview::showFile(d.path("nourriture.txt"));
    ASSERT_NE(preview, nullptr);
    auto* separator = child<QComboBox>(preview, "Separator");
    // Plain text shows the Separator choice and hides Lessons; a KVTML file does the opposite.
    EXPECT_TRUE(separator->isVisibleTo(preview));
    EXPECT_FALSE(child<QComboBox>(preview, "Lessons")->isVisibleTo(preview));
    EXPECT_EQ(separator->currentText(), "Dash -");
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Pairs to import: 3     Left out: 0");

    // The pairs follow the separator chosen at once.
    separator->setCurrentIndex(separator->findData(QStringLiteral(",")));
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Pairs to import: 1     Left out: 2");
    EXPECT_EQ(column(child<QTableWidget>(preview, "Pairs"), 0), QStringList{"les frites - chips"});
    // findData looks the choice up by its item data, here " - " with its spaces, not by its
    // display text.
    separator->setCurrentIndex(separator->findData(QStringLiteral(" - ")));
    // Back on " - ", the comma stays inside the English side "chips, French fries".
    EXPECT_EQ(column(child<QTableWidget>(preview, "Pairs"), 1), (QStringList{"bread", "chips, French fries", "soup"}));
    click(preview, "Cancel");

    // A KVTML file with lessons: one list a lesson unless the teacher asks for one list.
    QFile lessons(QStringLiteral(PARLEVO_SOURCE_DIR "/tests/data/fixtures/lessons.kvtml"));
    ASSERT_TRUE(lessons.open(QIODevice::ReadOnly));
    d.writeFile("maison.kvtml", lessons.readAll());
    preview = ImportPreview::showFile(d.path("maison.kvtml"));
    ASSERT_NE(preview, nullptr);
    auto* perLesson = child<QComboBox>(preview, "Lessons");
    EXPECT_TRUE(perLesson->isVisibleTo(preview));
    EXPECT_FALSE(child<QComboBox>(preview, "Separator")->isVisibleTo(preview));
    EXPECT_EQ(perLesson->currentText(), "one list per lesson");
    // One list per lesson adds a "Lists" count. It disables ListName because each list takes its
    // lesson's name.
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Lists: 3     Pairs to import: 5     Left out: 0");
    EXPECT_FALSE(child<QLineEdit>(preview, "ListName")->isEnabled());
    // Index 1 asks for a single list, so the list count disappears and the name box becomes
    // editable again.
    perLesson->setCurrentIndex(1);
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Pairs to import: 5     Left out: 0");
    EXPECT_TRUE(child<QLineEdit>(preview, "ListName")->isEnabled());
    perLesson->setCurrentIndex(0);
    click(preview, "Import");
    // Index 0 again: one block per lesson, each after its own "<New List>", in the order the
    // lessons come in the fixture.
    EXPECT_EQ(d.readFile("thelists.dat"),
              QByteArray("Animaux\r\nchat\r\ncat\r\n<New List>\r\nLes pi\xE8"
                         "ces\r\nla cuisine\r\nkitchen\r\nle salon\r\n"
                         "living room\r\n<New List>\r\nLes meubles\r\nla table\r\ntable\r\nla chaise\r\nchair\r\n"
                         "<New List>\r\nLa maison\r\nle jardin\r\ngarden\r\n"));
    ASSERT_FALSE(d.prompts.shown.empty());
    EXPECT_TRUE(d.prompts.shown.back().text.startsWith("3 lists were imported, one for each lesson:"))
        << d.prompts.shown.back().text.toStdString();
}
