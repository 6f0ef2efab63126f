#include "teacher/list_file_edits.h"

#include "data/word_list_file.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList fixture(const char* name)
{
    const auto lines = TextFile::readLines(QStringLiteral(PARLEVO_SOURCE_DIR "/tests/teacher/fixtures/") + name);
    EXPECT_TRUE(lines.has_value()) << name;
    return lines.value_or(QStringList{});
}

QByteArray bytes(const QStringList& lines) { return TextFile::encodeLines(lines); }

// The blocks of three_lists.dat, as the program writes them back.
const QByteArray Animaux = "Animaux\r\nle chat\r\ncat\r\nle chien\r\ndog\r\n";
const QByteArray Couleurs = "Couleurs\r\nrouge\r\nred\r\n vert \r\n green\r\n";
const QByteArray Nombres = "Nombres\r\nun\r\none\r\nd\xe9j\xe0\r\nalready\r\n";
const QByteArray Sep = "<New List>\r\n";

} // namespace

TEST(ListFileEdits, CreateAppendsTheNewList)
{
    const struct {
        const char* file;
        QByteArray expected;
    } cases[] = {
        {"no_lists.dat", "\xc9" "cole\r\nla craie\r\nchalk\r\nun stylo \r\na pen\r\n"},
        {"three_lists.dat", Animaux + Sep + Couleurs + Sep + Nombres + Sep + "\xc9" "cole\r\nla craie\r\nchalk\r\nun stylo \r\na pen\r\n"},
    };
    for (const auto& c : cases) {
        const QStringList lines = fixture(c.file);
        const QStringList list{"École", "la craie", "chalk", "un stylo ", "a pen"};
        EXPECT_EQ(bytes(ListFileEdits::appendNewList(lines, list)), c.expected) << c.file;
    }
    // A list with no pairs adds only the separator and its name; an empty or missing file takes the
    // list alone.
    EXPECT_EQ(bytes(ListFileEdits::appendNewList(fixture("three_lists.dat"), {"Vide"})),
              Animaux + Sep + Couleurs + Sep + Nombres + Sep + "Vide\r\n");
    EXPECT_EQ(bytes(ListFileEdits::appendNewList({}, {"Vide"})), QByteArray("Vide\r\n"));
    // An empty first line names a list of its own and stays, with its pairs; a file of nothing but
    // blank lines holds no list and is replaced.
    EXPECT_EQ(bytes(ListFileEdits::appendNewList({"", "le chat", "cat"}, {"Vide"})),
              QByteArray("\r\nle chat\r\ncat\r\n<New List>\r\nVide\r\n"));
    EXPECT_EQ(bytes(ListFileEdits::appendNewList({"", ""}, {"Vide"})), QByteArray("Vide\r\n"));
}

TEST(ListFileEdits, EditedListMovesToTheEnd)
{
    const QStringList lines = fixture("three_lists.dat");
    const struct {
        QString opened, name;
        QStringList french, english;
        QByteArray expected;
    } cases[] = {
        // Saved unchanged: the first list goes to the end, the second list's name becomes line 1.
        {"Animaux", "Animaux", {"le chat", "le chien"}, {"cat", "dog"}, Couleurs + Sep + Nombres + Sep + Animaux},
        {"Couleurs", "Couleurs", {"rouge", " vert "}, {"red", " green"}, Animaux + Sep + Nombres + Sep + Couleurs},
        // The last list saved unchanged gives the same file, now ending with a line break.
        {"Nombres", "Nombres", {"un", "déjà"}, {"one", "already"}, Animaux + Sep + Couleurs + Sep + Nombres},
        // Renamed, with a word removed and an empty pair added.
        {"Couleurs", "Les couleurs", {"rouge", ""}, {"red", ""}, Animaux + Sep + Nombres + Sep + "Les couleurs\r\nrouge\r\nred\r\n\r\n\r\n"},
        // Every word deleted: separator and name only.
        {"Animaux", "Animaux", {}, {}, Couleurs + Sep + Nombres + Sep + "Animaux\r\n"},
    };
    for (const auto& c : cases) {
        const auto result = ListFileEdits::saveEditedList(lines, c.opened, c.name, c.french, c.english);
        EXPECT_TRUE(result.found) << c.opened.toStdString();
        EXPECT_EQ(bytes(result.lines), c.expected) << c.opened.toStdString();
    }
}

TEST(ListFileEdits, EditedListNoLongerInTheFileIsAppended)
{
    const auto result = ListFileEdits::saveEditedList(fixture("three_lists.dat"), "Gone", "Gone", {"a"}, {"b"});
    EXPECT_FALSE(result.found);
    EXPECT_EQ(bytes(result.lines), Animaux + Sep + Couleurs + Sep + Nombres + Sep + "Gone\r\na\r\nb\r\n");
}

TEST(ListFileEdits, DeleteCutsOneBlock)
{
    const struct {
        const char* file;
        QString name;
        QByteArray expected;
    } cases[] = {
        {"three_lists.dat", "Animaux", Couleurs + Sep + Nombres},
        {"three_lists.dat", "Couleurs", Animaux + Sep + Nombres},
        {"three_lists.dat", "Nombres", Animaux + Sep + Couleurs},
        {"no_lists.dat", "No Lists", "No Lists\r\n"},
    };
    for (const auto& c : cases) {
        const auto result = ListFileEdits::deleteList(fixture(c.file), c.name);
        EXPECT_TRUE(result.found) << c.name.toStdString();
        EXPECT_EQ(bytes(result.lines), c.expected) << c.name.toStdString();
    }

    // Deleting every list one after another ends with "No Lists".
    QStringList lines = fixture("three_lists.dat");
    for (const QString name : {"Couleurs", "Nombres", "Animaux"})
        lines = ListFileEdits::deleteList(lines, name).lines;
    EXPECT_EQ(bytes(lines), QByteArray("No Lists\r\n"));

    const auto gone = ListFileEdits::deleteList(fixture("three_lists.dat"), "Gone");
    EXPECT_FALSE(gone.found);
    EXPECT_EQ(bytes(gone.lines), Animaux + Sep + Couleurs + Sep + Nombres);
}

TEST(ListFileEdits, DuplicateNamesCutTheBlockAsked)
{
    QStringList lines = fixture("three_lists.dat");
    lines << "<New List>" << "Animaux" << "le lion" << "lion";
    // The second "Animaux" is the name at line 18 of the file.
    ASSERT_EQ(lines.indexOf("Animaux", 1), 18);
    EXPECT_EQ(bytes(ListFileEdits::deleteList(lines, "Animaux", 18).lines), Animaux + Sep + Couleurs + Sep + Nombres);
    EXPECT_EQ(bytes(ListFileEdits::deleteList(lines, "Animaux").lines),
              Couleurs + Sep + Nombres + Sep + "Animaux\r\nle lion\r\nlion\r\n");
}

TEST(ListFileEdits, NameEqualToAnEarlierWordLineFindsItsOwnBlock)
{
    const QStringList lines = fixture("name_is_word.dat");
    EXPECT_EQ(ListFileEdits::findNameLine(lines, "chat"), 4);

    const auto deleted = ListFileEdits::deleteList(lines, "chat");
    EXPECT_EQ(bytes(deleted.lines), QByteArray("Animaux\r\nchat\r\ncat\r\n"));

    const auto saved = ListFileEdits::saveEditedList(lines, "chat", "chat", {"le chaton"}, {"kitten"});
    EXPECT_EQ(bytes(saved.lines), QByteArray("Animaux\r\nchat\r\ncat\r\n<New List>\r\nchat\r\nle chaton\r\nkitten\r\n"));
}

TEST(ListFileEdits, RewriteFileReadsChangesAndWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("thelists.dat");

    // A missing file reads as no lines.
    ASSERT_TRUE(ListFileEdits::rewriteFile(dir.path(), path, [](const QStringList& lines) {
        EXPECT_TRUE(lines.isEmpty());
        return std::optional(ListFileEdits::appendNewList(lines, {"Vide"}));
    }, nullptr));
    EXPECT_EQ(TextFile::readLines(path), QStringList{"Vide"});

    // No new lines: nothing is written.
    ASSERT_TRUE(ListFileEdits::rewriteFile(dir.path(), path, [](const QStringList&) { return std::optional<QStringList>(); }, nullptr));
    EXPECT_EQ(TextFile::readLines(path), QStringList{"Vide"});

    // A file that is there but cannot be read is never replaced.
    QFile::setPermissions(path, QFile::WriteOwner);
    QString error;
    bool called = false;
    const bool ok = ListFileEdits::rewriteFile(dir.path(), path, [&](const QStringList&) {
        called = true;
        return std::optional(QStringList{"lost"});
    }, &error);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (called)
        GTEST_SKIP() << "running as a user who can read anything";
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TextFile::readLines(path), QStringList{"Vide"});
}

namespace {

QStringList bigList(const QString& name, int pairs)
{
    QStringList lines{name};
    for (int i = 1; i <= pairs; ++i)
        lines << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
    return lines;
}

// The list the editor shows for the block named at `nameLine`, saved back unchanged.
QStringList saveUnchanged(const QStringList& lines, const QString& name)
{
    const auto block = WordListFile::readBlock(lines, ListFileEdits::findNameLine(lines, name));
    return ListFileEdits::saveEditedList(lines, name, name, block.french, block.english).lines;
}

} // namespace

TEST(ListFileEdits, SavingUnchangedKeepsEveryLine)
{
    // Each case: a file, a list saved unchanged in the editor, and the file expected after it. No
    // list loses a line, none is written twice, and an empty name stays a name.
    const QStringList big650 = bigList("Big", 650);
    const QStringList big600 = bigList("Big", 600);
    const QStringList after{"After", "a", "b"};
    const struct {
        const char* what;
        QStringList lines;
        QString name;
        QStringList expected;
    } cases[] = {
        {"650 pairs, last list", QStringList{after} << "<New List>" << big650, "Big", QStringList{after} << "<New List>" << big650},
        {"650 pairs, followed by another", QStringList{big650} << "<New List>" << after, "Big",
         QStringList{after} << "<New List>" << big650},
        {"600 pairs, followed by another", QStringList{big600} << "<New List>" << after, "Big",
         QStringList{after} << "<New List>" << big600},
        {"only list, empty name", {"", "le chat", "cat"}, "", {"", "le chat", "cat"}},
        {"empty name after another list", {"A", "x", "y", "<New List>", "", "un", "one"}, "",
         {"A", "x", "y", "<New List>", "", "un", "one"}},
        {"list before an empty name", {"A", "x", "y", "<New List>", "", "un", "one"}, "A",
         {"", "un", "one", "<New List>", "A", "x", "y"}},
        {"odd line, first list", {"A", "x", "y", "z", "<New List>", "B", "u", "v"}, "A",
         {"B", "u", "v", "<New List>", "A", "x", "y", "z", ""}},
        {"odd line, next list saved", {"A", "x", "y", "z", "<New List>", "B", "u", "v"}, "B",
         {"A", "x", "y", "z", "<New List>", "B", "u", "v"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveUnchanged(c.lines, c.name), c.expected) << c.what;
}

TEST(ListFileEdits, ListNamedNoListsSurvivesTheNextList)
{
    // The sentinel is replaced only while it is the whole file; after that "No Lists" is a name.
    QStringList lines{"No Lists"};
    lines = ListFileEdits::appendNewList(lines, {"No Lists", "le chat", "cat", "le chien", "dog"});
    EXPECT_EQ(lines, (QStringList{"No Lists", "le chat", "cat", "le chien", "dog"}));
    lines = ListFileEdits::appendNewList(lines, {"Couleurs", "rouge", "red"});
    EXPECT_EQ(lines, (QStringList{"No Lists", "le chat", "cat", "le chien", "dog", "<New List>", "Couleurs", "rouge", "red"}));
    EXPECT_EQ(WordListFile::readIndex(lines).names, (QStringList{"No Lists", "Couleurs"}));
    EXPECT_EQ(WordListFile::countPairs(lines, "No Lists"), 2);
    // Deleting it leaves the other list, and deleting that one the sentinel again.
    lines = ListFileEdits::deleteList(lines, "No Lists").lines;
    EXPECT_EQ(lines, (QStringList{"Couleurs", "rouge", "red"}));
    EXPECT_EQ(ListFileEdits::deleteList(lines, "Couleurs").lines, QStringList{"No Lists"});
}

TEST(ListFileEdits, DeletingBeforeAnEmptyNameKeepsThatList)
{
    EXPECT_EQ(ListFileEdits::deleteList({"A", "x", "y", "<New List>", "", "un", "one"}, "A").lines,
              (QStringList{"", "un", "one"}));
    EXPECT_EQ(ListFileEdits::deleteList({"A", "x", "y", "<New List>", ""}, "A").lines, QStringList{"No Lists"});
}

TEST(ListFileEdits, UnchangedFileRoundTripsByteForByte)
{
    // Every byte of Windows-1252 but the line ends, in a file the program writes: reading it and
    // saving its last list unchanged gives the same bytes.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(static_cast<char>(b));
    const QByteArray file = "Animaux\r\nle chat\r\ncat\r\n<New List>\r\nTout\r\n" + all + "\r\n " + all.right(40) + " \r\n";
    const QStringList lines = TextFile::splitLines(TextFile::decode(file));
    EXPECT_EQ(TextFile::encodeLines(lines), file);
    EXPECT_EQ(TextFile::encodeLines(saveUnchanged(lines, "Tout")), file);
    EXPECT_EQ(bytes(saveUnchanged(fixture("three_lists.dat"), "Nombres")), Animaux + Sep + Couleurs + Sep + Nombres);
}
