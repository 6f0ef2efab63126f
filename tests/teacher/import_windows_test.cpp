#include "support/doubles.h"
#include "teacher/import_preview.h"
#include "teacher/manager.h"
#include "window_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>

namespace {

QStringList column(QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out.append(table->item(r, c)->text());
    return out;
}

}  // namespace

TEST(ImportPreviewWindow, ShowsThePairsAndImportsOnlyWhenTheTeacherConfirms)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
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
    EXPECT_EQ(boxText(preview, "ListName"), "Fruits de saison");
    EXPECT_EQ(french->currentIndex(), 1);  // the column that looks French
    EXPECT_EQ(column(pairs, 0), (QStringList{"la pomme", "la poire"}));
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(), "Pairs to import: 2     Left out: 1");
    EXPECT_FALSE(child<QCheckBox>(preview, "Header")->isChecked());

    // Choosing the other column for French swaps the two.
    french->setCurrentIndex(0);
    EXPECT_EQ(child<QComboBox>(preview, "EnglishColumn")->currentIndex(), 1);
    EXPECT_EQ(column(pairs, 0), (QStringList{"apple", "pear"}));
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nchat\r\ncat\r\n"));
    french->setCurrentIndex(1);

    // The first line taken as a header leaves one pair.
    child<QCheckBox>(preview, "Header")->setChecked(true);
    EXPECT_EQ(column(pairs, 0), QStringList{"la poire"});
    child<QCheckBox>(preview, "Header")->setChecked(false);

    child<QLineEdit>(preview, "ListName")->setText("Animaux");
    EXPECT_EQ(child<QLabel>(preview, "Counts")->text(),
              "Pairs to import: 2     Left out: 1\nThat name is taken: the list will be called \"Animaux (2)\".");
    click(preview, "Import");
    EXPECT_EQ(
        d.readFile("thelists.dat"),
        QByteArray("Animaux\r\nchat\r\ncat\r\n<New List>\r\nAnimaux (2)\r\nla pomme\r\napple\r\nla poire\r\npear\r\n"));
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown.back().title, "Import Word List");
    EXPECT_EQ(
        d.prompts.shown.back().text,
        "2 pairs were imported into the new list \"Animaux (2)\". The name \"Animaux\" was in the list file already, "
        "so the list was given this one.\n\nLeft out:\n"
        "- 1 line without a separator between French and English (line 3)");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST(ImportPreviewWindow, CancelWritesNothingAndAnUnreadableFileSaysWhy)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
    d.writeFile("fruits.kvtml", "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries>");
    EXPECT_EQ(ImportPreview::showFile(d.path("fruits.kvtml")), nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_TRUE(d.prompts.shown.back().text.startsWith("\"fruits.kvtml\" cannot be imported. The file is damaged"))
        << d.prompts.shown.back().text.toStdString();

    d.writeFile("fruits.csv", "pomme,apple\n");
    QPointer<ImportPreview> preview = ImportPreview::showFile(d.path("fruits.csv"));
    ASSERT_NE(preview, nullptr);
    click(preview, "Cancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nchat\r\ncat\r\n"));
}
