#include "data/word_list_file.h"

#include "data/app_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <algorithm>

namespace WordListFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }
QString backupPathIn(const QString& folder) { return Folders::inFolder(folder, BackupFileName); }

QStringList read(const QString& path) { return TextFile::readLines(path).value_or(QStringList{}); }

LineViews viewsOf(const QStringList& lines) { return LineViews(lines.cbegin(), lines.cend()); }

Text readText(const QString& path)
{
    Text result;
    result.text = TextFile::readText(path).value_or(QString());
    result.lines = TextFile::splitLineViews(result.text);
    return result;
}

namespace {

bool usableName(QStringView line) { return line.size() <= MaxNameLength; }

// Reads the pairs that start at line `next`, up to the end of the block: the first separator, found
// as a French line or as a meaning line. A separator where a meaning belongs ends the list all the
// same, and the French line before it keeps an empty meaning, so an odd line never runs into the
// next list and the block read is exactly the block the teacher screens cut out when they save.
Pairs readFrom(const LineViews& lines, qsizetype next, int capacity)
{
    Pairs pairs;
    pairs.found = true;
    auto endList = [&](qsizetype separatorLine) {
        pairs.followedBySeparator = true;
        pairs.nextName = separatorLine + 1 < lines.size() ? lines.at(separatorLine + 1).toString() : QString();
    };
    while (next < lines.size()) {
        if (pairs.french.size() >= capacity) {
            // The arrays are full. A list that another list follows keeps its last slot for the
            // separator, as the loader always leaves it there.
            const auto sep = std::find(lines.cbegin() + next, lines.cend(), Separator) - lines.cbegin();
            if (sep < lines.size()) {
                pairs.french.removeLast();
                pairs.english.removeLast();
                endList(sep);
            }
            return pairs;
        }
        const qsizetype frenchLine = next++;
        if (lines.at(frenchLine) == Separator) {
            endList(frenchLine);
            break;
        }
        pairs.french.append(lines.at(frenchLine).toString());
        if (next < lines.size() && lines.at(next) == Separator) {
            pairs.english.append(QString());
            endList(next);
            break;
        }
        pairs.english.append(next < lines.size() ? lines.at(next++).toString() : QString());
    }
    return pairs;
}

} // namespace

ListIndex readIndex(const LineViews& lines)
{
    ListIndex index;
    if (lines.isEmpty()) {
        index.names.append(NoLists);
        return index;
    }
    auto addName = [&index](QStringView line) {
        if (usableName(line))
            index.names.append(line.toString());
        else
            ++index.tooLong;
    };
    addName(lines.first());
    // Halves are counted as whole numbers of lines and divided once, so the sum is exact.
    qint64 wordLines = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i) == Separator) {
            if (i + 1 < lines.size())
                addName(lines.at(++i));
        } else {
            ++wordLines;
        }
    }
    index.wordCount = wordLines / 2.0;
    return index;
}

QString longNamesMessage(const ListIndex& index)
{
    if (index.tooLong == 0)
        return QString();
    return QStringLiteral("The word list file \"%1\" has %2 line(s) too long to be a list name (more than %3 characters). "
                          "Those lists are left out.")
        .arg(FileName)
        .arg(index.tooLong)
        .arg(MaxNameLength);
}

int findNameLine(const LineViews& lines, const QString& name)
{
    if (lines.isEmpty())
        return -1;
    if (lines.first() == name)
        return 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == Separator && lines.at(i + 1) == name)
            return static_cast<int>(i + 1);
    }
    return -1;
}

Pairs readPairs(const LineViews& lines, const QString& name, int capacity)
{
    // An empty name starts at line 1 without taking a name line, as the loader always did.
    qsizetype next = 0;
    if (!name.isEmpty()) {
        const int nameLine = findNameLine(lines, name);
        if (nameLine < 0)
            return Pairs{};
        next = nameLine + 1;
    }
    return readFrom(lines, next, capacity);
}

Pairs readBlock(const QStringList& lines, int nameLine)
{
    if (nameLine < 0 || nameLine >= lines.size())
        return Pairs{};
    return readFrom(viewsOf(lines), nameLine + 1, AllPairs);
}

int blockEnd(const QStringList& lines, int nameLine)
{
    const int sep = static_cast<int>(lines.indexOf(Separator, nameLine + 1));
    return sep < 0 ? static_cast<int>(lines.size()) : sep;
}

int countPairs(const LineViews& lines, const QString& name)
{
    return static_cast<int>(readPairs(lines, name).french.size());
}

void storePairs(const Pairs& pairs, LoadedList& list)
{
    const int n = static_cast<int>(std::min<qsizetype>(pairs.french.size(), LoadedList::MaxWords));
    for (int i = 0; i < n; ++i) {
        list.FrenchWords[i + 1] = pairs.french.at(i);
        list.EnglishWords[i + 1] = pairs.english.at(i);
    }
    if (pairs.followedBySeparator && n < LoadedList::MaxWords) {
        list.FrenchWords[n + 1] = Separator;
        list.EnglishWords[n + 1] = pairs.nextName;
    }
    list.WordCount = n;
}

bool holdsNoList(const QStringList& lines)
{
    if (lines.size() == 1 && lines.first() == NoLists)
        return true;
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) { return line.isEmpty() || line == Separator; });
}

bool fileHoldsNoList(const QString& path)
{
    TextFile::LineReader reader(path);
    const std::optional<QString> first = reader.next();
    if (!first)
        return true;
    if (*first == NoLists)
        return !reader.next();
    for (std::optional<QString> line = first; line; line = reader.next()) {
        if (!line->isEmpty() && *line != Separator)
            return false;
    }
    return true;
}

QList<int> nameLines(const LineViews& lines)
{
    QList<int> result;
    if (lines.isEmpty())
        return result;
    if (usableName(lines.first()))
        result.append(0);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == Separator && usableName(lines.at(i + 1)))
            result.append(static_cast<int>(i + 1));
    }
    return result;
}

ListIndex readIndex(const QStringList& lines) { return readIndex(viewsOf(lines)); }
Pairs readPairs(const QStringList& lines, const QString& name, int capacity)
{
    return readPairs(viewsOf(lines), name, capacity);
}
int countPairs(const QStringList& lines, const QString& name) { return countPairs(viewsOf(lines), name); }
QList<int> nameLines(const QStringList& lines) { return nameLines(viewsOf(lines)); }

} // namespace WordListFile

void LoadCurrentList(const WordListFile::LineViews& lines, const QString& name, LoadedList& list)
{
    WordListFile::storePairs(WordListFile::readPairs(lines, name), list);
}

void LoadCurrentList()
{
    AppState& state = appState();
    const WordListFile::Text file = WordListFile::readText(WordListFile::pathIn(state.session.DataFolder));
    LoadCurrentList(file.lines, state.session.CurrentList, state.list);
}
