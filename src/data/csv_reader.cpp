#include "data/csv_reader.h"

#include <algorithm>
#include <array>

namespace CsvReader {
namespace {

// How many records the separator is guessed from: enough to outvote a few odd lines, few enough to
// cost nothing on a large file.
constexpr int kSampleRecords = 50;

constexpr std::array<QChar, 3> kCandidates = {u'\t', u';', u','};

}  // namespace

QChar detectSeparator(QStringView text)
{
    std::array<int, 3> recordsWith{};  // records holding each candidate outside quotes
    std::array<bool, 3> inRecord{};
    int records = 0;
    bool quoted = false;
    bool blank = true;
    auto endRecord = [&] {
        if (!blank) {
            for (size_t k = 0; k < kCandidates.size(); ++k)
                recordsWith[k] += inRecord[k] ? 1 : 0;
            ++records;
        }
        inRecord = {};
        blank = true;
    };
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size() && records < kSampleRecords; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;  // a doubled quote stands for one
                else
                    quoted = false;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            endRecord();
            fieldStart = true;
            continue;
        }
        blank = false;
        if (c == u'"' && fieldStart) {
            quoted = true;
            continue;
        }
        const auto at = std::find(kCandidates.cbegin(), kCandidates.cend(), c);
        fieldStart = at != kCandidates.cend();
        if (fieldStart)
            inRecord[at - kCandidates.cbegin()] = true;
    }
    endRecord();
    size_t best = kCandidates.size() - 1;
    for (size_t k = 0; k < kCandidates.size(); ++k) {
        if (recordsWith[k] > recordsWith[best] ||
            (recordsWith[k] == recordsWith[best] && k < best && recordsWith[k] > 0))
            best = k;
    }
    return kCandidates[best];
}

QList<Record> parse(QStringView text, QChar separator)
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
    while (i < size) {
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
        } else if (c == separator) {
            endField();
            open = true;  // the separator begins the next field, empty as it may stay
            ++i;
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
    if (open)
        endField();
    if (!record.fields.isEmpty())
        records.append(record);
    return records;
}

}  // namespace CsvReader
