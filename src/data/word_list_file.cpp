#include "data/word_list_file.h"

#include "data/app_state.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <algorithm>

namespace WordListFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }

QStringList read(const QString& path) { return TextFile::readLines(path).value_or(QStringList{}); }

LineViews viewsOf(const QStringList& lines) { return LineViews(lines.cbegin(), lines.cend()); }

Text readText(const QString& path)
{
    Text result;
    result.text = TextFile::readText(path).value_or(QString());
    result.lines = TextFile::splitLineViews(result.text);
    return result;
}

ListIndex readIndex(const LineViews& lines)
{
    ListIndex index;
    if (lines.isEmpty()) {
        index.names.append(NoLists);
        return index;
    }
    index.names.append(lines.first().toString());
    // Halves are counted as whole numbers of lines and divided once, so the sum is exact.
    qint64 wordLines = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i) == Separator) {
            if (i + 1 < lines.size())
                index.names.append(lines.at(++i).toString());
        } else {
            ++wordLines;
        }
    }
    index.wordCount = wordLines / 2.0;
    return index;
}

Pairs readPairs(const LineViews& lines, const QString& name, int capacity)
{
    Pairs pairs;
    qsizetype next = 0;
    QStringView current;
    if (!name.isEmpty()) {
        while (next < lines.size() && lines.at(next) != name)
            ++next;
        if (next == lines.size())
            return pairs;
        current = lines.at(next++);
    }
    pairs.found = true;
    while (current != Separator && next < lines.size()) {
        if (pairs.french.size() == capacity) {
            // The arrays are full. A list that another list follows keeps its last slot for the
            // separator, as the loader always leaves it there.
            const auto sep = std::find(lines.cbegin() + next, lines.cend(), Separator) - lines.cbegin();
            if (sep < lines.size()) {
                pairs.french.removeLast();
                pairs.english.removeLast();
                pairs.followedBySeparator = true;
                pairs.nextName = sep + 1 < lines.size() ? lines.at(sep + 1).toString() : QString();
            }
            return pairs;
        }
        current = lines.at(next++);
        const QStringView english = next < lines.size() ? lines.at(next++) : QStringView();
        if (current == Separator) {
            pairs.followedBySeparator = true;
            pairs.nextName = english.toString();
            break;
        }
        pairs.french.append(current.toString());
        pairs.english.append(english.toString());
    }
    return pairs;
}

int countPairs(const LineViews& lines, const QString& name)
{
    return static_cast<int>(readPairs(lines, name).french.size());
}

void storePairs(const Pairs& pairs, AppState& state)
{
    const int n = static_cast<int>(std::min<qsizetype>(pairs.french.size(), AppState::MaxWords));
    for (int i = 0; i < n; ++i) {
        state.FrenchWords[i + 1] = pairs.french.at(i);
        state.EnglishWords[i + 1] = pairs.english.at(i);
    }
    if (pairs.followedBySeparator && n < AppState::MaxWords) {
        state.FrenchWords[n + 1] = Separator;
        state.EnglishWords[n + 1] = pairs.nextName;
    }
    state.WordCount = n;
}

QList<int> nameLines(const LineViews& lines)
{
    QList<int> result;
    if (lines.isEmpty())
        return result;
    result.append(0);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == Separator)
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

void LoadCurrentList()
{
    AppState& state = appState();
    const WordListFile::Text file = WordListFile::readText(WordListFile::pathIn(state.DataFolder));
    WordListFile::storePairs(WordListFile::readPairs(file.lines, state.CurrentList), state);
}
