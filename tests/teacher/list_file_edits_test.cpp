#include "teacher/list_file_edits.h"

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
    // Stray blank lines at the top never make the new list part of another one.
    EXPECT_EQ(bytes(ListFileEdits::appendNewList({"", "Animaux", "le chat", "cat"}, {"Vide"})),
              QByteArray("Animaux\r\nle chat\r\ncat\r\n<New List>\r\nVide\r\n"));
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
