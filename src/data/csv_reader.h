#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Spreadsheet text as a table: comma-, semicolon- or tab-separated values with fields quoted as
// spreadsheets write them (a quoted field may hold the separator, line breaks and doubled quotes).
namespace CsvReader {

struct Record {
    QStringList fields;
    int line = 0;  // the file line (from 1) on which the record starts
};

// The separator the text is written with: of tab, semicolon and comma, the one found outside quotes
// on the most of the first records; a tie goes to tab, then semicolon, then comma (a phrase may hold
// a comma far more often than a tab). A text with none of them gives a comma.
QChar detectSeparator(QStringView text);

// Every record of the text. Records end at CR LF, LF or a lone CR outside quotes; a quoted field
// runs to its closing quote, "" inside it standing for one quote, and text after the closing quote
// is kept as written. A quote that is never closed takes the rest of the text into its field.
QList<Record> parse(QStringView text, QChar separator);

}  // namespace CsvReader
