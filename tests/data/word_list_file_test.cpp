#include "data/app_state.h"
#include "data/word_list_file.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

const QString Sep = QStringLiteral("<New List>");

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

TEST_P(LoaderTest, LoadsThePairsOfTheNamedList)
{
    const LoadCase& c = GetParam();
    AppState state;
    WordListFile::storePairs(WordListFile::readPairs(c.lines, c.name), state);
    EXPECT_EQ(state.WordCount, c.wordCount) << c.what;
    for (int i = 0; i < c.french.size(); ++i) {
        EXPECT_EQ(state.FrenchWords[i + 1], c.french[i]) << c.what << " slot " << i + 1;
        EXPECT_EQ(state.EnglishWords[i + 1], c.english[i]) << c.what << " slot " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, LoaderTest,
    ::testing::Values(
        LoadCase{"single list", L({"Animaux", "le chat", "cat"}), "Animaux", 1, L({"le chat"}), L({"cat"})},
        LoadCase{"separator slot", L({"Animaux", "le chat", "cat", "<New List>", "Couleurs"}), "Animaux", 1,
                 L({"le chat", "<New List>"}), L({"cat", "Couleurs"})},
        LoadCase{"empty list before separator", L({"A", "<New List>", "B", "x", "y"}), "A", 0, L({"<New List>"}), L({"B"})},
        LoadCase{"empty last list", L({"A", "x", "y", "<New List>", "B"}), "B", 0, {}, {}},
        LoadCase{"second list", L({"A", "x", "y", "<New List>", "B", "un", "one", "deux", "two"}), "B", 2,
                 L({"un", "deux"}), L({"one", "two"})},
        LoadCase{"duplicate names take the first", L({"A", "x", "y", "<New List>", "A", "z", "w"}), "A", 1,
                 L({"x", "<New List>"}), L({"y", "A"})},
        LoadCase{"name equal to an earlier word line", L({"A", "chat", "cat", "<New List>", "chat", "un", "one"}), "chat", 3,
                 L({"cat", "chat", "one"}), L({"<New List>", "un", ""})},
        LoadCase{"pair cut short gets an empty meaning", L({"A", "x", "y", "z"}), "A", 2, L({"x", "z"}), L({"y", ""})},
        LoadCase{"unknown name loads nothing", L({"A", "x", "y"}), "Zut", 0, {}, {}},
        LoadCase{"empty name starts at line 1", L({"A", "x", "y"}), "", 2, L({"A", "y"}), L({"x", ""})},
        LoadCase{"kept exactly", L({" Été ", " l'œuf ", "the EGG "}), " Été ", 1, L({" l'œuf "}), L({"the EGG "})}),
    [](const ::testing::TestParamInfo<LoadCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(Loader, ShortListAfterLongKeepsOldSlotsAbove)
{
    AppState state;
    QStringList longList{"Long"};
    for (int i = 1; i <= 10; ++i)
        longList << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
    WordListFile::storePairs(WordListFile::readPairs(longList, "Long"), state);
    const QStringList file = L({"Short", "a", "1", "b", "2", "c", "3", "<New List>", "Next"});
    WordListFile::storePairs(WordListFile::readPairs(file, "Short"), state);
    EXPECT_EQ(state.WordCount, 3);
    EXPECT_EQ(state.FrenchWords[4], Sep);
    EXPECT_EQ(state.EnglishWords[4], "Next");
    EXPECT_EQ(state.FrenchWords[5], "f5");
    EXPECT_EQ(state.FrenchWords[10], "f10");
}

TEST(Loader, NeverOverflowsTheArrays)
{
    QStringList lines{"Big"};
    for (int i = 1; i <= 700; ++i)
        lines << QStringLiteral("f%1").arg(i) << QStringLiteral("e%1").arg(i);
    AppState state;
    WordListFile::storePairs(WordListFile::readPairs(lines, "Big"), state);
    EXPECT_EQ(state.WordCount, 600);  // the last list of the file fills every slot
    EXPECT_EQ(state.FrenchWords[600], "f600");

    lines << Sep << "After";
    WordListFile::storePairs(WordListFile::readPairs(lines, "Big"), state);
    EXPECT_EQ(state.WordCount, 599);  // one slot stays for the separator
    EXPECT_EQ(state.FrenchWords[600], Sep);
    EXPECT_EQ(state.EnglishWords[600], "After");
    EXPECT_EQ(WordListFile::countPairs(lines, "Big"), 599);
}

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

TEST(LoadCurrentList, ReadsWindows1252FromTheDataFolder)
{
    Doubles d;
    d.writeFile("thelists.dat", QByteArray("Fruits\r\nla p\xEA" "che\r\npeach\r\nl'\x9C" "uf\r\negg\r\n"));
    appState().CurrentList = "Fruits";
    LoadCurrentList();
    EXPECT_EQ(appState().WordCount, 2);
    EXPECT_EQ(appState().FrenchWords[1], QString::fromUtf8("la pêche"));
    EXPECT_EQ(appState().FrenchWords[2], QString::fromUtf8("l'œuf"));
}

} // namespace
