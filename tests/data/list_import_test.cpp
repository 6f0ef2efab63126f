#include "data/csv_reader.h"
#include "data/kvtml_reader.h"
#include "data/list_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <gtest/gtest.h>

using ListImport::Reason;

namespace {

using Rows = QList<QStringList>;

Rows rowsOf(const QList<CsvReader::Record>& records)
{
    Rows rows;
    for (const auto& r : records)
        rows.append(r.fields);
    return rows;
}

QList<int> linesOf(const QList<CsvReader::Record>& records)
{
    QList<int> lines;
    for (const auto& r : records)
        lines.append(r.line);
    return lines;
}

QList<std::pair<int, Reason>> leftOut(const ListImport::Plan& plan)
{
    QList<std::pair<int, Reason>> out;
    for (const auto& l : plan.leftOut)
        out.append({l.place, l.reason});
    return out;
}

ListImport::Plan planOf(const QByteArray& bytes, const QStringList& fileLines = {})
{
    const ListImport::Source source = ListImport::readCsv(bytes, QStringLiteral("/somewhere/Les animaux.csv"));
    ListImport::Choice choice;
    choice.frenchColumn = source.frenchColumn;
    choice.englishColumn = source.englishColumn;
    choice.header = source.header;
    return ListImport::plan(source, choice, fileLines);
}

QString kvtml(const QString& identifiers, const QString& entries, const QString& title = QStringLiteral("Les fruits"))
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
               "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n<information><title>%1</title>"
               "</information>\n<identifiers>%2</identifiers>\n<entries>%3</entries>\n</kvtml>\n")
        .arg(title, identifiers, entries);
}

}  // namespace

TEST(CsvReader, SplitsRecordsAsSpreadsheetsWriteThem)
{
    const struct {
        const char* what;
        QString text;
        QChar separator;
        Rows rows;
        QList<int> lines;
    } cases[] = {
        {"tabs, as flash-card exports",
         u"le chat\tcat\nle chien\tdog\n"_qs,
         u'\t',
         {{"le chat", "cat"}, {"le chien", "dog"}},
         {1, 2}},
        {"semicolons beat the commas inside phrases",
         u"chat, le;cat\nchien;dog\nrouge;red, crimson\n"_qs,
         u';',
         {{"chat, le", "cat"}, {"chien", "dog"}, {"rouge", "red, crimson"}},
         {1, 2, 3}},
        {"quoted separators and doubled quotes",
         u"\"chat, le\",\"the \"\"cat\"\"\"\n\"\",x\n"_qs,
         u',',
         {{"chat, le", "the \"cat\""}, {"", "x"}},
         {1, 2}},
        {"line breaks inside quotes keep the line count",
         u"\"un\r\ndeux\",one\r\ntrois,three\r\n"_qs,
         u',',
         {{"un\r\ndeux", "one"}, {"trois", "three"}},
         {1, 3}},
        {"lone CR line ends, blank lines and an empty last field",
         u"a;b\r\r;\rc;\r"_qs,
         u';',
         {{"a", "b"}, {"", ""}, {"c", ""}},
         {1, 3, 4}},
        {"a quote inside a field is text", u"l'a\"b,c\nd,\"e\"f\n"_qs, u',', {{"l'a\"b", "c"}, {"d", "ef"}}, {1, 2}},
        {"no separator at all", u"chat\nchien"_qs, u',', {{"chat"}, {"chien"}}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CsvReader::detectSeparator(c.text), c.separator);
        const auto records = CsvReader::parse(c.text, c.separator);
        EXPECT_EQ(rowsOf(records), c.rows);
        EXPECT_EQ(linesOf(records), c.lines);
    }
}

TEST(ListImport, ReadsEveryEncodingATeacherSaves)
{
    const QString text = QStringLiteral("\u00E9l\u00E8ve;pupil\r\nc\u0153ur;heart\r\n");
    auto utf16 = [&](QStringConverter::Encoding e) {
        QStringEncoder encoder(e, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 LE", utf16(QStringConverter::Utf16LE)},
        {"UTF-16 BE", utf16(QStringConverter::Utf16BE)},
        {"Windows-1252", "\xE9l\xE8ve;pupil\r\nc\x9C"
                         "ur;heart\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListImport::Plan plan = planOf(c.bytes);
        EXPECT_EQ(plan.french, (QStringList{"\u00E9l\u00E8ve", "c\u0153ur"}));
        EXPECT_EQ(plan.english, (QStringList{"pupil", "heart"}));
        EXPECT_TRUE(plan.leftOut.isEmpty());
    }
}

TEST(ListImport, RecognisesHeadersAndGuessesTheFrenchColumn)
{
    const struct {
        const char* text;
        bool header;
        int french;
        int english;
        QStringList columns;
    } cases[] = {
        {"French,English\nchat,cat\n", true, 0, 1, {"French", "English"}},
        {"English,French\ncat,chat\n", true, 1, 0, {"English", "French"}},
        {"term\tdefinition\nchat\tcat\n", true, 0, 1, {"term", "definition"}},
        {"Fran\xC3\xA7"
         "ais;Anglais\nchat;cat\n",
         true,
         0,
         1,
         {"Fran\u00E7ais", "Anglais"}},
        {"notes,anglais,FRANCAIS\nx,cat,chat\n", false, 0, 1, {"Column 1", "Column 2", "Column 3"}},
        // No header: French is the column that looks French.
        {"cat,le chat\ndog,le chien\nschool,\xC3\xA9"
         "cole\n",
         false,
         1,
         0,
         {"Column 1", "Column 2"}},
        {"cat,chat\ndog,chien\n", false, 0, 1, {"Column 1", "Column 2"}},
        {"mot,word\nchat,cat\n", false, 0, 1, {"Column 1", "Column 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ListImport::Source source = ListImport::readCsv(c.text, QStringLiteral("x.csv"));
        EXPECT_EQ(source.header, c.header);
        EXPECT_EQ(source.frenchColumn, c.french);
        EXPECT_EQ(source.englishColumn, c.english);
        EXPECT_EQ(source.columns, c.columns);
    }
}

TEST(ListImport, LeavesOutWhatTheListFileCannotHold)
{
    const QByteArray file = "French,English\n"
                            "le chat,cat\n"                  // 2
                            ",dog\n"                         // 3: empty French
                            "la souris\n"                    // 4: no separator
                            "\n"                             // 5: blank, passed over
                            "\"un\nchien\",a dog\n"          // 6-7: line break
                            "<New List>,x\n"                 // 8: the separator line
                            "  l'arbre  ,  tree \n"          // 9: spaces around are dropped
                            "le caf\xC3\xA9,\xE2\x98\x95\n"  // 10: a character outside Windows-1252
                            "le lapin,   \n";                // 11: blank English
    const ListImport::Plan plan = planOf(file);
    EXPECT_EQ(plan.french, (QStringList{"le chat", "l'arbre"}));
    EXPECT_EQ(plan.english, (QStringList{"cat", "tree"}));
    EXPECT_EQ(leftOut(plan), (QList<std::pair<int, Reason>>{{3, Reason::EmptySide},
                                                            {4, Reason::NoSeparator},
                                                            {6, Reason::LineBreak},
                                                            {8, Reason::Marker},
                                                            {10, Reason::CodePage},
                                                            {11, Reason::EmptySide}}));

    // A list file already holding such characters is written in UTF-8 anyway: the pair comes in.
    const ListImport::Plan intoUtf8 = planOf(file, {"Symboles", "\u2615", "coffee"});
    EXPECT_TRUE(intoUtf8.french.contains("le caf\u00E9"));

    const ListImport::Source source = ListImport::readCsv(file, QStringLiteral("Les animaux.csv"));
    EXPECT_EQ(ListImport::summary(source, plan),
              "2 pairs were imported into the new list \"Les animaux\".\n\nLeft out:\n"
              "- 2 lines with an empty French or English side (lines 3 and 11)\n"
              "- 1 line without a separator between French and English (line 4)\n"
              "- 1 line with a line break inside a word (line 6)\n"
              "- 1 line holding the text \"<New List>\", which separates the lists (line 8)\n"
              "- 1 line with a character the list file's Windows-1252 code page does not have (line 10)");
}

TEST(ListImport, ALongFileStopsAtWhatAListHolds)
{
    QByteArray file;
    for (int row = 1; row <= 2000; ++row)
        file += "le mot " + QByteArray::number(row) + "\tword " + QByteArray::number(row) + "\r\n";
    const ListImport::Plan plan = planOf(file);
    ASSERT_EQ(plan.french.size(), ListImport::MaxPairs);
    EXPECT_EQ(plan.french.last(), "le mot 600");
    EXPECT_EQ(plan.english.last(), "word 600");
    ASSERT_EQ(plan.leftOut.size(), 1400);
    EXPECT_EQ(plan.leftOut.first().place, 601);
    EXPECT_EQ(plan.leftOut.last().place, 2000);
    EXPECT_EQ(plan.leftOut.last().reason, Reason::OverCapacity);
    const QString summary = ListImport::summary(ListImport::readCsv(file, QStringLiteral("long.txt")), plan);
    EXPECT_TRUE(
        summary.endsWith("- 1400 lines beyond the 600 pairs a list may hold (lines 601, 602, 603, 604, 605, 606, "
                         "607, 608 and 1392 more)"))
        << summary.toStdString();
}

TEST(ListImport, PicksANameNoLineOfTheFileHolds)
{
    const QStringList file{"Animaux", "le chat", "cat", "<New List>", "Animaux (2)", "Couleurs"};
    const struct {
        QString wanted;
        QString name;
    } cases[] = {
        {"Fruits", "Fruits"},
        {"Animaux", "Animaux (3)"},
        {"cat", "cat (2)"},  // a word line would be taken for the list's name by the loaders
        {"No Lists", "No Lists (2)"},
        {"<New List>", "<New List> (2)"},
        {QString(600, u'x'), QString(500, u'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListImport::freeName(c.wanted.left(500), file), c.name) << c.wanted.left(20).toStdString();
    EXPECT_EQ(ListImport::freeName(QString(500, u'x'), {QString(500, u'x')}), QString(496, u'x') + " (2)");

    // The teacher's name wins over the file's; a blank one falls back to the file's.
    const ListImport::Source source = ListImport::readCsv("chat,cat\n", QStringLiteral("Animaux.csv"));
    ListImport::Choice choice;
    EXPECT_EQ(ListImport::plan(source, choice, file).name, "Animaux (3)");
    choice.name = QStringLiteral("  Mes  animaux ");
    EXPECT_EQ(ListImport::plan(source, choice, file).name, "Mes animaux");
}

TEST(KvtmlReader, TakesTheLanguagesFromTheIdentifiers)
{
    const QString identifiers =
        QStringLiteral("<identifier id=\"0\"><name>English</name><locale>en</locale></identifier>"
                       "<identifier id=\"1\"><name>Fran\u00E7ais</name><locale>fr_FR</locale></identifier>");
    const QString entries = QStringLiteral(
        "<entry id=\"0\"><translation id=\"0\"><text>apple</text></translation>"
        "<translation id=\"1\"><text>la pomme</text><comment>un fruit</comment></translation></entry>"
        "<entry id=\"1\"><translation id=\"1\"><text>la poire</text></translation></entry>"
        "<entry id=\"2\"><translation id=\"1\"><text>la p&#234;che</text></translation><translation id=\"0\"><text>peach</text></translation></entry>");
    const ListImport::Source source =
        ListImport::readBytes(kvtml(identifiers, entries).toUtf8(), QStringLiteral("fruits.kvtml"));
    ASSERT_TRUE(source.error.isEmpty()) << source.error.toStdString();
    EXPECT_EQ(source.format, ListImport::Format::Kvtml);
    EXPECT_EQ(source.suggestedName, "Les fruits");
    EXPECT_EQ(source.columns, (QStringList{"English (en)", "Fran\u00E7ais (fr_FR)"}));
    EXPECT_EQ(source.frenchColumn, 1);
    EXPECT_EQ(source.englishColumn, 0);
    const ListImport::Plan plan = ListImport::plan(source, {1, 0, false, {}}, {});
    EXPECT_EQ(plan.french, (QStringList{"la pomme", "la p\u00EAche"}));
    EXPECT_EQ(plan.english, (QStringList{"apple", "peach"}));
    EXPECT_EQ(leftOut(plan), (QList<std::pair<int, Reason>>{{2, Reason::EmptySide}}));
    EXPECT_TRUE(ListImport::summary(source, plan).endsWith("(entry 2)"));
}

TEST(KvtmlReader, AOneLanguageFileOffersItsCommentsAsMeanings)
{
    const QString entries =
        QStringLiteral("<entry id=\"0\"><translation id=\"0\"><text>chat</text><comment>Animal domestique</comment>"
                       "</translation></entry>");
    const ListImport::Source source = ListImport::readBytes(
        kvtml(QStringLiteral("<identifier id=\"0\"><locale>fr</locale></identifier>"), entries, QString()).toUtf8(),
        QStringLiteral("/x/animaux.kvtml"));
    EXPECT_EQ(source.columns, (QStringList{"French (fr)", "Comment"}));
    EXPECT_EQ(source.suggestedName, "animaux");
    const ListImport::Plan plan = ListImport::plan(source, {source.frenchColumn, source.englishColumn, false, {}}, {});
    EXPECT_EQ(plan.french, QStringList{"chat"});
    EXPECT_EQ(plan.english, QStringList{"Animal domestique"});
}

TEST(KvtmlReader, RefusesWhatIsNotAKvtml2File)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", kvtml({}, {}).toUtf8().left(150)},
        {"another XML", "<?xml version=\"1.0\"?><html><body/></html>"},
        {"the first version", "<?xml version=\"1.0\"?><kvtml encoding=\"UTF-8\"><e><o>chat</o><t>cat</t></e></kvtml>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListImport::Source source = ListImport::readBytes(c.bytes, QStringLiteral("f.kvtml"));
        EXPECT_FALSE(source.error.isEmpty());
        EXPECT_TRUE(source.rows.isEmpty());
    }

    // An entity naming another file is never read.
    const ListImport::Source outside = ListImport::readBytes(
        "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><kvtml version=\"2.0\">"
        "<entries><entry><translation id=\"0\"><text>&x;</text></translation></entry></entries></kvtml>",
        QStringLiteral("f.kvtml"));
    for (const QStringList& row : outside.rows)
        for (const QString& cell : row)
            EXPECT_FALSE(cell.contains("root")) << cell.toStdString();
}

// The French vocabulary files of the system's KDE education data, which no one here wrote.
TEST(KvtmlReader, ReadsTheInstalledFrenchFiles)
{
    const QDir folder(QStringLiteral("/usr/share/apps/kvtml/fr"));
    const QStringList files = folder.entryList({QStringLiteral("*.kvtml")}, QDir::Files);
    if (files.isEmpty())
        GTEST_SKIP() << "the kdeedu-kvtml-data package is not installed";
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const KvtmlReader::Document document = KvtmlReader::read(bytes);
        ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
        const ListImport::Source source = ListImport::readBytes(bytes, folder.filePath(name));
        ASSERT_EQ(source.frenchColumn, 0);
        const ListImport::Plan plan =
            ListImport::plan(source, {source.frenchColumn, source.englishColumn, false, {}}, {});
        EXPECT_EQ(plan.french.size() + plan.leftOut.size(), document.entries.size());
        EXPECT_GT(plan.french.size(), 20);
        EXPECT_FALSE(source.suggestedName.isEmpty());
    }
    if (files.contains(QStringLiteral("animals.kvtml"))) {
        const ListImport::Source source = ListImport::readFile(folder.filePath(QStringLiteral("animals.kvtml")));
        const ListImport::Plan plan = ListImport::plan(source, {0, 1, false, {}}, {});
        EXPECT_EQ(source.suggestedName, "Animaux");
        EXPECT_EQ(plan.french.first(), "chat");
        EXPECT_EQ(plan.english.first(), "Animal domestique");
    }
}
