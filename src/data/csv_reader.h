#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Spreadsheet text as a table: values separated by a tab, a semicolon, a comma or another separator
// ("-" between spaces, "|", ":"), with fields quoted as spreadsheets write them (a quoted field may
// hold the separator, line breaks and doubled quotes).
namespace CsvReader {

struct Record {
    QStringList fields;
    int line = 0;  // the file line (from 1) on which the record starts
};

struct Split {
    QString separator;
    int fields = 0;  // how many fields most lines split into (0 when no line splits)
};

// Of `candidates`, the separator that splits the most of the first records of the text into the same
// number of fields (at least two), quotes respected; a tie goes to the earlier candidate, so a phrase
// holding a stray comma never outvotes the separator every line holds. A text that none of them
// splits gives the first candidate.
Split detectSeparator(QStringView text, const QStringList& candidates);

// Every record of the text. Records end at CR LF, LF or a lone CR outside quotes; a quoted field
// runs to its closing quote, "" inside it standing for one quote, and text after the closing quote
// is kept as written. A quote that is never closed takes the rest of the text into its field.
QList<Record> parse(QStringView text, QStringView separator, int maxRecords = -1);

}  // namespace CsvReader
