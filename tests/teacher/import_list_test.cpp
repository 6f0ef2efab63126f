/*
 * Tests that ImportList::appendToFile writes a list read from CSV bytes into a word list file.
 * Each test builds its source with csv(), takes the columns and header that source guessed through
 * guessed(), and checks the exact bytes of thelists.dat afterwards, or that the file is left
 * untouched.
 */
#include "teacher/import_list.h"

#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

// The default name matters: the expected files call the list "Fruits", so the list name is taken
// from this name without its extension.
ListImport::Source csv(const QByteArray& bytes, const QString& name = QStringLiteral("Fruits.csv"))
{
    return ListImport::readCsv(bytes, name);
}

// Uses the French column, English column and header the reader guessed, and leaves the last member
// of the Choice default-constructed.
ListImport::Choice guessed(const ListImport::Source& source)
{
    return {source.frenchColumn, source.englishColumn, source.header, {}};
}

}  // namespace

// A classroom file as an old Windows program left it: Windows-1252 accents, CR LF, a last line
// without its line end. Every byte of it stays; the list comes after it.
TEST(ImportList, AppendsAfterTheExistingListsByteForByte)
{
    Doubles d;
    // The file ends in "castle" with no CR LF, so the import has to supply the missing line end
    // before its separator.
    const QByteArray before = "\xC9"
                              "cole\r\nla craie\r\nchalk\r\n<New List>\r\nAnimaux\r\nle ch\xE2teau\r\ncastle";
    d.writeFile("thelists.dat", before);
    const ListImport::Source source = csv("French;English\r\nla pomme;apple\r\nla p\xC3\xAA"
                                          "che;peach\r\n");
    const ImportList::Outcome outcome =
        ImportList::appendToFile(d.dataFolder(), d.path("thelists.dat"), source, guessed(source));
    ASSERT_TRUE(outcome.written) << outcome.error.toStdString();
    // The CSV's header line "French;English" does not become a pair, and "castle" keeps its own
    // line because a CR LF is added after it before "<New List>".
    EXPECT_EQ(d.readFile("thelists.dat"), before + "\r\n<New List>\r\nFruits\r\nla pomme\r\napple\r\nla p\xEA"
                                                   "che\r\npeach\r\n");
}

TEST(ImportList, NamesTheListFreelyAndReplacesAFileWithoutLists)
{
    Doubles d;
    d.writeFile("thelists.dat", "No Lists\r\n");
    const ListImport::Source source = csv("pomme,apple\n");
    // First round: the "No Lists" file holds no list, so it is replaced whole. Second round:
    // "Fruits" is now taken, so the same import is named "Fruits (2)" and appended after a
    // separator.
    for (const char* expected : {"Fruits\r\npomme\r\napple\r\n",
                                 "Fruits\r\npomme\r\napple\r\n<New List>\r\nFruits (2)\r\npomme\r\napple\r\n"}) {
        const ImportList::Outcome outcome =
            ImportList::appendToFile(d.dataFolder(), d.path("thelists.dat"), source, guessed(source));
        ASSERT_TRUE(outcome.written);
        EXPECT_EQ(d.readFile("thelists.dat"), QByteArray(expected));
    }
}

TEST(ImportList, WritesNothingWithoutAPair)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nchat\r\ncat\r\n");
    // "pomme" has no separator and "poire," has an empty English side, so neither is a pair: both
    // are counted in the first plan's leftOut, and an import with no pairs writes nothing.
    const ListImport::Source source = csv("pomme\npoire,\n");
    const ImportList::Outcome outcome =
        ImportList::appendToFile(d.dataFolder(), d.path("thelists.dat"), source, guessed(source));
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(outcome.plans.first().leftOut.size(), 2);
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nchat\r\ncat\r\n"));
}
