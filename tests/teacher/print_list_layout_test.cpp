/*
 * Prints lists of word pairs to a temporary PDF through PdfFile::write, with
 * PrintListLayout::layOut painting the pages. It then checks the page count the layout returns
 * against a range for each case and against the pages found in the written file, and checks that
 * the file has some size. A second test writes into a folder that does not exist and expects zero
 * pages and an error that names the file.
 */
#include "gfx/printed_pages.h"
#include "support/pdf_pages.h"
#include "teacher/print_list_layout.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// pages is what PdfFile::write returned and pagesInFile is what pdfPages counts in the file; the
// test requires the two to agree.
struct Printed {
    int pages = 0;
    int pagesInFile = 0;
    qint64 bytes = 0;
};

Printed print(const QStringList& french, const QStringList& english)
{
    // The folder is removed when it goes out of scope at the end of print, so the page count and
    // size are read before the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    Printed out;
    // The lambda ignores the error pointer, and layOut's result becomes the page count that write
    // returns.
    out.pages = PdfFile::write(path, QStringLiteral("Animaux"), [&](QPagedPaintDevice& device, QString*) {
        return PrintListLayout::layOut(device, QStringLiteral("Animaux"), french, english);
    });
    out.pagesInFile = pdfPages(path);
    out.bytes = QFile(path).size();
    return out;
}

// For example, numbered("le mot", 3) gives "le mot 1", "le mot 2" and "le mot 3"; a count of zero
// or less gives an empty list.
QStringList numbered(const QString& stem, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("%1 %2").arg(stem).arg(i);
    return out;
}

}  // namespace

// Rows go on a page while they fit; a long entry wraps and takes the room of several rows; an entry
// longer than a whole page is cut at the page's foot rather than pushed on for ever.
TEST(PrintListLayout, PagesFollowTheRowsThatFit)
{
    const QStringList twenty = numbered(QStringLiteral("le mot"), 20);
    QStringList longMeaning = numbered(QStringLiteral("the word"), 20);
    // 40 copies of this 31-character phrase make 1240 characters, which wrap over several rows and
    // push the list onto a second page.
    longMeaning[3] = QStringLiteral("a very long meaning that wraps ").repeated(40);
    QStringList hugeMeaning = longMeaning;
    // 6000 copies of "word " make 30000 characters, more than a whole page holds.
    hugeMeaning[3] = QStringLiteral("word ").repeated(6000);
    const struct {
        const char* what;
        QStringList french, english;
        int fewestPages, mostPages;
    } cases[] = {
        {"no pairs", {}, {}, 1, 1},
        {"twenty short pairs", twenty, numbered(QStringLiteral("the word"), 20), 1, 1},
        {"one of them long", twenty, longMeaning, 2, 2},
        {"one of them longer than a page", twenty, hugeMeaning, 3, 3},
        // 20 to 35 rows a page, as the fonts measure
        {"three hundred pairs", numbered(QStringLiteral("le mot"), 300), numbered(QStringLiteral("the word"), 300), 9,
         15},
    };
    for (const auto& c : cases) {
        const Printed printed = print(c.french, c.english);
        EXPECT_GE(printed.pages, c.fewestPages) << c.what;
        EXPECT_LE(printed.pages, c.mostPages) << c.what;
        EXPECT_EQ(printed.pagesInFile, printed.pages) << c.what;
        // Even the list with no pairs must give a file above 1000 bytes.
        EXPECT_GT(printed.bytes, 1000) << c.what;
    }
}

TEST(PrintListLayout, AFileThatCannotBeWrittenIsToldInASentence)
{
    QString error;
    EXPECT_EQ(PdfFile::write(
                  QStringLiteral("/nonexistent-folder/list.pdf"), QStringLiteral("Animaux"),
                  [](QPagedPaintDevice& device, QString*) {
                      return PrintListLayout::layOut(device, QStringLiteral("Animaux"), {}, {});
                  },
                  &error),
              0);
    // The error sentence must name the file it could not write.
    EXPECT_TRUE(error.contains(QStringLiteral("list.pdf"))) << error.toStdString();
}
