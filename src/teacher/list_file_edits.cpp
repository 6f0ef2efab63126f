#include "teacher/list_file_edits.h"

#include "data/word_list_file.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <QFileInfo>

using WordListFile::NoLists;
using WordListFile::Separator;

namespace ListFileEdits {

QStringList appendNewList(QStringList lines, const QStringList& newList)
{
    // A list is added after a separator to whatever the file holds, an empty first name line
    // included, so no list of the file takes the new one's lines or gives it its own. Only a file
    // without a list (the single line "No Lists", or nothing but blank lines) is replaced.
    if (WordListFile::holdsNoList(lines))
        lines.clear();
    while (!lines.isEmpty() && lines.first() == Separator)
        lines.removeFirst();
    if (!lines.isEmpty())
        lines.append(Separator);
    lines += newList;
    return lines;
}

bool rewriteFile(const QString& folder, const QString& path, const Change& change, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return false;
    auto lines = TextFile::readLines(path);
    if (!lines) {
        if (QFileInfo::exists(path)) {
            if (error)
                *error = QStringLiteral("Parlevo could not read the file \"%1\", so nothing was changed.").arg(QFileInfo(path).fileName());
            return false;
        }
        lines = QStringList{};
    }
    const auto changed = change(std::move(*lines));
    return !changed || (lock.check(error) && TextFile::writeLines(path, *changed, error));
}

int findNameLine(const QStringList& lines, const QString& name)
{
    return WordListFile::findNameLine(WordListFile::viewsOf(lines), name);
}

void cutBlock(QStringList& lines, int nameLine)
{
    lines.remove(nameLine, WordListFile::blockEnd(lines, nameLine) - nameLine);
    if (nameLine > 0)
        lines.removeAt(nameLine - 1);
    else if (!lines.isEmpty())
        lines.removeFirst();  // the separator of the next list, whose name now becomes line 1
}

Result saveEditedList(QStringList lines, const QString& openedName, const QString& name, const QStringList& french,
                      const QStringList& english)
{
    Result result;
    const int at = findNameLine(lines, openedName);
    result.found = at >= 0;
    if (result.found)
        cutBlock(lines, at);
    QStringList block{name};
    for (qsizetype k = 0; k < french.size(); ++k) {
        block.append(french.at(k));
        block.append(k < english.size() ? english.at(k) : QString());
    }
    result.lines = appendNewList(std::move(lines), block);
    return result;
}

Result deleteList(QStringList lines, const QString& name, int nameLine)
{
    Result result;
    const int at = nameLine >= 0 && nameLine < lines.size() && lines.at(nameLine) == name ? nameLine : findNameLine(lines, name);
    result.found = at >= 0;
    if (result.found) {
        cutBlock(lines, at);
        // An empty first line left here names a list of its own (whose pairs may follow), so it
        // stays; only a file left without any list becomes "No Lists".
        if (WordListFile::holdsNoList(lines))
            lines = QStringList{NoLists};
    }
    result.lines = lines;
    return result;
}

} // namespace ListFileEdits
