#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// A word list brought in from another program's file: a spreadsheet's CSV or plain text, or a KVTML
// vocabulary file. The file is read into a table of columns; the teacher chooses the French and
// English columns; the result is the new list's pairs, the name it is saved under and every row left
// out with its reason, all within what thelists.dat can hold.
namespace ListImport {

// What one list may hold: the activities' 600 slots, and the longest text the teacher's boxes take.
constexpr int MaxPairs = 600;
constexpr int MaxTextLength = 32767;

// No word list comes near this size; a larger file is refused unread.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
// How many lines of separated text are read: room for the 600 pairs with many lines left out between
// them. The rest of a longer file is not read.
constexpr int MaxLinesRead = 10 * MaxPairs;

enum class Format { Csv, Kvtml };

// The separators separated text may be written with, in the order a tie between them goes.
QStringList separators();

// A lesson of a KVTML file: its name and the rows of its entries.
struct Lesson {
    QString name;
    QList<int> rows;
};

struct Source {
    Format format = Format::Csv;
    QStringList columns;      // what each column is called: the header's cells, the languages, "Column 1"...
    QList<QStringList> rows;  // every row, a header row included
    QList<int> places;        // for each row, its line in the file (CSV) or its entry number (KVTML), from 1
    bool header = false;      // whether the first row looks like a header ("French,English")
    int frenchColumn = 0;     // the columns guessed for French and English
    int englishColumn = 1;
    QString suggestedName;  // the file's title, else its base name
    QString error;          // a sentence for the teacher when the file could not be read; then no rows
    int unreadFrom = 0;     // the first line of a long file that was not read; 0 when all of it was

    // Separated text: the text as read and the separator its rows are split with.
    QString text;
    QString separator;
    int fields = 0;           // how many fields most lines split into
    QList<int> otherColumns;  // columns of tags, decks, note types...: offered, never guessed
    bool html = false;        // the file says its fields are HTML
    QList<Lesson> lessons;    // KVTML: the lessons that hold entries, in file order
};

// The file at `path`: KVTML when it is XML, otherwise separated text. Its encoding is found as the
// list file's own: a byte-order mark (UTF-8, UTF-16), else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252. Only an ordinary file no larger than MaxFileSize is read, and of separated text
// no more than MaxLinesRead lines. A file that is not text (a program, a picture, an archive, UTF-16
// without its byte-order mark, damaged UTF-8) is named in the error instead of read.
Source readFile(const QString& path);
Source readBytes(const QByteArray& bytes, const QString& fileName);
Source readCsv(const QByteArray& bytes, const QString& fileName);
Source readKvtml(const QByteArray& bytes, const QString& fileName);

// The same text split with another separator, its header and columns guessed again.
Source withSeparator(const Source& source, const QString& separator);

// A field of a flash-card or spreadsheet export written in HTML, as the plain text a student types:
// tags dropped, entities decoded, line breaks and paragraph ends as " / ".
QString plainFromHtml(const QString& html);

enum class Reason {
    EmptySide,     // the French or the English text is empty
    NoSeparator,   // a line holding one field only
    LineBreak,     // a text holding a line break, which the list file would take for two lines
    Marker,        // a text that is the separator line "<New List>"
    TooLong,       // a text longer than MaxTextLength
    CodePage,      // a character outside Windows-1252 while the list file is in that code page
    OverCapacity,  // past the MaxPairs pairs of one list
    ExtraFields,   // a line split into more fields than the other lines: the separator is in a word
};

struct LeftOut {
    int place;  // as Source::places
    Reason reason;
};

struct Choice {
    int frenchColumn = 0;
    int englishColumn = 1;
    bool header = false;  // the first row is left out as the header
    QString name;         // the name the teacher wants; empty: the suggested name
    bool perLesson = false;  // KVTML with lessons: one list for each lesson, named after it
};

struct Plan {
    QString wanted;  // the name asked for (the choice's, else the suggested one)
    QString name;    // the name the list is saved under: the wanted one, or a free one made from it
    QStringList french;
    QStringList english;
    QList<LeftOut> leftOut;
    int nearSpaces = 0;  // texts whose narrow or figure spaces became no-break spaces for Windows-1252
};

// The list that `choice` makes of `source`, for the list file whose lines are `fileLines` (its names
// and its code page decide the name and which characters may come in). Texts are taken without the
// spaces around them; blank rows are passed over without a word.
Plan plan(const Source& source, const Choice& choice, const QStringList& fileLines);
// Every list the choice makes: one a lesson when the choice asks for it and the file has lessons,
// each named after its lesson, otherwise the one list of plan().
QList<Plan> plans(const Source& source, const Choice& choice, const QStringList& fileLines);

// The list as the file holds it: the name line, then French and English lines.
QStringList block(const Plan& plan);

// `wanted` when no line of the file equals it, otherwise "wanted (2)", "wanted (3)"... A name equal to
// any line would not do: the activities load a list from the first line of the file equal to its name.
QString freeName(const QString& wanted, const QStringList& fileLines);

// For the teacher after the import: how many pairs came in under which name, and what was left out
// and why, the lines or entries named.
QString summary(const Source& source, const Plan& plan);
QString summary(const Source& source, const QList<Plan>& plans);

}  // namespace ListImport
