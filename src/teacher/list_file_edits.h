#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// How the teacher screens rewrite the lines of thelists.dat: appending a new list, putting an edited
// list back and cutting a list out. Each works on the file's lines as read at save time, so lists
// changed elsewhere meanwhile are kept.
namespace ListFileEdits {

// The file after appending a new list (its name line, then its pairs): a file holding no list is
// replaced by it; otherwise it follows a separator after the last line, and leading separators go.
// That is decided on the lines as read at save time, so a list created elsewhere meanwhile, or the
// last list deleted, still gives a well-formed file.
QStringList appendNewList(QStringList lines, const QStringList& newList);

// One change of the list file at `path`, made while holding the lock of the data folder: the file
// is read, `change` gives the new lines (nullopt: write nothing) and the file is replaced at once.
// A missing file reads as no lines; a file that exists but cannot be read is never replaced. False,
// with a sentence for the user, when the file could not be read or written.
// The lines are handed over, so a change that edits them in place copies nothing of a large file.
using Change = std::function<std::optional<QStringList>(QStringList lines)>;
bool rewriteFile(const QString& folder, const QString& path, const Change& change, QString* error);

// The index of the list's own name line (line 0 or a line right after a separator) equal to `name`;
// a word or meaning line of another list never counts. -1 when there is none.
int findNameLine(const QStringList& lines, const QString& name);

// Removes the block whose name is at `nameLine` (its name and pairs, up to the next separator) with
// the separator before it, or, for the file's first list, the separator after it.
void cutBlock(QStringList& lines, int nameLine);

struct Result {
    QStringList lines;
    bool found = false;  // whether the list's old block was in the file
};

// The list editor's save: the old block, found by the name the list had when it was opened, is cut
// out and the list appended at the end under its (possibly new) name. When the old block is no longer
// in the file nothing is cut and the list is appended all the same.
Result saveEditedList(QStringList lines, const QString& openedName, const QString& name, const QStringList& french,
                      const QStringList& english);

// Deletion of one list. `nameLine` is the name line to cut when the caller knows it; otherwise the
// list's own name line is searched for. A file left with no list holds the single line "No Lists".
Result deleteList(QStringList lines, const QString& name, int nameLine = -1);

} // namespace ListFileEdits
