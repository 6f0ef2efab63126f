/*
 * Checks the word-search worksheet from three sides. make() turns parallel French and English
 * lists into a Sheet of words, clues, grid and placements. cellsOf() gives each word's cells, and
 * printWordSearch() draws pages through PdfFile::write. Tests that call make() directly install a
 * ClockRandom source first and clear it with setRandomSource(nullptr) at the end, so no later test
 * draws from a source that has left scope. Every meaning is built by meaningOf, so a clue equal to
 * its word in capitals proves the sheet kept each clue with its word.
 */
#include "games/wordsearch/word_search_worksheet.h"
#include "gfx/printed_pages.h"
#include "platform/random.h"
#include "support/pdf_pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace WordSearchWorksheet;

namespace {

// Each French word's meaning, in the tests, is the word as hidden: no spaces, capitals.
QString meaningOf(const QString& french) { return QString(french).remove(QLatin1Char(' ')).toUpper(); }

struct Pairs {
    QStringList french, english;
};

// Builds count pairs by cycling through the twenty words: pairs(25) gives all twenty, then "le
// chat" to "cochon" again, and pairs(40) holds each word twice, well over the limit of MaxWords.
Pairs pairs(int count)
{
    static const char* const words[] = {"le chat",    "chien",   "l'oiseau", "poisson", "cheval", "vache",   "cochon",
                                        "mouton",     "lapin",   "souris",   "canard",  "poule",  "chèvre",  "âne",
                                        "grenouille", "serpent", "tortue",   "abeille", "fourmi", "papillon"};
    Pairs p;
    for (int i = 0; i < count; ++i) {
        // fromUtf8 keeps the accents of "chèvre" and "âne", and the index wraps with % 20 so any
        // count works.
        p.french << QString::fromUtf8(words[i % 20]);
        p.english << meaningOf(p.french.last());
    }
    return p;
}

}  // namespace

// The cases pin the threshold. Four usable words fail, and so do four plus one of 18 letters,
// since an unusable word does not count. Five succeed, including a phrase whose spaces are
// dropped, and every failure must say "at least 5".
TEST(WordSearchWorksheet, TakesUsableWordsLikeTheGameAndAtMostFifteen)
{
    ClockRandom seeded;
    setRandomSource(&seeded);
    const QString tooLong = QString(18, QLatin1Char('x'));
    const struct {
        QStringList french;
        bool makes;
        int words;
    } cases[] = {
        {{"un", "deux", "trois", "quatre"}, false, 0},
        {{"un", "deux", "trois", "quatre", tooLong}, false, 0},  // 18 letters: not usable
        {{"un", "deux", "trois", "quatre", "cinq"}, true, 5},
        {{"un", "deux", "trois", "quatre", "la belle au bois"}, true, 5},  // spaces left out: 13 letters
        {pairs(40).french, true, MaxWords},
    };
    for (const auto& c : cases) {
        QStringList english;
        for (const QString& f : c.french)
            english << meaningOf(f);
        QString error;
        // On failure make() returns no value and fills the error text, which is checked only then.
        const std::optional<Sheet> sheet = make(QStringLiteral("Nombres"), c.french, english, &error);
        ASSERT_EQ(sheet.has_value(), c.makes) << c.french.join(',').toStdString();
        if (!sheet) {
            EXPECT_TRUE(error.contains(QStringLiteral("at least 5"))) << error.toStdString();
            continue;
        }
        // Offered forty, the sheet keeps exactly MaxWords.
        EXPECT_EQ(sheet->words.size(), c.words);
        for (int i = 0; i < sheet->words.size(); ++i)
            EXPECT_EQ(sheet->clues.at(i), sheet->words.at(i).toUpper());  // spaces gone, clue kept with its word
    }
    setRandomSource(nullptr);
}

// The answer page rings each word of the bank where the grid spells it, in capitals.
TEST(WordSearchWorksheet, EveryBankWordIsInTheGridWhereTheAnswerPageRingsIt)
{
    ClockRandom seeded;
    setRandomSource(&seeded);
    for (int count : {5, 12, 20}) {
        const Pairs p = pairs(count);
        const std::optional<Sheet> sheet = make(QStringLiteral("Animaux"), p.french, p.english);
        ASSERT_TRUE(sheet.has_value());
        ASSERT_EQ(sheet->placements.size(), sheet->words.size());
        ASSERT_EQ(sheet->clues.size(), sheet->words.size());
        for (int i = 0; i < sheet->words.size(); ++i) {
            const QString word = sheet->words.at(i);
            // cellsOf returns one grid point per letter, in the word's own order, so cell k must
            // hold letter k in capitals; the grid is indexed by x, then y.
            const QList<QPoint> cells = cellsOf(*sheet, i);
            ASSERT_EQ(cells.size(), word.size());
            for (int k = 0; k < cells.size(); ++k) {
                EXPECT_LE(cells.at(k).x(), sheet->grid.size());
                EXPECT_LE(cells.at(k).y(), sheet->grid.size());
                EXPECT_EQ(sheet->grid.at(cells.at(k).x(), cells.at(k).y()), word.at(k).toUpper())
                    << word.toStdString() << " letter " << k;
            }
            EXPECT_EQ(sheet->clues.at(i), word.toUpper());  // its clue is its own meaning
        }
    }
    setRandomSource(nullptr);
}

// Two pages, the puzzle and the answers; four when meanings are so long that each bank needs a page.
TEST(WordSearchWorksheet, PrintsThePuzzleAndItsAnswersAsPagesOfPdf)
{
    QTemporaryDir dir;
    WordSearchWorksheets worksheets;
    const Pairs shortMeanings = pairs(15);
    // Same fifteen words with only the meanings lengthened, so the page count is the one thing
    // that changes between the two runs.
    Pairs longMeanings = shortMeanings;
    for (QString& meaning : longMeanings.english)
        meaning = meaning + QStringLiteral(", as the dictionary explains it at some length").repeated(3);
    QString error;
    for (const auto& [p, expected] : {std::pair{shortMeanings, 2}, std::pair{longMeanings, 4}}) {
        const QString path = dir.filePath(QStringLiteral("animaux%1.pdf").arg(expected));
        // write() returns the number of pages it produced, and pdfPages() counts them again in the
        // saved file; both must agree.
        const int pages = PdfFile::write(
            path, QStringLiteral("Animaux"),
            [&](QPagedPaintDevice& device, QString* e) {
                return worksheets.printWordSearch(device, QStringLiteral("Animaux"), p.french, p.english, e);
            },
            &error);
        EXPECT_EQ(pages, expected) << error.toStdString();
        EXPECT_EQ(pdfPages(path), expected);
    }

    // A list that makes no puzzle leaves no file behind and says why.
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    // A single word is below the five that make() needs, so the print callback fails and write()
    // reports 0 pages.
    EXPECT_EQ(PdfFile::write(
                  none, QStringLiteral("Court"),
                  [&](QPagedPaintDevice& device, QString* e) {
                      return worksheets.printWordSearch(device, QStringLiteral("Court"), {QStringLiteral("un")},
                                                        {QStringLiteral("one")}, e);
                  },
                  &error),
              0);
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_TRUE(error.contains(QStringLiteral("Court")));
}
