#pragma once

#include <QString>
#include <QStringList>
#include <limits>

struct LoadedList;

// thelists.dat: a sequence of lists. Line 1 is the first list's name (or the single line "No Lists");
// after a name come its pairs, a French line then an English line; a line "<New List>" ends a list and
// the line after it names the next one.
namespace WordListFile {

inline const QString Separator = QStringLiteral("<New List>");
inline const QString NoLists = QStringLiteral("No Lists");
inline const QString FileName = QStringLiteral("thelists.dat");
inline const QString BackupFileName = QStringLiteral("thelists.bak");  // the teacher's one backup copy

// The longest line taken as a list name. A longer one (a file that is not a word list, or one big line)
// is left out of every list of names, so no screen lays out megabytes of text; the screens that
// show names say that some were left out.
constexpr int MaxNameLength = 500;
// The teacher's screens read, show and write a list whole, however long; the activities stop at
// the 600 slots of their arrays.
constexpr int AllPairs = std::numeric_limits<int>::max();

// The data folder's list file and its backup copy. Every screen reaches them through these, with the
// session's DataFolder.
QString pathIn(const QString& folder);
QString backupPathIn(const QString& folder);

// The file's lines; a missing or unreadable file reads as no lines at all.
QStringList read(const QString& path);

// Lines as views, for the readers below. The views point into `text`: keep the Text while using them.
using LineViews = QList<QStringView>;
LineViews viewsOf(const QStringList& lines);

// The file read only to be looked at (the chooser, an activity loading its list): its text and views of
// its lines, without a string for every line of a large file.
struct Text {
    QString text;
    LineViews lines;
};
Text readText(const QString& path);

// Names in file order and the running word count of the chooser's title: half a word for every line
// that is neither a name nor a separator. A file with no lines reads as one holding "No Lists".
// Names longer than MaxNameLength are not taken; tooLong counts them.
struct ListIndex {
    QStringList names;
    double wordCount = 0;
    int tooLong = 0;
};
ListIndex readIndex(const LineViews& lines);
// The sentence for the user when names were left out; empty when none were.
QString longNamesMessage(const ListIndex& index);
ListIndex readIndex(const QStringList& lines);

// The line that names the list `name`: the first name line (line 0, or a line after a separator)
// equal to it, never a word line that happens to hold the same text; -1 when there is none.
int findNameLine(const LineViews& lines, const QString& name);

// The pairs of the list called `name`, found by its name line (findNameLine). An empty name starts
// reading at line 1. A name that is not in the file gives no pairs. A list always ends at the first
// "<New List>" line after it; a French line with no meaning before that line or before the end of the
// file gets an empty meaning. At most `capacity` pairs are taken, one fewer when a separator follows.
struct Pairs {
    QStringList french;
    QStringList english;
    bool found = false;
    bool followedBySeparator = false;  // the list ended at a "<New List>" line
    QString nextName;                  // the line after that separator
};
Pairs readPairs(const LineViews& lines, const QString& name, int capacity = 600);
Pairs readPairs(const QStringList& lines, const QString& name, int capacity = 600);

// The whole block whose name is line `nameLine` (the teacher's screens, which know the line), every
// pair of it. blockEnd is the line after the block: its closing separator, or the end of the file.
Pairs readBlock(const QStringList& lines, int nameLine);
int blockEnd(const QStringList& lines, int nameLine);

// Number of pairs the loader takes for `name` (the chooser's count of a chosen list).
int countPairs(const LineViews& lines, const QString& name);
int countPairs(const QStringList& lines, const QString& name);

// Stores pairs into slots 1..n of FrenchWords and EnglishWords and sets WordCount, leaving the slots
// above alone except that, when a separator followed the list, slot n + 1 holds "<New List>" and the
// next list's name, as the line-by-line loader always left them.
void storePairs(const Pairs& pairs, LoadedList& list);

// Whether the file's lines hold no list at all: exactly the single line "No Lists" (a list of that
// name with pairs is a list like any other), no lines, or nothing but blank lines and separators.
bool holdsNoList(const QStringList& lines);
// The same for the file at `path` (missing or unreadable: no list), read only as far as the answer
// needs, which for a file of lists is its first line: the main menu asks on every start.
bool fileHoldsNoList(const QString& path);

// Indices of the lines that are list names: line 0 and every line that follows a separator, leaving
// out names longer than MaxNameLength.
QList<int> nameLines(const LineViews& lines);
QList<int> nameLines(const QStringList& lines);

} // namespace WordListFile

// Loads the pairs of the list `name` from the file's lines into the word slots and WordCount: the
// chooser does it from the file as it read it, and the activities play what it loaded.
void LoadCurrentList(const WordListFile::LineViews& lines, const QString& name, LoadedList& list);
// The same for CurrentList, reading DataFolder/thelists.dat (tests set an activity up with it).
void LoadCurrentList();
