/*
 * Tests CsvReader's separator detection and record splitting, KvtmlReader, and ListImport from raw
 * bytes to the report shown to the teacher. readCsv, readBytes and readFile yield a Source: its
 * columns, guessed French and English columns, header flag, separator, rows, lessons and any
 * error. plan or plans then take that Source, a Choice and the lines the list file already holds,
 * and return Plans with name, pairs, lines left out with reasons, and a count of replaced spaces.
 * summary turns the Source and Plans into the message. The helpers reduce records and plans to
 * lists that one EXPECT_EQ can compare. Some tests need the fixtures in the source tree; one needs
 * the system's KDE vocabulary data and skips without it.
 */
#include "data/csv_reader.h"
#include "data/kvtml_reader.h"
#include "data/list_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using ListImport::Reason;

namespace {

using Rows = QList<QStringList>;

// Keeps only each record's fields, so the rows of a case compare as one nested list.
Rows rowsOf(const QList<CsvReader::Record>& records)
{
    Rows rows;
    for (const auto& r : records)
        rows.append(r.fields);
    return rows;
}

// Each record's line is the line it starts on, so a record that spans lines advances the next
// one's number by more than one.
QList<int> linesOf(const QList<CsvReader::Record>& records)
{
    QList<int> lines;
    for (const auto& r : records)
        lines.append(r.line);
    return lines;
}

// place is a line number for CSV and an entry number for KVTML, as the "(entry 2)" ending of a
// KVTML summary shows.
QList<std::pair<int, Reason>> leftOut(const ListImport::Plan& plan)
{
    QList<std::pair<int, Reason>> out;
    for (const auto& l : plan.leftOut)
        out.append({l.place, l.reason});
    return out;
}

// The file name's base, "Les animaux", is what summary names the new list when the choice gives no
// name. The guessed columns and header are taken as they are.
ListImport::Plan planOf(const QByteArray& bytes, const QStringList& fileLines = {})
{
    const ListImport::Source source = ListImport::readCsv(bytes, QStringLiteral("/somewhere/Les animaux.csv"));
    ListImport::Choice choice;
    choice.frenchColumn = source.frenchColumn;
    choice.englishColumn = source.englishColumn;
    choice.header = source.header;
    return ListImport::plan(source, choice, fileLines);
}

QString fixturePath(const char* name)
{
    return QStringLiteral(PARLEVO_SOURCE_DIR "/tests/data/fixtures/") + QString::fromLatin1(name);
}

ListImport::Choice guessed(const ListImport::Source& source)
{
    // Brace order is French column, English column, header, name, perLesson: no name and one list
    // for the whole file.
    return {source.frenchColumn, source.englishColumn, source.header, {}, false};
}

QString kvtml(const QString& identifiers, const QString& entries, const QString& title = QStringLiteral("Les fruits"))
{
    // The arguments fill %1 title, %2 identifiers, %3 entries. An empty title leaves the title
    // element empty, and the name then comes from the file name.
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
        QString separator;
        Rows rows;
        QList<int> lines;
    } cases[] = {
        {"tabs, as flash-card exports",
         u"le chat\tcat\nle chien\tdog\n"_qs,
         u"\t"_qs,
         {{"le chat", "cat"}, {"le chien", "dog"}},
         {1, 2}},
        {"semicolons beat the commas inside phrases",
         u"chat, le;cat\nchien;dog\nrouge;red, crimson\n"_qs,
         u";"_qs,
         {{"chat, le", "cat"}, {"chien", "dog"}, {"rouge", "red, crimson"}},
         {1, 2, 3}},
        {"quoted separators and doubled quotes",
         u"\"chat, le\",\"the \"\"cat\"\"\"\n\"\",x\n"_qs,
         u","_qs,
         {{"chat, le", "the \"cat\""}, {"", "x"}},
         {1, 2}},
        {"line breaks inside quotes keep the line count",
         u"\"un\r\ndeux\",one\r\ntrois,three\r\n"_qs,
         u","_qs,
         {{"un\r\ndeux", "one"}, {"trois", "three"}},
         {1, 3}},
        {"lone CR line ends, blank lines and an empty last field",
         u"a;b\r\r;\rc;\r"_qs,
         u";"_qs,
         {{"a", "b"}, {"", ""}, {"c", ""}},
         {1, 3, 4}},
        {"a quote inside a field is text", u"l'a\"b,c\nd,\"e\"f\n"_qs, u","_qs, {{"l'a\"b", "c"}, {"d", "ef"}}, {1, 2}},
        {"no separator at all", u"chat\nchien"_qs, u"\t"_qs, {{"chat"}, {"chien"}}, {1, 2}},
        {"a dash between spaces outvotes a comma in one meaning",
         u"les frites - chips, French fries\nle pain - bread\nle grand-p\u00E8re - grandfather\n"_qs,
         u" - "_qs,
         {{"les frites", "chips, French fries"}, {"le pain", "bread"}, {"le grand-p\u00E8re", "grandfather"}},
         {1, 2, 3}},
        {"bars, a colon inside a word",
         u"l'heure|the time: noon\nle jour|day\n"_qs,
         u"|"_qs,
         {{"l'heure", "the time: noon"}, {"le jour", "day"}},
         {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CsvReader::detectSeparator(c.text, ListImport::separators()).separator, c.separator);
        const auto records = CsvReader::parse(c.text, c.separator);
        EXPECT_EQ(rowsOf(records), c.rows);
        EXPECT_EQ(linesOf(records), c.lines);
    }
}

TEST(ListImport, ReadsEveryEncodingATeacherSaves)
{
    const QString text = QStringLiteral("\u00E9l\u00E8ve;pupil\r\nc\u0153ur;heart\r\n");
    // WriteBom puts the byte-order mark first, from which the reader can tell little-endian from
    // big-endian.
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
    // A header row is recognised in English or French, without regard to accents or case
    // ("FRANCAIS"), and "term"/"definition" counts too. Without a header the columns are named
    // "Column N", and French is guessed from the content.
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
        // Two columns named, a third of notes: the notes are offered, never guessed.
        {"notes,anglais,FRANCAIS\nx,cat,chat\n", true, 2, 1, {"notes", "anglais", "FRANCAIS"}},
        {"Fran\xC3\xA7"
         "ais;Anglais;Remarques\nchat;cat;\nchien;dog;un animal\n",
         true,
         0,
         1,
         {"Fran\u00E7ais", "Anglais", "Remarques"}},
        {"Remarques;Word;Meaning\nle verbe;aller;to go\nla page;\xC3\xA9t\xC3\xA9;summer\n",
         true,
         1,
         2,
         {"Remarques", "Word", "Meaning"}},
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
    // Lines are grouped by reason, each group with its count and its numbers, the last number
    // joined by "and".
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
    // 2000 tab-separated lines, each numbered in its words, so the last kept pair shows where the
    // cut fell.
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
    // Only the first eight line numbers are listed; the rest are counted: 1400 − 8 = 1392 more.
    EXPECT_TRUE(
        summary.endsWith("- 1400 lines beyond the 600 pairs a list may hold (lines 601, 602, 603, 604, 605, 606, "
                         "607, 608 and 1392 more)"))
        << summary.toStdString();
}

TEST(ListImport, PicksANameNoLineOfTheFileHolds)
{
    // freeName adds " (n)" with the smallest n from 2 up that no line holds: "Animaux" and
    // "Animaux (2)" are taken, so the result is "(3)". A wanted name equal to any line, a word or
    // a meaning included, is suffixed too.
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
    // A 500-character name that is taken is cut to 496 characters, so that " (2)" keeps it at 500.
    EXPECT_EQ(ListImport::freeName(QString(500, u'x'), {QString(500, u'x')}), QString(496, u'x') + " (2)");

    // The teacher's name wins over the file's; a blank one falls back to the file's.
    const ListImport::Source source = ListImport::readCsv("chat,cat\n", QStringLiteral("Animaux.csv"));
    ListImport::Choice choice;
    // With a default Choice the name is the file's base, "Animaux", which is taken twice already.
    // The teacher's name below is trimmed, and its inner run of spaces becomes one space.
    EXPECT_EQ(ListImport::plan(source, choice, file).name, "Animaux (3)");
    choice.name = QStringLiteral("  Mes  animaux ");
    EXPECT_EQ(ListImport::plan(source, choice, file).name, "Mes animaux");
}

TEST(KvtmlReader, TakesTheLanguagesFromTheIdentifiers)
{
    // Each identifier gives a column labelled "name (locale)". A translation's comment is not a
    // meaning when two languages are present.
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
    // Entry id 1 has no English text and is reported as place 2, so entries are numbered from 1.
    // The character reference in "p&#234;che" comes through decoded.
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
    // A single identifier with locale "fr" and no name gives "French (fr)". Its comments are
    // offered as a second column, and the empty title makes the file's base name the suggestion.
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
    // A document cut off at 150 bytes, another root element, and a kvtml element without version
    // 2.0: each must give an error and no rows.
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
    // Whether this document is refused or read, no cell may hold text from the file that the
    // entity names.
    for (const QStringList& row : outside.rows)
        for (const QString& cell : row)
            EXPECT_FALSE(cell.contains("root")) << cell.toStdString();
}

// The French vocabulary files of the system's KDE education data, which no one here wrote.
TEST(KvtmlReader, ReadsTheInstalledFrenchFiles)
{
    const QDir folder(QStringLiteral("/usr/share/apps/kvtml/fr"));
    const QStringList files = folder.entryList({QStringLiteral("*.kvtml")}, QDir::Files);
    // The test depends on that system folder and is skipped when it holds no files.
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
        // Every entry that KvtmlReader finds ends either as a pair or as a place left out, so the
        // counts must add up.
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

// Files as the tools teachers use write them (fixtures/): their header lines, separators, quoting and
// encodings. The list file is in Windows-1252.
TEST(ListImport, ReadsTheFilesOfTheToolsTeachersUse)
{
    const struct {
        const char* file;
        QString separator;
        QStringList columns;
        QList<std::pair<QString, QString>> pairs;
        QList<std::pair<int, Reason>> leftOut;
    } cases[] = {
        {"flashcards_tab.txt",
         u"\t"_qs,
         {"Column 1", "Column 2"},
         {{"le pain", "bread"}, {"le fromage", "cheese"}, {"la pomme", "apple"}, {"la poire", "pear"}},
         {}},
        {"notes_plain_text.txt",
         u"\t"_qs,
         {"Column 1", "Column 2", "Tags"},
         {{"le pain", "bread"},
          {"le fromage", "cheese"},
          {"avoir faim", "to be hungry"},
          {"pain & beurre", "bread and butter"},
          {"le chat / la chatte", "cat"},
          {"l'\u00E9cole", "school"}},
         {}},
        {"notes_columns.txt",
         u";"_qs,
         {"GUID", "Note type", "Deck", "Fran\u00E7ais", "Anglais", "Tags"},
         {{"le g\u00E2teau", "cake"}, {"la glace", "ice cream"}, {"x < y & z", "less"}},
         {}},
        {"office_semicolon.csv",
         u";"_qs,
         {"Fran\u00E7ais", "Anglais", "Remarques"},
         {{"la cr\u00E8me", "cream"},
          {"le pain; la baguette", "bread"},
          {"le c\u0153ur", "heart"},
          {"\u00E0 bient\u00F4t", "see you soon"}},
         {}},
        {"office_utf8.csv",
         u";"_qs,
         {"Fran\u00E7ais", "Anglais", "Remarques"},
         {{"Quel temps fait-il\u00A0?", "What is the weather like?"},
          {"Au secours\u00A0!", "Help!"},
          {"\u00AB\u00A0bonjour\u00A0\u00BB", "hello"},
          {"12\u00A0000", "twelve thousand"}},
         {{6, Reason::CodePage}}},
        {"online_sheet.csv",
         u","_qs,
         {"French", "English", "Page"},
         {{"la maison", "house"},
          {"la chambre, la pi\u00E8ce", "room"},
          {"le \u00AB salon \u00BB", "living room, lounge"},
          {"il a dit \"oui\"", "he said yes"}},
         {}},
        {"spreadsheet_unicode.txt",
         u"\t"_qs,
         {"Fran\u00E7ais", "Anglais"},
         {{"le ch\u00E2teau", "castle"}, {"le \"vrai\" ami", "true friend"}, {"l\u2019\u00EEle", "island"}},
         {}},
        {"flashcards_dash.txt", u" - "_qs, {"Column 1", "Column 2"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ListImport::Source source = ListImport::readFile(fixturePath(c.file));
        ASSERT_TRUE(source.error.isEmpty()) << source.error.toStdString();
        EXPECT_EQ(source.separator, c.separator);
        EXPECT_EQ(source.columns, c.columns);
        const ListImport::Plan plan = ListImport::plan(source, guessed(source), {"Animaux", "chat", "cat"});
        // The plan is still made for every case; only the pair comparison is skipped.
        if (c.pairs.isEmpty())
            continue;
        QList<std::pair<QString, QString>> pairs;
        for (qsizetype k = 0; k < plan.french.size(); ++k)
            pairs.append({plan.french.at(k), plan.english.at(k)});
        EXPECT_EQ(pairs, c.pairs);
        EXPECT_EQ(leftOut(plan), c.leftOut);
    }
}

TEST(ListImport, HtmlBecomesThePlainTextAStudentTypes)
{
    // Tags are dropped, entities are decoded, and a line break, paragraph or div boundary inside a
    // field becomes " / ". A break at the very end gives nothing.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<b>le</b> pain", "le pain"},
        {"le fromage<br>", "le fromage"},
        {"un chat<br />a cat", "un chat / a cat"},
        {"<div>le chat</div><div>la chatte</div>", "le chat / la chatte"},
        {"<span style=\"font-weight: 600; color: #333\">avoir&nbsp;faim</span>", "avoir faim"},
        {"pain &amp; beurre &lt;3", "pain & beurre <3"},
        {"<i><b>tr&egrave;s</b> <u>bien</u></i>&#160;!", "tr\u00E8s bien !"},
        {"<p>un</p>\n<p>deux</p>", "un / deux"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListImport::plainFromHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;

    // Without the app's header, markup is read only where it is plain: a closing tag, a line break or
    // an entity. A lone "<b>" or "&" is the word's own, as an exported list of ours may hold.
    const ListImport::Plan plan = planOf("<b>le</b> chat,cat\n"
                                         "le lapin<br>,rabbit\n"
                                         "\"a <b> & b\",a and b\n"
                                         "1 < 2,less\n");
    // The first two fields hold a closing tag and a line break and are read as markup. The last
    // two hold neither and keep their "<" and "&".
    EXPECT_EQ(plan.french, (QStringList{"le chat", "le lapin", "a <b> & b", "1 < 2"}));
}

TEST(ListImport, TheSeparatorIsTheOneEveryLineHoldsAndTheTeacherMayChangeIt)
{
    // Eighteen lines with " - " between word and meaning, one meaning holding a comma.
    const ListImport::Source source = ListImport::readFile(fixturePath("flashcards_dash.txt"));
    ListImport::Plan plan = ListImport::plan(source, guessed(source), {});
    EXPECT_EQ(plan.french.size(), 18);
    EXPECT_TRUE(plan.leftOut.isEmpty());
    EXPECT_TRUE(plan.french.contains("les frites"));
    EXPECT_TRUE(plan.english.contains("chips, French fries"));

    // Split at commas the file makes one pair of "les frites - chips"; the others have no separator.
    const ListImport::Source commas = ListImport::withSeparator(source, u","_qs);
    EXPECT_EQ(commas.separator, ",");
    plan = ListImport::plan(commas, guessed(commas), {});
    EXPECT_EQ(plan.french, QStringList{"les frites - chips"});
    EXPECT_EQ(plan.leftOut.size(), 17);

    // A line that splits into more fields than the others is left out, never cut at the stray one.
    const ListImport::Plan extra = planOf("le pain - bread\nle beurre - butter\nBonjour - Au revoir - hello\n");
    EXPECT_EQ(extra.french, (QStringList{"le pain", "le beurre"}));
    EXPECT_EQ(leftOut(extra), (QList<std::pair<int, Reason>>{{3, Reason::ExtraFields}}));
    // Empty fields at the end of a line are no extra words.
    EXPECT_TRUE(planOf("chat;cat\nchien;dog;;\n").leftOut.isEmpty());
}

TEST(ListImport, NarrowSpacesAreNoBreakSpacesInAWindows1252ListFile)
{
    // The first line holds U+202F and the second U+2007, encoded in UTF-8.
    const QByteArray file = "Quel temps fait-il\xE2\x80\xAF?;What is the weather?\n12\xE2\x80\x87"
                            "000;twelve thousand\n";
    // Into a Windows-1252 list file both become U+00A0, and nearSpaces counts the pairs changed:
    // one for each line here.
    const ListImport::Plan intoCodePage = planOf(file, {"Animaux", "chat", "cat"});
    EXPECT_EQ(intoCodePage.french, (QStringList{"Quel temps fait-il\u00A0?", "12\u00A0000"}));
    EXPECT_EQ(intoCodePage.nearSpaces, 2);
    const ListImport::Source source = ListImport::readCsv(file, u"temps.csv"_qs);
    EXPECT_TRUE(ListImport::summary(source, intoCodePage)
                    .contains("In 2 pairs, narrow spaces became no-break spaces, which the list file's Windows-1252 "
                              "code page has."));

    // A UTF-8 list file keeps them as they were typed.
    const ListImport::Plan intoUtf8 = planOf(file, {"Symboles", "\u2615", "coffee"});
    EXPECT_EQ(intoUtf8.french, (QStringList{"Quel temps fait-il\u202F?", "12\u2007000"}));
    EXPECT_EQ(intoUtf8.nearSpaces, 0);
}

TEST(KvtmlReader, LessonsBecomeAListEachWhenTheTeacherAsks)
{
    // The fixture holds two lessons and five entries. Without perLesson, one plan holds them all,
    // named after the file's title.
    const ListImport::Source source = ListImport::readFile(fixturePath("lessons.kvtml"));
    ASSERT_TRUE(source.error.isEmpty()) << source.error.toStdString();
    ASSERT_EQ(source.lessons.size(), 2);
    ListImport::Choice choice = guessed(source);

    const QList<ListImport::Plan> one = ListImport::plans(source, choice, {});
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().name, "La maison");
    EXPECT_EQ(one.first().french.size(), 5);

    // One list a lesson (a lesson inside another is a list of its own); the entries of no lesson make
    // a list under the file's name. Names are free of every line of the file.
    choice.perLesson = true;
    // The plans come lesson by lesson, with the entries outside any lesson last. "Les meubles" is
    // already a line of the list file and becomes "(2)". The pair counts 2 + 2 + 1 give the five
    // entries of the single list.
    const QList<ListImport::Plan> each = ListImport::plans(source, choice, {"Les meubles", "la table", "table"});
    ASSERT_EQ(each.size(), 3);
    EXPECT_EQ(each.at(0).name, "Les pi\u00E8ces");
    EXPECT_EQ(each.at(0).french, (QStringList{"la cuisine", "le salon"}));
    EXPECT_EQ(each.at(1).name, "Les meubles (2)");
    EXPECT_EQ(each.at(1).english, (QStringList{"table", "chair"}));
    EXPECT_EQ(each.at(2).name, "La maison");
    EXPECT_EQ(each.at(2).french, QStringList{"le jardin"});
    EXPECT_EQ(ListImport::summary(source, each),
              "3 lists were imported, one for each lesson:\n- \"Les pi\u00E8ces\": 2 pairs\n"
              "- \"Les meubles (2)\": 2 pairs (\"Les meubles\" was in the list file already)\n"
              "- \"La maison\": 1 pair");
}

// A text holding tens of thousands of nested elements once overflowed the stack.
TEST(KvtmlReader, DeeplyNestedMarkupIsRefusedWithoutCrashing)
{
    // Runs twice: 60,000 nested elements inside a word's text, and 60,000 nested elements inside
    // lessons. Both must be refused with the 32-level message and no rows.
    for (const char* element : {"b", "container"}) {
        SCOPED_TRACE(element);
        const int depth = 60'000;
        QByteArray open, close;
        for (int k = 0; k < depth; ++k) {
            open += QByteArray("<") + element + ">";
            close += QByteArray("</") + element + ">";
        }
        const QByteArray inside = open + "x" + close;
        const QByteArray bytes =
            QByteArray(element) == "b"
                ? "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation "
                  "id=\"0\"><text>" +
                      inside + "</text></translation></entry></entries></kvtml>"
                : "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><lessons>" + inside + "</lessons></kvtml>";
        const ListImport::Source source = ListImport::readBytes(bytes, u"deep.kvtml"_qs);
        EXPECT_TRUE(source.error.contains("nested more than 32 deep")) << source.error.toStdString();
        EXPECT_TRUE(source.rows.isEmpty());
    }
    // A little markup inside a word is read as its text.
    const ListImport::Source shallow = ListImport::readBytes(
        "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>le <b>chat</b>"
        "</text></translation><translation id=\"1\"><text>cat</text></translation></entry></entries></kvtml>",
        u"f.kvtml"_qs);
    // A single level of markup inside a text is flattened: "le <b>chat</b>" becomes "le chat".
    ASSERT_EQ(shallow.rows.size(), 1);
    EXPECT_EQ(shallow.rows.first().first(), "le chat");
}

TEST(ListImport, ReadsOnlyOrdinaryFilesOfASaneSize)
{
    // The test can only finish if readFile refuses these paths without reading them to the end:
    // the FIFO has no writer, and /dev/zero never ends. mkfifo ties the test to POSIX.
    QTemporaryDir folder;
    const QString pipe = folder.filePath(u"pipe.csv"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zeros = folder.filePath(u"zeros.csv"_qs);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, zeros));
    const QString huge = folder.filePath(u"huge.csv"_qs);
    {
        QFile f(huge);  // sparse: no disk is used
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A 3 GiB length, which the size message shows as 3 × 1024 = 3072.0 MB.
        ASSERT_TRUE(f.resize(qint64(3) * 1024 * 1024 * 1024));
    }
    const struct {
        QString path;
        const char* says;
    } refused[] = {
        {pipe, "(it is not an ordinary file)"},
        {zeros, "(it is not an ordinary file)"},
        {folder.path(), "(it is a folder)"},
        {huge, "The file is 3072.0 MB, far larger than any word list; files of up to 16.0 MB can be imported."},
    };
    for (const auto& c : refused) {
        const ListImport::Source source = ListImport::readFile(c.path);
        EXPECT_TRUE(source.error.contains(c.says)) << source.error.toStdString();
        EXPECT_TRUE(source.rows.isEmpty());
    }

    // A long file is read as far as the list and many lines left out need, and the teacher is told.
    const QString longFile = folder.filePath(u"long.csv"_qs);
    {
        QFile f(longFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray line = "le mot;the word\r\n";
        // 100,000 lines, far more than MaxLinesRead. Reading stops there, and unreadFrom is the
        // number of the first line not read.
        for (int k = 0; k < 100'000; ++k)
            f.write(line);
    }
    const ListImport::Source source = ListImport::readFile(longFile);
    EXPECT_EQ(source.rows.size(), ListImport::MaxLinesRead);
    EXPECT_EQ(source.unreadFrom, ListImport::MaxLinesRead + 1);
    const ListImport::Plan plan = ListImport::plan(source, guessed(source), {});
    EXPECT_EQ(plan.french.size(), ListImport::MaxPairs);
    EXPECT_TRUE(ListImport::summary(source, plan)
                    .contains("Only the first 6000 lines of the file were read: a list holds at most 600 pairs."));
}

TEST(ListImport, NamesWhatIsNotTextInsteadOfImportingIt)
{
    // The fixed seed makes the noise identical on every run.
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& b : noise)
        b = static_cast<char>(random.bounded(256));
    // Unlike the earlier helper, this encoder writes no byte-order mark; the case "UTF-16 with its
    // mark" prepends one by hand.
    auto utf16 = [](QStringConverter::Encoding e) {
        return QByteArray(QStringEncoder(e).encode(u"le chat\tcat\r\nle chien\tdog\r\n"_qs));
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;  // empty: the file is text
    } cases[] = {
        {"random bytes", noise, "It holds binary data"},
        {"a program",
         "\x7F"
         "ELF\x02\x01\x01" +
             QByteArray(200, '\0') + noise,
         "It is a program"},
        {"a picture", "\x89PNG\r\n\x1A\n" + QByteArray(8, '\0') + "IHDR", "It is a picture"},
        {"a workbook", "PK\x03\x04\x14\x00\x06\x00", "compressed archive"},
        {"UTF-16 without its mark", utf16(QStringConverter::Utf16LE), "It is Unicode text (UTF-16)"},
        {"big-endian UTF-16 without its mark", utf16(QStringConverter::Utf16BE), "UTF-16, big-endian"},
        {"damaged UTF-8", "caf\xC3\xA9;coffee\n\xC3\xA9t\xC3\xA9;summer\nno\xEBl;Christmas\n",
         "UTF-8 text with damaged characters (the first on line 3)"},
        {"Windows-1252", "caf\xE9;coffee\n\xE9t\xE9;summer\n", ""},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16(QStringConverter::Utf16LE), ""},
        {"a DOS file ending in Ctrl-Z", "chat;cat\r\nchien;dog\r\n\x1A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListImport::Source source = ListImport::readBytes(c.bytes, u"list.csv"_qs);
        // An empty says means the bytes must be read as text and give rows; otherwise the error
        // must name the kind found and give no rows.
        if (*c.says == '\0') {
            EXPECT_TRUE(source.error.isEmpty()) << source.error.toStdString();
            EXPECT_FALSE(source.rows.isEmpty());
        } else {
            EXPECT_TRUE(source.error.contains(QString::fromUtf8(c.says))) << source.error.toStdString();
            EXPECT_TRUE(source.rows.isEmpty());
        }
    }
}
