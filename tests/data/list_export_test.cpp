#include "data/list_export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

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
    const std::pair<const char*, const char*> pairs[] = {
        {"le \"chat\"", "the cat, a pet"},
        {"la mer; l'océan", "sea"},
        {"  espace ", "space\tbar"},
        {"l’œuf", "egg"},
        {"Œil", "eye 🐱"},
        {"vide", ""},
        {"ŝ <b> & </b>", "=1+2"},
    };
    for (const auto& [french, english] : pairs) {
        list.french.append(QString::fromUtf8(french));
        list.english.append(QString::fromUtf8(english));
    }
    return list;
}

}  // namespace

TEST(ListExport, CsvAndKvtmlMatchTheirFixtures)
{
    EXPECT_EQ(ListExport::toCsv(awkward()), fixture(QStringLiteral("awkward.csv")));
    EXPECT_EQ(ListExport::toKvtml(awkward()), fixture(QStringLiteral("awkward.kvtml")));
}

TEST(ListExport, AnEmptyListIsItsHeaderAlone)
{
    const ListExport::WordList empty{QStringLiteral("Rien"), {}, {}};
    EXPECT_EQ(ListExport::toCsv(empty), QByteArray("\xEF\xBB\xBF"
                                                   "French,English\r\n"));
    const QByteArray kvtml = ListExport::toKvtml(empty);
    EXPECT_TRUE(kvtml.contains("<title>Rien</title>"));
    EXPECT_TRUE(kvtml.contains("<entries/>"));
}

// An XML reader finds every pair again, exactly, under the identifiers' locales.
TEST(ListExport, KvtmlReadsBackAsTheSamePairs)
{
    const ListExport::WordList list = awkward();
    QXmlStreamReader xml(ListExport::toKvtml(list));
    QString title;
    QStringList locales, french, english;
    QString translation;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QStringLiteral("title"))
            title = xml.readElementText();
        else if (name == QStringLiteral("locale"))
            locales.append(xml.readElementText());
        else if (name == QStringLiteral("translation"))
            translation = xml.attributes().value(QStringLiteral("id")).toString();
        else if (name == QStringLiteral("text"))
            (translation == QStringLiteral("0") ? french : english).append(xml.readElementText());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, list.name);
    EXPECT_EQ(locales, QStringList({QStringLiteral("fr"), QStringLiteral("en")}));
    EXPECT_EQ(french, list.french);
    EXPECT_EQ(english, list.english);
}

TEST(ListExport, TheSuffixChoosesTheFormatAndFailureIsTold)
{
    using ListExport::Format;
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
        EXPECT_EQ(f.readAll(), format == Format::Kvtml ? ListExport::toKvtml(list) : ListExport::toCsv(list)) << c.name;
    }

    QString error;
    EXPECT_FALSE(ListExport::write(dir.filePath(QStringLiteral("missing/folder/x.csv")), list, Format::Csv, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.csv"))) << error.toStdString();
}
