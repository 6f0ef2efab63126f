/*
 * Checks that ListExport writes a word list as CSV and as KVTML, byte for byte against fixture
 * files, and that an empty list gives only its header. It also checks that the file name's suffix
 * can override the chosen format, and that a failed write reports the file. The last test hands
 * the exported bytes to ListImport and expects the same list back. awkward() builds the
 * hard-to-write list used by the fixture comparisons.
 */
#include "data/list_export.h"
#include "data/list_import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The path is fixed at build time through PARLEVO_SOURCE_DIR. If the file cannot be opened, the
// EXPECT records a failure naming the file, and readAll gives empty bytes, so the comparison that
// follows fails instead of crashing.
QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(PARLEVO_SOURCE_DIR "/tests/data/fixtures/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Quotes, commas, semicolons, a tab, spaces at the ends, an empty meaning, XML's own characters,
// letters of the French ligatures, a typographic apostrophe, a letter outside Windows-1252 and an emoji.
ListExport::WordList awkward()
{
    ListExport::WordList list;
    list.name = QStringLiteral("Mots « difficiles » & <autres>");
    // The strings are raw UTF-8 and are decoded with fromUtf8 below. The order of the pairs is the
    // order of the rows in the fixtures.
    const std::pair<const char*, const char*> pairs[] = {
        {"le \"chat\"", "the cat, a pet"},
        {"la mer; l'océan", "sea"},
        {"  espace ", "space\tbar"},
        {"l’œuf", "egg"},
        {"Œil", "eye 🐱"},
        {"vide", ""},
        {"ŝ <b> & </b>", "=1+2"},
    };
    // french and english are parallel lists: appending to both in one step keeps index k of each
    // as one pair.
    for (const auto& [french, english] : pairs) {
        list.french.append(QString::fromUtf8(french));
        list.english.append(QString::fromUtf8(english));
    }
    return list;
}

}  // namespace

TEST(ListExport, CsvAndKvtmlMatchTheirFixtures)
{
    // The fixtures hold the exact expected bytes. Any change in quoting, escaping, encoding or
    // line ends must therefore be matched by the fixture files.
    EXPECT_EQ(ListExport::toCsv(awkward()), fixture(QStringLiteral("awkward.csv")));
    EXPECT_EQ(ListExport::toKvtml(awkward()), fixture(QStringLiteral("awkward.kvtml")));
}

TEST(ListExport, AnEmptyListIsItsHeaderAlone)
{
    const ListExport::WordList empty{QStringLiteral("Rien"), {}, {}};
    // The CSV holds the three leading bytes and the header row ended by CRLF, with no further
    // line.
    EXPECT_EQ(ListExport::toCsv(empty), QByteArray("\xEF\xBB\xBF"
                                                   "French,English\r\n"));
    // The KVTML is only searched for the title and a self-closing entries element, not compared in
    // full.
    const QByteArray kvtml = ListExport::toKvtml(empty);
    EXPECT_TRUE(kvtml.contains("<title>Rien</title>"));
    EXPECT_TRUE(kvtml.contains("<entries/>"));
}

TEST(ListExport, TheSuffixChoosesTheFormatAndFailureIsTold)
{
    using ListExport::Format;
    // chosen is the format passed in and written is the one formatFor must return. ".csv"
    // overrides a KVTML choice, and ".KVTML" matches whatever its case. ".txt" and a bare name
    // keep the choice.
    const struct {
        const char* name;
        Format chosen, written;
    } cases[] = {
        {"a.csv", Format::Kvtml, Format::Csv},
        {"b.KVTML", Format::Csv, Format::Kvtml},
        {"c.txt", Format::Kvtml, Format::Kvtml},
        {"d", Format::Csv, Format::Csv},
    };
    QTemporaryDir dir;
    const ListExport::WordList list{QStringLiteral("Animaux"), {QStringLiteral("le chat")}, {QStringLiteral("cat")}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const Format format = ListExport::formatFor(path, c.chosen);
        EXPECT_EQ(format, c.written) << c.name;
        ASSERT_TRUE(ListExport::write(path, list, format));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file must hold exactly what the in-memory export of the returned format gives.
        EXPECT_EQ(f.readAll(), format == Format::Kvtml ? ListExport::toKvtml(list) : ListExport::toCsv(list)) << c.name;
    }

    QString error;
    // The temporary folder has no such subfolders, so the write must fail and report an error that
    // names the file.
    EXPECT_FALSE(ListExport::write(dir.filePath(QStringLiteral("missing/folder/x.csv")), list, Format::Csv, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.csv"))) << error.toStdString();
}

// The import reads an exported file back as the same list, in both formats. The list file here already
// holds a character outside Windows-1252, so every character may come in.
TEST(ListExport, ImportReadsBackWhatWasExported)
{
    // The values force CSV quoting (quotes, comma, semicolon, tab) and XML escaping in the same
    // list.
    const ListExport::WordList list{QString::fromUtf8("Mots « difficiles »"),
                                    {QString::fromUtf8("le \"chat\""), QString::fromUtf8("la mer; l'océan"),
                                     QString::fromUtf8("l’œuf, Œil"), QStringLiteral("deux\tmots"),
                                     QString::fromUtf8("ŝ <b> & 🐱")},
                                    {QStringLiteral("the cat, a pet"), QStringLiteral("sea"),
                                     QStringLiteral("egg, eye"), QStringLiteral("two words"), QStringLiteral("=1+2")}};
    // These are the lines the list file already holds. "ŝ" lies outside Windows-1252, so pairs
    // with such characters are kept and not left out.
    const QStringList fileLines{QStringLiteral("Autre"), QString::fromUtf8("ŝ"), QStringLiteral("s")};
    const struct {
        const char* file;
        QByteArray bytes;
        QString name;  // a CSV file is named after the file, a KVTML file after its title
    } cases[] = {
        {"mots.csv", ListExport::toCsv(list), QStringLiteral("mots")},
        {"mots.kvtml", ListExport::toKvtml(list), list.name},
    };
    for (const auto& c : cases) {
        const ListImport::Source source = ListImport::readBytes(c.bytes, QString::fromLatin1(c.file));
        ASSERT_TRUE(source.error.isEmpty()) << c.file << ": " << source.error.toStdString();
        const ListImport::Plan plan =
            ListImport::plan(source, {source.frenchColumn, source.englishColumn, source.header, QString()}, fileLines);
        EXPECT_EQ(plan.name, c.name) << c.file;
        EXPECT_EQ(plan.french, list.french) << c.file;
        EXPECT_EQ(plan.english, list.english) << c.file;
        // An empty leftOut shows that no pair was dropped on the way back in.
        EXPECT_TRUE(plan.leftOut.isEmpty()) << c.file;
    }
}
