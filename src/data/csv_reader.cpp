#include "data/csv_reader.h"

#include <map>

namespace CsvReader {
namespace {

// How many records the separator is guessed from: enough to outvote a few odd lines, few enough to
// cost nothing on a large file.
constexpr int kSampleRecords = 50;

}  // namespace

Split detectSeparator(QStringView text, const QStringList& candidates)
{
    Split best{candidates.value(0), 0};
    int bestLines = 0;
    for (const QString& candidate : candidates) {
        std::map<qsizetype, int> linesWith;  // field count -> lines split into that many
        for (const Record& record : parse(text, candidate, kSampleRecords))
            if (record.fields.size() > 1)
                ++linesWith[record.fields.size()];
        for (const auto& [fields, lines] : linesWith) {
            if (lines > bestLines) {
                bestLines = lines;
                best = {candidate, static_cast<int>(fields)};
            }
        }
    }
    return best;
}

QList<Record> parse(QStringView text, QStringView separator, int maxRecords)
{
    QList<Record> records;
    Record record;
    record.line = 1;
    QString field;
    bool open = false;     // a field has begun (text, a quote or a separator before it)
    bool written = false;  // the field holds text or a quoted part: a quote now is plain text
    int line = 1;
    const qsizetype size = text.size();
    qsizetype i = 0;
    auto endField = [&] {
        record.fields.append(field);
        field.clear();
        open = written = false;
    };
    while (i < size && (maxRecords < 0 || records.size() < maxRecords)) {
        const QChar c = text[i];
        if (c == u'"' && !written) {
            // A quoted field: up to the quote that is not doubled.
            open = written = true;
            for (++i; i < size; ++i) {
                const QChar q = text[i];
                if (q == u'"') {
                    if (i + 1 < size && text[i + 1] == u'"') {
                        field.append(u'"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q == u'\n' || (q == u'\r' && !(i + 1 < size && text[i + 1] == u'\n')))
                    ++line;
                field.append(q);
            }
        } else if (!separator.isEmpty() && text.sliced(i).startsWith(separator)) {
            endField();
            open = true;  // the separator begins the next field, empty as it may stay
            i += separator.size();
        } else if (c == u'\r' || c == u'\n') {
            if (open)
                endField();
            if (!record.fields.isEmpty())
                records.append(record);
            record = Record{};
            i += (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ? 2 : 1;
            record.line = ++line;
        } else {
            open = written = true;
            field.append(c);
            ++i;
        }
    }
    if (maxRecords >= 0 && records.size() >= maxRecords)
        return records;
    if (open)
        endField();
    if (!record.fields.isEmpty())
        records.append(record);
    return records;
}

}  // namespace CsvReader
