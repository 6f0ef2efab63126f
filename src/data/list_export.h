#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A word list written out for other programs: a spreadsheet's CSV file or a KVTML 2 vocabulary file.
namespace ListExport {

struct WordList {
    QString name;
    QStringList french;
    QStringList english;  // one meaning per French word
};

enum class Format { Csv, Kvtml };

// UTF-8 with a byte-order mark (so a spreadsheet opens accented letters right), a header row
// "French,English", then one row per pair, comma-separated, CR LF after every row. A field is quoted,
// its quotes doubled, when it holds a quote, a comma, a semicolon, a tab or a line break, or starts or
// ends with a space: a reader that guesses the separator, or trims, still gets it back exactly.
QByteArray toCsv(const WordList& list);

// KVTML 2: identifier 0 is French (locale "fr"), 1 English ("en"); the title is the list's name; one
// entry per pair, each with its French text as translation 0 and its English text as translation 1.
QByteArray toKvtml(const WordList& list);

// The format a file is written in: its suffix decides (".csv" or ".kvtml", in any case); a name with
// neither takes the format the teacher chose.
Format formatFor(const QString& path, Format chosen);

// Writes the list to `path` in `format`, replacing the file at once and whole. On failure returns
// false and, when error is given, a sentence for the teacher.
bool write(const QString& path, const WordList& list, Format format, QString* error = nullptr);

}  // namespace ListExport
