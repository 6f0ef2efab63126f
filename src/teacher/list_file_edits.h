#pragma once

#include <QString>
#include <QStringList>

// How the teacher screens rewrite the lines of thelists.dat: appending a new list, putting an edited
// list back and cutting a list out. Each works on the file's lines as read at save time, so lists
// changed elsewhere meanwhile are kept.
namespace ListFileEdits {

// The lines a new list will add: a separator when the file already holds a list (its first line is
// neither empty nor "No Lists"), then the name.
QStringList newListStart(const QString& firstLineOfFile, const QString& name);

// The file after appending a new list's lines: leading empty lines and separators go, and so does a
// leading "No Lists".
QStringList appendNewList(QStringList lines, const QStringList& newList);

// The index of the list's own name line (line 0 or a line right after a separator) equal to `name`;
// a word or meaning line of another list never counts. -1 when there is none.
int findNameLine(const QStringList& lines, const QString& name);

// Removes the block whose name is at `nameLine` (its name and pairs) with the separator before it.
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
