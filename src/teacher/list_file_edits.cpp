#include "teacher/list_file_edits.h"

#include "data/word_list_file.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <QFileInfo>

using WordListFile::NoLists;
using WordListFile::Separator;

namespace ListFileEdits {
namespace {

void dropLeadingSeparators(QStringList& lines)
{
    while (!lines.isEmpty() && (lines.first().isEmpty() || lines.first() == Separator))
        lines.removeFirst();
}

} // namespace

QStringList appendNewList(QStringList lines, const QStringList& newList)
{
    dropLeadingSeparators(lines);
    if (!lines.isEmpty() && lines.first() == NoLists)
        lines.removeFirst();
    dropLeadingSeparators(lines);
    if (!lines.isEmpty())
        lines.append(Separator);
    lines += newList;
    return lines;
}

bool rewriteFile(const QString& folder, const QString& path, const Change& change, QString* error)
{
    DataLock lock(folder);
    auto lines = TextFile::readLines(path);
    if (!lines) {
        if (QFileInfo::exists(path)) {
            if (error)
                *error = QStringLiteral("Parlevo could not read the file \"%1\", so nothing was changed.").arg(QFileInfo(path).fileName());
            return false;
        }
        lines = QStringList{};
    }
    const auto changed = change(*lines);
    return !changed || TextFile::writeLines(path, *changed, error);
}

int findNameLine(const QStringList& lines, const QString& name)
{
    for (int i : WordListFile::nameLines(lines)) {
        if (lines.at(i) == name)
            return i;
    }
    return -1;
}

void cutBlock(QStringList& lines, int nameLine)
{
    while (nameLine < lines.size() && lines.at(nameLine) != Separator)
        lines.removeAt(nameLine);
    if (nameLine > 0)
        lines.removeAt(nameLine - 1);
}

Result saveEditedList(QStringList lines, const QString& openedName, const QString& name, const QStringList& french,
                      const QStringList& english)
{
    Result result;
    const int at = findNameLine(lines, openedName);
    result.found = at >= 0;
    if (result.found)
        cutBlock(lines, at);
    lines.append(Separator);
    lines.append(name);
    for (qsizetype k = 0; k < french.size(); ++k) {
        lines.append(french.at(k));
        lines.append(k < english.size() ? english.at(k) : QString());
    }
    dropLeadingSeparators(lines);
    result.lines = lines;
    return result;
}

Result deleteList(QStringList lines, const QString& name, int nameLine)
{
    Result result;
    const int at = nameLine >= 0 && nameLine < lines.size() && lines.at(nameLine) == name ? nameLine : findNameLine(lines, name);
    result.found = at >= 0;
    if (result.found) {
        cutBlock(lines, at);
        // The file's first list went: the separator of the next one would now stand first.
        if (at == 0 && !lines.isEmpty())
            lines.removeFirst();
        if (lines.isEmpty())
            lines.append(NoLists);
        else if (lines.first().isEmpty())
            lines.first() = NoLists;
    }
    result.lines = lines;
    return result;
}

} // namespace ListFileEdits
