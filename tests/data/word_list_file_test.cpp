/*
 * Tests how word lists are read from the lines of a list file: readPairs finds the named list and
 * storePairs copies its pairs into AppState's FrenchWords and EnglishWords slots, starting at slot
 * 1, and sets WordCount. In this file a list is a name line followed by alternating French and
 * English lines, and a "<New List>" line comes before each later list's name. Other tests cover
 * reading a whole block for the teacher screens, the index of names and word counts, which lines
 * are name lines, detecting a file with no list, and LoadCurrentList reading thelists.dat from the
 * data folder.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

// Separator text as written in the file; storePairs also places it in the slot after the last
// pair.
const QString Sep = QStringLiteral("<New List>");

// Lines are decoded as UTF-8, so the accented literals in the "kept exactly" case keep their
// characters.
QStringList L(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out.append(QString::fromUtf8(l));
    return out;
}

struct LoadCase {
    const char* what;
    QStringList lines;
    QString name;
    int wordCount;
    QStringList french;  // slots 1..wordCount (+1 when the separator slot is checked)
    QStringList english;
};

class LoaderTest : public ::testing::TestWithParam<LoadCase> {};

// A fresh AppState for each case, so slots written by an earlier case cannot show up here.
TEST_P(LoaderTest, LoadsThePairsOfTheNamedList)
{
    const LoadCase& c = GetParam();
    AppState state;
    WordListFile::storePairs(WordListFile::readPairs(c.lines, c.name), state.list);
    EXPECT_EQ(state.list.WordCount, c.wordCount) << c.what;
    for (int i = 0; i < c.french.size(); ++i) {
        EXPECT_EQ(state.list.FrenchWords[i + 1], c.french[i]) << c.what << " slot " << i + 1;
        EXPECT_EQ(state.list.EnglishWords[i + 1], c.english[i]) << c.what << " slot " << i + 1;
    }
}

// Slots past WordCount show what storePairs writes after a list that a separator ends: the
// separator as French and the next list's name as English. Names keep their spaces and case and
// must match exactly, and an empty name reads from the first line, pairing "A" with "x".
INSTANTIATE_TEST_SUITE_P(
    Grammar, LoaderTest,
    ::testing::Values(
        LoadCase{"single list", L({"Animaux", "le chat", "cat"}), "Animaux", 1, L({"le chat"}), L({"cat"})},
        LoadCase{"separator slot", L({"Animaux", "le chat", "cat", "<New List>", "Couleurs"}), "Animaux", 1,
                 L({"le chat", "<New List>"}), L({"cat", "Couleurs"})},
        LoadCase{"empty list before separator", L({"A", "<New List>", "B", "x", "y"}), "A", 0, L({"<New List>"}),
                 L({"B"})},
        LoadCase{"empty last list", L({"A", "x", "y", "<New List>", "B"}), "B", 0, {}, {}},
        LoadCase{"second list", L({"A", "x", "y", "<New List>", "B", "un", "one", "deux", "two"}), "B", 2,
                 L({"un", "deux"}), L({"one", "two"})},
        LoadCase{"duplicate names take the first", L({"A", "x", "y", "<New List>", "A", "z", "w"}), "A", 1,
                 L({"x", "<New List>"}), L({"y", "A"})},
        // A list is found by its name line only, never by a word line of an earlier list.
        LoadCase{"name equal to an earlier word line", L({"A", "chat", "cat", "<New List>", "chat", "un", "one"}),
                 "chat", 1, L({"un"}), L({"one"})},
        LoadCase{"name equal to an earlier meaning line",
                 L({"A", "chat", "cat", "chien", "dog", "<New List>", "dog", "un", "one", "deux", "two"}), "dog", 2,
                 L({"un", "deux"}), L({"one", "two"})},
        LoadCase{"name only as a word line loads nothing", L({"A", "chat", "cat"}), "chat", 0, {}, {}},
        // A meaning missing: the separator still ends the list, the odd French line gets no meaning.
        LoadCase{"odd line ends at the separator", L({"A", "x", "y", "z", "<New List>", "B", "u", "v"}), "A", 2,
                 L({"x", "z", "<New List>"}), L({"y", "", "B"})},
        LoadCase{"pair cut short gets an empty meaning", L({"A", "x", "y", "z"}), "A", 2, L({"x", "z"}), L({"y", ""})},
        LoadCase{"unknown name loads nothing", L({"A", "x", "y"}), "Zut", 0, {}, {}},
        LoadCase{"empty name starts at line 1", L({"A", "x", "y"}), "", 2, L({"A", "y"}), L({"x", ""})},
        LoadCase{"kept exactly", L({" Été ", " l'œuf ", "the EGG "}), " Été ", 1, L({" l'œuf "}), L({"the EGG "})}),
    [](const ::testing::TestParamInfo<LoadCase>& info) {
        // Parameter names in gtest may hold only letters, digits and underscores, so every other
        // character becomes '_'.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The short list writes slots 1 to 3 and its separator slot 4; slots 5 to 10 keep the long list's
// words, so readers must stop at WordCount.
TEST(Loader, ShortListAfterLongKeepsOldSlotsAbove)
{
    AppState state;
    QStringList longList{"Long"};
    for (int i = 1; i <= 10; ++i)
        longList << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
    WordListFile::storePairs(WordListFile::readPairs(longList, "Long"), state.list);
    const QStringList file = L({"Short", "a", "1", "b", "2", "c", "3", "<New List>", "Next"});
    WordListFile::storePairs(WordListFile::readPairs(file, "Short"), state.list);
    EXPECT_EQ(state.list.WordCount, 3);
    EXPECT_EQ(state.list.FrenchWords[4], Sep);
    EXPECT_EQ(state.list.EnglishWords[4], "Next");
    EXPECT_EQ(state.list.FrenchWords[5], "f5");
    EXPECT_EQ(state.list.FrenchWords[10], "f10");
}

// 700 pairs in the last list are capped at 600 slots; once a separator and another list follow,
// one slot goes to the separator, leaving 599 pairs, and countPairs agrees.
TEST(Loader, NeverOverflowsTheArrays)
{
    QStringList lines{"Big"};
    for (int i = 1; i <= 700; ++i)
        lines << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
    AppState state;
    WordListFile::storePairs(WordListFile::readPairs(lines, "Big"), state.list);
    EXPECT_EQ(state.list.WordCount, 600);  // the last list of the file fills every slot
    EXPECT_EQ(state.list.FrenchWords[600], "f600");

    lines << Sep << "After";
    WordListFile::storePairs(WordListFile::readPairs(lines, "Big"), state.list);
    EXPECT_EQ(state.list.WordCount, 599);  // one slot stays for the separator
    EXPECT_EQ(state.list.FrenchWords[600], Sep);
    EXPECT_EQ(state.list.EnglishWords[600], "After");
    EXPECT_EQ(WordListFile::countPairs(lines, "Big"), 599);
}

// readBlock and blockEnd take the index of a name line and are not capped at the slot limit,
// unlike countPairs.
TEST(Loader, TeacherScreensReadTheWholeBlock)
{
    // 650 pairs followed by another list, and exactly 600 followed by another: the activities keep
    // their slots, the block read for the teacher is whole and ends where the next list starts.
    for (int count : {650, 600}) {
        QStringList lines{"Big"};
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
        // The separator appended next takes this index, so blockEnd returns the index of the
        // separator line.
        const int end = static_cast<int>(lines.size());
        lines << Sep << "After" << "a" << "b";
        const auto block = WordListFile::readBlock(lines, 0);
        EXPECT_EQ(block.french.size(), count);
        EXPECT_EQ(block.english.last(), QStringLiteral("e%1").arg(count));
        EXPECT_EQ(WordListFile::blockEnd(lines, 0), end);
        EXPECT_EQ(WordListFile::countPairs(lines, "Big"), 599);
        // Index end + 1 is the name line "After", so its block starts with "a".
        EXPECT_EQ(WordListFile::readBlock(lines, end + 1).french, QStringList{"a"});
    }
    // An empty name line is a name: its block is read from the line after it, never from itself.
    const QStringList emptyName = L({"A", "x", "y", "<New List>", "", "un", "one"});
    // Index 4 is the empty name line; "un" and "one" come after it.
    EXPECT_EQ(WordListFile::readBlock(emptyName, 4).french, QStringList{"un"});
    EXPECT_EQ(WordListFile::readBlock(emptyName, 4).english, QStringList{"one"});
}

// Names longer than MaxNameLength are left out of names and nameLines and counted in tooLong;
// wordCount is still 1, from the x/y pair under the first, left-out name. longNamesMessage is
// empty when no name is too long.
TEST(ListIndex, OverlongNamesAreLeftOut)
{
    const QString huge(WordListFile::MaxNameLength + 1, QLatin1Char('n'));
    const QString longest(WordListFile::MaxNameLength, QLatin1Char('n'));
    const QStringList lines{huge, "x", "y", Sep, longest, Sep, "B", Sep, huge};
    const auto index = WordListFile::readIndex(lines);
    EXPECT_EQ(index.names, (QStringList{longest, "B"}));
    EXPECT_EQ(index.tooLong, 2);
    EXPECT_DOUBLE_EQ(index.wordCount, 1);
    EXPECT_FALSE(WordListFile::longNamesMessage(index).isEmpty());
    EXPECT_EQ(WordListFile::nameLines(lines), (QList<int>{4, 6}));
    EXPECT_TRUE(WordListFile::longNamesMessage(WordListFile::readIndex(L({"A"}))).isEmpty());
}

// From the cases: an empty file, a lone "No Lists", blank lines, or a separator with a blank name
// hold no list; "No Lists" followed by any further line, or a blank name followed by word lines,
// counts as a list.
TEST(ListIndex, FileWithoutAList)
{
    const struct {
        QStringList lines;
        bool none;
    } cases[] = {
        {{}, true},
        {L({"No Lists"}), true},
        {L({"", ""}), true},
        {L({"<New List>", ""}), true},
        {L({"No Lists", "le chat", "cat"}), false},  // a list that is named "No Lists"
        {L({"No Lists", "<New List>", "B"}), false},
        {L({"", "x", "y"}), false},
        {L({"No Lists", ""}), false},
        {L({"", "", "", "<New List>", "", "Les couleurs"}), false},
    };
    // The main menu asks the file itself, reading no further than it must; the answer is the same.
    Doubles d;
    const QString path = d.path(QStringLiteral("thelists.dat"));
    for (const auto& c : cases) {
        // The answer from the lines in memory and the answer from the file itself must agree for
        // every case.
        EXPECT_EQ(WordListFile::holdsNoList(c.lines), c.none) << c.lines.join('|').toStdString();
        d.writeLines(QStringLiteral("thelists.dat"), c.lines);
        EXPECT_EQ(WordListFile::fileHoldsNoList(path), c.none) << c.lines.join('|').toStdString();
    }
    const struct {
        const char* what;
        QByteArray bytes;
        bool none;
    } files[] = {
        {"no line end after the last line", "No Lists", true},
        {"blank lines with bare LF and CR", "\n\r\n\r<New List>\n", true},
        {"UTF-16 with its mark", QByteArray("\xFF\xFEN\0o\0 \0L\0i\0s\0t\0s\0\r\0\n\0", 20), true},
        {"a UTF-16 list", QByteArray("\xFF\xFE" "A\0\r\0\n\0b\0\r\0\n\0", 14), false},
        {"not a list file at all", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
    };
    // Raw bytes check line ends (none at the end, bare LF, bare CR), UTF-16 with its byte-order
    // mark, and binary content, which counts as a list.
    for (const auto& f : files) {
        d.writeFile(QStringLiteral("thelists.dat"), f.bytes);
        EXPECT_EQ(WordListFile::fileHoldsNoList(path), f.none) << f.what;
        EXPECT_EQ(WordListFile::holdsNoList(WordListFile::read(path)), f.none) << f.what;
    }
    QFile::remove(path);
    // A missing file counts as holding no list.
    EXPECT_TRUE(WordListFile::fileHoldsNoList(path)) << "a missing file";
}

// wordCount is the number of word lines halved, hence a double: "odd line" has three word lines,
// giving 1.5, and "two lists" has 2 + 4 = 6, giving 3. An empty file gives the single name "No
// Lists".
TEST(ListIndex, NamesAndWordCount)
{
    struct Case {
        const char* what;
        QStringList lines;
        QStringList names;
        double words;
    } cases[] = {
        {"no lists", L({"No Lists"}), L({"No Lists"}), 0},
        {"missing file", {}, L({"No Lists"}), 0},
        {"two lists", L({"B", "x", "y", "<New List>", "a", "u", "v", "w", "z"}), L({"B", "a"}), 3},
        {"odd line", L({"A", "x", "y", ""}), L({"A"}), 1.5},
        {"empty first line", L({"", "x", "y"}), L({""}), 1},
        {"duplicate names", L({"A", "<New List>", "A"}), L({"A", "A"}), 0},
    };
    for (const Case& c : cases) {
        const auto index = WordListFile::readIndex(c.lines);
        EXPECT_EQ(index.names, c.names) << c.what;
        EXPECT_DOUBLE_EQ(index.wordCount, c.words) << c.what;
    }
}

TEST(ListIndex, NameLinesAreLineOneAndAfterSeparators)
{
    const QStringList lines = L({"A", "chat", "cat", "<New List>", "chat", "un", "one", "<New List>", "C"});
    EXPECT_EQ(WordListFile::nameLines(lines), (QList<int>{0, 4, 8}));
}

// LoadCurrentList loads the list named by session.CurrentList, decoding the file's bytes as
// Windows-1252, so 0xEA becomes ê and 0x9C becomes œ.
TEST(LoadCurrentList, ReadsWindows1252FromTheDataFolder)
{
    Doubles d;
    d.writeFile("thelists.dat", QByteArray("Fruits\r\nla p\xEA" "che\r\npeach\r\nl'\x9C" "uf\r\negg\r\n"));
    appState().session.CurrentList = "Fruits";
    LoadCurrentList();
    EXPECT_EQ(appState().list.WordCount, 2);
    EXPECT_EQ(appState().list.FrenchWords[1], QString::fromUtf8("la pêche"));
    EXPECT_EQ(appState().list.FrenchWords[2], QString::fromUtf8("l'œuf"));
}

} // namespace
