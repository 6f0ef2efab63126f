#include "data/list_import.h"

#include "data/csv_reader.h"
#include "data/kvtml_reader.h"
#include "data/word_list_file.h"
#include "platform/safe_open.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace ListImport {

using namespace Qt::StringLiterals;

namespace {

// How many rows the French column is guessed from.
constexpr int kGuessRows = 200;

QString baseName(const QString& fileName) { return QFileInfo(fileName).completeBaseName(); }

QString cutName(const QString& name) { return name.simplified().left(WordListFile::MaxNameLength); }

QString folded(const QString& text)
{
    // Lower case without accents, so "Français" and "francais" are the same heading.
    QString out;
    for (QChar c : text.trimmed().toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out;
}

bool isFrenchHeading(const QString& cell)
{
    const QString f = folded(cell);
    return f == "french"_L1 || f == "francais"_L1 || f.startsWith("french "_L1) || f.startsWith("mot francais"_L1);
}

bool isEnglishHeading(const QString& cell)
{
    const QString f = folded(cell);
    return f == "english"_L1 || f == "anglais"_L1 || f.startsWith("english "_L1) || f.startsWith("sens anglais"_L1);
}

bool isHeading(const QString& cell)
{
    static const QSet<QString> headings = {
        u"term"_s,    u"terms"_s,    u"terme"_s,       u"termes"_s,     u"definition"_s, u"definitions"_s,
        u"meaning"_s, u"meanings"_s, u"translation"_s, u"traduction"_s, u"front"_s,      u"back"_s,
        u"langue"_s,  u"language"_s, u"word"_s,        u"words"_s,
    };
    return isFrenchHeading(cell) || isEnglishHeading(cell) || headings.contains(folded(cell));
}

// A first row is a header when at least two of its cells name a language or say "term", "definition"
// and the like: a word and its meaning are hardly ever both such names. Its other cells name columns
// of notes, tags or pages, which are offered but never guessed.
bool looksLikeHeader(const QStringList& row) { return std::count_if(row.cbegin(), row.cend(), isHeading) >= 2; }

// How French a cell looks: an accented letter of French, or a French article at its start.
bool looksFrench(const QString& cell)
{
    static const QString accents =
        u"\u00E0\u00E2\u00E4\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F6\u00F9\u00FB\u00FC\u00FF\u0153\u00E6"_s;
    const QString lower = cell.trimmed().toLower();
    for (QChar c : lower)
        if (accents.contains(c))
            return true;
    static const QStringList articles = {u"le "_s, u"la "_s,  u"les "_s, u"l'"_s, u"l\u2019"_s,
                                         u"un "_s, u"une "_s, u"des "_s, u"du "_s};
    return std::any_of(articles.cbegin(), articles.cend(), [&](const QString& a) { return lower.startsWith(a); });
}

int columnCount(const QList<QStringList>& rows)
{
    qsizetype most = 0;
    for (const QStringList& row : rows)
        most = std::max(most, row.size());
    return static_cast<int>(most);
}

// The French and English columns. Columns of tags, decks and the like are never guessed; when the
// columns have names and at least two of them are languages or the usual words, only those are. Of
// them, French is the one named French, else the one with the most French-looking cells (the first
// on a tie), and English the one named English, else the first other one.
void guessColumns(Source& source)
{
    const int columns = static_cast<int>(source.columns.size());
    QList<int> candidates;
    for (int c = 0; c < columns; ++c)
        if (!source.otherColumns.contains(c))
            candidates.append(c);
    QList<int> named;
    for (int c : candidates)
        if (isHeading(source.columns.at(c)))
            named.append(c);
    if (named.size() >= 2)
        candidates = named;
    if (candidates.size() < 2)
        candidates = {0, 1};

    int french = -1;
    int english = -1;
    for (int c : candidates) {
        if (french < 0 && isFrenchHeading(source.columns.value(c)))
            french = c;
        else if (english < 0 && isEnglishHeading(source.columns.value(c)))
            english = c;
    }
    if (french < 0) {
        std::vector<int> score(std::max(columns, 2), 0);
        const qsizetype first = source.header ? 1 : 0;
        for (qsizetype r = first; r < std::min<qsizetype>(source.rows.size(), first + kGuessRows); ++r) {
            const QStringList& row = source.rows.at(r);
            for (int c = 0; c < std::min<int>(row.size(), columns); ++c)
                score[c] += looksFrench(row.at(c)) ? 1 : 0;
        }
        for (int c : candidates)
            if (c != english && (french < 0 || score[c] > score[french]))
                french = c;
    }
    if (english < 0 || english == french)
        english = *std::find_if(candidates.cbegin(), candidates.cend(), [&](int c) { return c != french; });
    source.frenchColumn = french;
    source.englishColumn = english;
}

QString placeWord(Format format, qsizetype count)
{
    if (format == Format::Kvtml)
        return count == 1 ? u"entry"_s : u"entries"_s;
    return count == 1 ? u"line"_s : u"lines"_s;
}

QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::EmptySide:
        return u"with an empty French or English side"_s;
    case Reason::NoSeparator:
        return u"without a separator between French and English"_s;
    case Reason::LineBreak:
        return u"with a line break inside a word"_s;
    case Reason::Marker:
        return u"holding the text \"<New List>\", which separates the lists"_s;
    case Reason::TooLong:
        return u"with a text longer than %1 characters"_s.arg(MaxTextLength);
    case Reason::CodePage:
        return u"with a character the list file's Windows-1252 code page does not have"_s;
    case Reason::OverCapacity:
        return u"beyond the %1 pairs a list may hold"_s.arg(MaxPairs);
    case Reason::ExtraFields:
        return u"split into more parts than the other lines, so the separator is also inside a word"_s;
    }
    return QString();
}

// "4, 9 and 12", at most `shown` of them and then how many more.
QString placeList(const QList<int>& places)
{
    constexpr int shown = 8;
    QStringList parts;
    for (qsizetype k = 0; k < std::min<qsizetype>(places.size(), shown); ++k)
        parts.append(QString::number(places.at(k)));
    if (places.size() > shown)
        return parts.join(u", "_s) + u" and %1 more"_s.arg(places.size() - shown);
    if (parts.size() == 1)
        return parts.first();
    const QString last = parts.takeLast();
    return parts.join(u", "_s) + u" and "_s + last;
}

}  // namespace

namespace {

Source failed(const QString& error)
{
    Source source;
    source.error = error;
    return source;
}

QString megabytes(qint64 bytes) { return QLocale::c().toString(static_cast<double>(bytes) / (1024 * 1024), 'f', 1); }

bool startsWith(const QByteArray& bytes, std::initializer_list<const char*> signatures)
{
    return std::any_of(signatures.begin(), signatures.end(), [&](const char* s) { return bytes.startsWith(s); });
}

// What a file that is not text is, as a sentence for the teacher; empty for text. Files of other
// programs are named by their first bytes; beyond them, text never holds NUL bytes and hardly any
// control characters, except UTF-16, whose ASCII letters each come with a zero byte.
QString whatIsNotText(const QByteArray& bytes)
{
    const QString saveAs = u"Save the list from the program that made it as CSV or as text, and import that file."_s;
    if (bytes.startsWith("%PDF"))
        return u"It is a PDF document, not a list saved as text. "_s + saveAs;
    if (bytes.startsWith("PK\x03\x04"))
        return u"It is a compressed archive (a spreadsheet workbook or an app's package), not a list saved as "
               u"text. "_s +
               saveAs;
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return u"It is an older office document or workbook, not a list saved as text. "_s + saveAs;
    if (startsWith(bytes, {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}))
        return {};  // a byte-order mark says what the text is

    const qsizetype sample = std::min<qsizetype>(bytes.size(), 64 * 1024);
    qsizetype zeros = 0, evenZeros = 0, oddZeros = 0, controls = 0;
    for (qsizetype i = 0; i < sample; ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b == 0) {
            ++zeros;
            ++((i % 2 == 0) ? evenZeros : oddZeros);
        } else if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) {
            ++controls;
        }
    }
    if (zeros > 0) {
        // ASCII letters in UTF-16 each have a zero byte, after them (little-endian) or before them.
        const qsizetype pairs = sample / 2;
        if (oddZeros * 10 >= pairs * 3 && evenZeros * 20 <= oddZeros)
            return u"It is Unicode text (UTF-16) saved without the mark that says so, which cannot be read "
                   u"reliably. Save it again as UTF-8 text, or as Unicode text with its mark."_s;
        if (evenZeros * 10 >= pairs * 3 && oddZeros * 20 <= evenZeros)
            return u"It is Unicode text (UTF-16, big-endian) saved without the mark that says so, which cannot be "
                   u"read reliably. Save it again as UTF-8 text, or as Unicode text with its mark."_s;
    }
    if (zeros > 0 || (controls >= 3 && controls * 100 >= sample)) {
        if (startsWith(bytes, {"\177ELF", "MZ", "#!"}))
            return u"It is a program, not a word list."_s;
        if (startsWith(bytes, {"\x89PNG", "\xFF\xD8\xFF", "GIF8", "BM"}))
            return u"It is a picture, not a word list."_s;
        return u"It holds binary data, not text: it is not a word list saved as text. "_s + saveAs;
    }

    // Damaged UTF-8: a file whose non-ASCII characters are mostly well-formed UTF-8 but not all of
    // them. A Windows-1252 file hardly ever holds a well-formed sequence at all, and reading damaged
    // UTF-8 as Windows-1252 would garble every accent of it.
    if (QByteArrayView(bytes).isValidUtf8())
        return {};
    qsizetype wellFormed = 0, broken = 0;
    int line = 1, firstBrokenLine = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x80) {
            line += b == '\n' ? 1 : 0;
            ++i;
            continue;
        }
        const qsizetype length = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? (b < 0xF0 ? 3 : 0) : b >= 0xC2 ? 2 : 0;
        bool ok = length > 0 && i + length <= bytes.size();
        for (qsizetype k = 1; ok && k < length; ++k)
            ok = (static_cast<unsigned char>(bytes.at(i + k)) & 0xC0) == 0x80;
        if (ok) {
            // Overlong forms and surrogates are errors too, which the decoder finds.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            utf8.decode(QByteArrayView(bytes).sliced(i, length));
            ok = !utf8.hasError();
        }
        if (ok) {
            ++wellFormed;
            i += length;
        } else {
            if (broken++ == 0)
                firstBrokenLine = line;
            ++i;
        }
    }
    if (broken > 0 && wellFormed >= broken)
        return u"It is UTF-8 text with damaged characters (the first on line %1), which would come in garbled. "
               u"Save it again as UTF-8 from the program that made it."_s.arg(firstBrokenLine);
    return {};
}

// The header lines a flash-card app writes at the top of its plain-text export, "#separator:tab",
// "#html:true", "#columns:Front<tab>Back<tab>Tags", "#tags column:3"...
struct ExportHeader {
    QString separator;
    std::optional<bool> html;
    QString columns;                   // the names, split with the separator
    QHash<int, QString> otherColumns;  // the columns of tags, decks, note types and ids, and their names
};

QString separatorNamed(const QString& value)
{
    static const QHash<QString, QString> names = {
        {u"tab"_s, u"\t"_s},  {u"semicolon"_s, u";"_s}, {u"comma"_s, u","_s},
        {u"space"_s, u" "_s}, {u"pipe"_s, u"|"_s},      {u"colon"_s, u":"_s},
    };
    return names.value(value.trimmed().toLower(), value.size() == 1 ? value : QString());
}

// Reads the header lines off the top of `text`, leaving blank lines in their place so that every
// other line keeps its number.
ExportHeader takeExportHeader(QString& text)
{
    static const QHash<QString, QString> columnNames = {
        {u"tags"_s, u"Tags"_s}, {u"deck"_s, u"Deck"_s}, {u"notetype"_s, u"Note type"_s}, {u"guid"_s, u"Id"_s}};
    ExportHeader header;
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u'#') {
        qsizetype end = at;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        const QString line = text.mid(at + 1, end - at - 1);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            break;
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1);
        if (key == "separator"_L1) {
            header.separator = separatorNamed(value);
        } else if (key == "html"_L1) {
            header.html = value.trimmed().compare("true"_L1, Qt::CaseInsensitive) == 0;
        } else if (key == "columns"_L1) {
            header.columns = value;
        } else if (key.endsWith(" column"_L1) && columnNames.contains(key.chopped(7))) {
            bool ok = false;
            const int column = value.trimmed().toInt(&ok);
            if (ok && column >= 1)
                header.otherColumns.insert(column - 1, columnNames.value(key.chopped(7)));
        } else if (!QStringList{u"notetype"_s, u"deck"_s, u"tags"_s, u"if matches"_s}.contains(key)) {
            break;
        }
        text.replace(at, end - at, QString());
        while (at < text.size() && (text.at(at) == u'\n' || text.at(at) == u'\r'))
            ++at;
    }
    return header;
}

// Whether a field holds HTML beyond doubt: a line break tag, a closing tag or a named or numbered
// character. A lone "<" or "&" is a word's own.
bool plainlyMarkup(const QString& field)
{
    if (!field.contains(u'<') && !field.contains(u'&'))
        return false;
    static const QRegularExpression markup(uR"(<br\s*/?>|</[a-z][a-z0-9]*\s*>|&(?:[a-z]+|#[0-9]+|#x[0-9a-f]+);)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    return markup.match(field).hasMatch();
}

// Splits `source.text` into rows with `separator` (the export header's, else the one that splits the
// lines best) and names and guesses the columns.
void split(Source& source, const QString& chosen)
{
    QString text = source.text;
    const ExportHeader header = takeExportHeader(text);
    const CsvReader::Split found = CsvReader::detectSeparator(text, separators());
    source.separator = !chosen.isEmpty() ? chosen : !header.separator.isEmpty() ? header.separator : found.separator;
    source.html = header.html.value_or(false);
    source.otherColumns = header.otherColumns.keys();
    source.rows.clear();
    source.places.clear();
    source.columns.clear();

    const QList<CsvReader::Record> records = CsvReader::parse(text, source.separator);
    std::map<qsizetype, int> linesWith;
    source.rows.reserve(records.size());
    source.places.reserve(records.size());
    const bool anyHtml = !header.html.has_value() || *header.html;
    for (const CsvReader::Record& record : records) {
        QStringList fields = record.fields;
        // A field without a tag, an entity or a line break reads as HTML as it reads as text (but for
        // runs of spaces), and most fields of an export are such: they are left as they are, which
        // spares the HTML reader thousands of calls.
        if (anyHtml)
            for (QString& field : fields)
                if (source.html
                        ? field.contains(u'<') || field.contains(u'&') || field.contains(u'\n') || field.contains(u'\r')
                        : plainlyMarkup(field))
                    field = plainFromHtml(field);
        if (fields.size() > 1)
            ++linesWith[fields.size()];
        source.rows.append(fields);
        source.places.append(record.line);
    }
    source.fields = 0;
    int most = 0;
    for (const auto& [fields, lines] : linesWith)
        if (lines > most) {
            most = lines;
            source.fields = static_cast<int>(fields);
        }

    const QStringList named = header.columns.isEmpty() ? QStringList() : header.columns.split(source.separator);
    const int columns = std::max({columnCount(source.rows), 2, static_cast<int>(named.size())});
    source.header = named.isEmpty() && !source.rows.isEmpty() && looksLikeHeader(source.rows.first());
    for (int c = 0; c < columns; ++c) {
        QString heading = (source.header ? source.rows.first().value(c) : named.value(c)).trimmed();
        if (heading.isEmpty())
            heading = header.otherColumns.value(c);
        source.columns.append(heading.isEmpty() ? u"Column %1"_s.arg(c + 1) : heading);
    }
    guessColumns(source);
}

// Opens `path` for reading only when it is an ordinary file: a named pipe or a device is refused
// before it is read from, and opening never waits for a pipe's writer.
bool openRegular(QFile& file, const QString& path, qint64& size, QString& error)
{
    if (!SafeOpen::forReading(file, path, SafeOpen::Owner::anyone(), &error)) {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile())
            error = info.isDir() ? u"it is a folder"_s : u"it is not an ordinary file"_s;
        return false;
    }
    size = file.size();
    return true;
}

bool isKvtml(const QByteArray& start, const QString& fileName)
{
    const QString text = TextFile::decode(start.left(256)).trimmed();
    return QFileInfo(fileName).suffix().compare("kvtml"_L1, Qt::CaseInsensitive) == 0 || text.startsWith("<?xml"_L1) ||
           text.startsWith("<kvtml"_L1);
}

}  // namespace

QStringList separators() { return {u"\t"_s, u";"_s, u","_s, u" - "_s, u" \u2013 "_s, u"|"_s, u":"_s}; }

QString plainFromHtml(const QString& html)
{
    // Qt's HTML reader ends blocks and <br> with line breaks and reads entities (&nbsp; as a space).
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    QStringList parts;
    for (const QString& part : text.split(u'\n'))
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    return parts.join(u" / "_s);
}

Source readFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file;
    qint64 size = 0;
    QString why;
    if (!openRegular(file, path, size, why))
        return failed(u"Parlevo could not open the file \"%1\" (%2)."_s.arg(name, why));
    if (size > MaxFileSize)
        return failed(u"The file is %1 MB, far larger than any word list; files of up to %2 MB can be imported."_s.arg(
            megabytes(size), megabytes(MaxFileSize)));

    // Separated text is read only as far as MaxLinesRead lines; the rest of a long file would never
    // reach the list. KVTML and UTF-16 text are read whole, within the size above.
    constexpr qint64 chunk = 64 * 1024;
    QByteArray bytes = file.read(chunk);
    const bool whole = isKvtml(bytes, path) || startsWith(bytes, {"\xFF\xFE", "\xFE\xFF"});
    int lines = 0;
    qsizetype scanned = 0;
    qsizetype cut = -1;  // where the line after the last one read begins
    while (true) {
        // Line ends as the readers take them: LF, CR LF and a lone CR.
        for (; !whole && cut < 0 && scanned < bytes.size(); ++scanned) {
            const char c = bytes.at(scanned);
            if (c == '\r' && scanned + 1 == bytes.size() && !file.atEnd())
                break;  // a CR LF may be split between two reads
            if (c == '\r' && scanned + 1 < bytes.size() && bytes.at(scanned + 1) == '\n')
                continue;
            if ((c == '\n' || c == '\r') && ++lines == MaxLinesRead)
                cut = scanned + 1;
        }
        if (cut >= 0 || file.atEnd() || bytes.size() >= MaxFileSize)
            break;
        const QByteArray more = file.read(std::min(chunk, MaxFileSize - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    const bool cutShort = cut >= 0 && (cut < bytes.size() || !file.atEnd());
    if (cutShort)
        bytes.truncate(cut);
    Source source = readBytes(bytes, path);
    // A quoted field running on past the last line read holds a line break, so it is left out.
    if (cutShort && source.error.isEmpty())
        source.unreadFrom = MaxLinesRead + 1;
    return source;
}

Source readBytes(const QByteArray& bytes, const QString& fileName)
{
    const QString notText = whatIsNotText(bytes);
    if (!notText.isEmpty())
        return failed(notText);
    // A KVTML file by its name, or by its first markup (after a byte-order mark and blanks, in UTF-8 or
    // UTF-16) whatever it is called.
    if (isKvtml(bytes, fileName))
        return readKvtml(bytes, fileName);
    return readCsv(bytes, fileName);
}

Source readCsv(const QByteArray& bytes, const QString& fileName)
{
    Source source;
    source.format = Format::Csv;
    source.suggestedName = cutName(baseName(fileName));
    source.text = TextFile::decode(bytes);
    split(source, QString());
    return source;
}

Source withSeparator(const Source& source, const QString& separator)
{
    Source other = source;
    if (source.format == Format::Csv && !separator.isEmpty())
        split(other, separator);
    return other;
}

Source readKvtml(const QByteArray& bytes, const QString& fileName)
{
    Source source;
    source.format = Format::Kvtml;
    const KvtmlReader::Document document = KvtmlReader::read(bytes, MaxLinesRead);
    if (!document.error.isEmpty()) {
        source.error = document.error;
        return source;
    }
    if (document.entriesPassedOver > 0)
        source.unreadFrom = static_cast<int>(document.entries.size()) + 1;
    source.suggestedName = cutName(document.title);
    if (source.suggestedName.isEmpty())
        source.suggestedName = cutName(baseName(fileName));

    // A column for each declared language; a file of one language offers its comments as the meanings.
    QList<KvtmlReader::Language> languages = document.languages;
    if (languages.isEmpty()) {
        // Undeclared languages: whatever the translations are numbered.
        std::set<QString> ids;
        for (const KvtmlReader::Entry& entry : document.entries)
            for (auto it = entry.byLanguage.cbegin(); it != entry.byLanguage.cend(); ++it)
                ids.insert(it.key());
        for (const QString& id : ids)
            languages.append({id, QString(), QString()});
    }
    const bool withComments = languages.size() == 1;
    for (const KvtmlReader::Language& language : languages) {
        QString title = language.name.trimmed();
        if (title.isEmpty())
            title = KvtmlReader::isFrench(language)    ? u"French"_s
                    : KvtmlReader::isEnglish(language) ? u"English"_s
                                                       : u"Language %1"_s.arg(language.id);
        if (!language.locale.trimmed().isEmpty())
            title += u" (%1)"_s.arg(language.locale.trimmed());
        source.columns.append(title);
    }
    if (withComments)
        source.columns.append(u"Comment"_s);
    if (source.columns.size() < 2)
        source.columns.append(u"Column %1"_s.arg(source.columns.size() + 1));

    source.rows.reserve(document.entries.size());
    for (qsizetype e = 0; e < document.entries.size(); ++e) {
        const KvtmlReader::Entry& entry = document.entries.at(e);
        QStringList row;
        for (const KvtmlReader::Language& language : languages)
            row.append(entry.byLanguage.value(language.id).text);
        if (withComments)
            row.append(entry.byLanguage.value(languages.first().id).comment);
        source.rows.append(row);
        source.places.append(static_cast<int>(e + 1));
    }

    // The lessons that hold entries, an entry counted in the first lesson that names it.
    QHash<QString, int> rowOf;
    for (qsizetype e = document.entries.size() - 1; e >= 0; --e)
        rowOf.insert(document.entries.at(e).id, static_cast<int>(e));
    QSet<int> taken;
    for (const KvtmlReader::Lesson& lesson : document.lessons) {
        Lesson found{lesson.name, {}};
        for (const QString& id : lesson.entryIds) {
            const auto row = rowOf.constFind(id);
            if (row != rowOf.cend() && !taken.contains(*row)) {
                taken.insert(*row);
                found.rows.append(*row);
            }
        }
        if (!found.rows.isEmpty()) {
            if (found.name.isEmpty())
                found.name = u"Lesson %1"_s.arg(source.lessons.size() + 1);
            source.lessons.append(found);
        }
    }

    const auto frenchAt = std::find_if(languages.cbegin(), languages.cend(), KvtmlReader::isFrench);
    if (withComments || frenchAt == languages.cend()) {
        guessColumns(source);
        if (withComments) {
            source.frenchColumn = 0;
            source.englishColumn = 1;
        }
    } else {
        source.frenchColumn = static_cast<int>(frenchAt - languages.cbegin());
        const auto englishAt = std::find_if(languages.cbegin(), languages.cend(), KvtmlReader::isEnglish);
        source.englishColumn = englishAt != languages.cend() ? static_cast<int>(englishAt - languages.cbegin())
                                                             : (source.frenchColumn == 0 ? 1 : 0);
    }
    return source;
}

namespace {

// The list of the rows `rows` (every row when empty), under a name made from `wanted`.
Plan planRows(const Source& source, const Choice& choice, const QList<int>& rows, QString wanted,
              const QStringList& fileLines)
{
    Plan result;
    const bool fileInCodePage = std::all_of(fileLines.cbegin(), fileLines.cend(),
                                            [](const QString& line) { return TextFile::fitsWindows1252(line); });
    result.wanted = cutName(wanted);
    if (result.wanted.isEmpty())
        result.wanted = source.suggestedName.isEmpty() ? u"Imported list"_s : source.suggestedName;
    result.name = freeName(result.wanted, fileLines);

    auto unfit = [&](const QString& text) -> std::optional<Reason> {
        if (text.contains(u'\n') || text.contains(u'\r'))
            return Reason::LineBreak;
        if (text == WordListFile::Separator)
            return Reason::Marker;
        if (text.size() > MaxTextLength)
            return Reason::TooLong;
        if (fileInCodePage && !TextFile::fitsWindows1252(text))
            return Reason::CodePage;
        return std::nullopt;
    };
    // French puts a narrow no-break space (or, from some office suites, a figure space) before "?",
    // "!", ":" and ";" and inside guillemets. Windows-1252 has the no-break space, which looks and
    // keeps the same; a UTF-8 list file keeps the narrow one.
    auto nearSpaces = [&](QString& text) {
        if (!fileInCodePage)
            return false;
        const qsizetype before = text.count(QChar(0x202F)) + text.count(QChar(0x2007));
        text.replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2007), QChar(0x00A0));
        return before > 0;
    };
    const qsizetype count = rows.isEmpty() ? source.rows.size() : rows.size();
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype r = rows.isEmpty() ? k : rows.at(k);
        if (r == 0 && choice.header && source.format == Format::Csv)
            continue;
        const QStringList& row = source.rows.at(r);
        const int place = source.places.value(r);
        if (std::all_of(row.cbegin(), row.cend(), [](const QString& cell) { return cell.trimmed().isEmpty(); }))
            continue;
        QString french = row.value(choice.frenchColumn).trimmed();
        QString english = row.value(choice.englishColumn).trimmed();
        const bool near = nearSpaces(french) | nearSpaces(english);
        std::optional<Reason> reason;
        if (source.format == Format::Csv && row.size() == 1)
            reason = Reason::NoSeparator;
        else if (source.format == Format::Csv && source.fields > 1 && row.size() > source.fields &&
                 std::any_of(row.cbegin() + source.fields, row.cend(),
                             [](const QString& cell) { return !cell.trimmed().isEmpty(); }))
            reason = Reason::ExtraFields;
        else if (french.isEmpty() || english.isEmpty())
            reason = Reason::EmptySide;
        else if (!(reason = unfit(french)))
            reason = unfit(english);
        if (!reason && result.french.size() >= MaxPairs)
            reason = Reason::OverCapacity;
        if (reason) {
            result.leftOut.append({place, *reason});
            continue;
        }
        result.nearSpaces += near ? 1 : 0;
        result.french.append(french);
        result.english.append(english);
    }
    return result;
}

}  // namespace

Plan plan(const Source& source, const Choice& choice, const QStringList& fileLines)
{
    return planRows(source, choice, {}, choice.name, fileLines);
}

QList<Plan> plans(const Source& source, const Choice& choice, const QStringList& fileLines)
{
    if (!choice.perLesson || source.lessons.isEmpty())
        return {plan(source, choice, fileLines)};
    // Each list is named against the file and the lists made before it, words included: no name may
    // equal a line a loader could take for it.
    QList<Plan> result;
    QStringList taken = fileLines;
    QSet<int> inLessons;
    auto add = [&](const QList<int>& rows, const QString& wanted) {
        Plan p = planRows(source, choice, rows, wanted, taken);
        if (!p.french.isEmpty())
            taken += block(p);
        result.append(p);
    };
    for (const Lesson& lesson : source.lessons) {
        add(lesson.rows, lesson.name);
        inLessons.unite(QSet<int>(lesson.rows.cbegin(), lesson.rows.cend()));
    }
    QList<int> rest;
    for (int r = 0; r < source.rows.size(); ++r)
        if (!inLessons.contains(r))
            rest.append(r);
    if (!rest.isEmpty())
        add(rest, choice.name);
    return result;
}

QStringList block(const Plan& plan)
{
    QStringList lines{plan.name};
    lines.reserve(1 + 2 * plan.french.size());
    for (qsizetype k = 0; k < plan.french.size(); ++k) {
        lines.append(plan.french.at(k));
        lines.append(plan.english.at(k));
    }
    return lines;
}

QString freeName(const QString& wanted, const QStringList& fileLines)
{
    QSet<QString> taken(fileLines.cbegin(), fileLines.cend());
    taken.insert(WordListFile::NoLists);
    taken.insert(WordListFile::Separator);
    if (!taken.contains(wanted))
        return wanted;
    for (int n = 2;; ++n) {
        const QString suffix = u" (%1)"_s.arg(n);
        const QString name = wanted.left(WordListFile::MaxNameLength - suffix.size()) + suffix;
        if (!taken.contains(name))
            return name;
    }
}

namespace {

// What was left out of the lists and why, the notes on narrow spaces and on a long file, for the
// summaries.
QString leftOutText(const Source& source, const QList<Plan>& plans)
{
    QString text;
    int near = 0;
    QList<LeftOut> leftOut;
    for (const Plan& p : plans) {
        near += p.nearSpaces;
        leftOut += p.leftOut;
    }
    if (near > 0)
        text += (near == 1 ? u" In 1 pair, "_s : u" In %1 pairs, "_s.arg(near)) +
                u"narrow spaces became no-break spaces, which the list file's Windows-1252 code page has."_s;
    if (source.unreadFrom > 0)
        text +=
            u" Only the first %1 %2 of the file were read: a list holds at most %3 pairs."_s.arg(source.unreadFrom - 1)
                .arg(placeWord(source.format, source.unreadFrom - 1))
                .arg(MaxPairs);
    if (leftOut.isEmpty())
        return text;
    // One line a reason, in the order the reasons first turn up in the file.
    std::map<Reason, QList<int>> byReason;
    for (const LeftOut& left : leftOut)
        byReason[left.reason].append(left.place);
    std::vector<std::pair<Reason, QList<int>>> groups(byReason.cbegin(), byReason.cend());
    for (auto& group : groups)
        std::sort(group.second.begin(), group.second.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second.first() < b.second.first(); });
    text += u"\n\nLeft out:"_s;
    for (const auto& [reason, places] : groups) {
        const QString word = placeWord(source.format, places.size());
        text += u"\n- %1 %2 %3 (%4 %5)"_s.arg(places.size()).arg(word, reasonText(reason), word, placeList(places));
    }
    return text;
}

QString pairCount(qsizetype pairs) { return pairs == 1 ? u"1 pair"_s : u"%1 pairs"_s.arg(pairs); }

}  // namespace

QString summary(const Source& source, const Plan& plan)
{
    const qsizetype pairs = plan.french.size();
    QString text = pairs == 1 ? u"1 pair was imported into the new list \"%1\"."_s.arg(plan.name)
                              : u"%1 pairs were imported into the new list \"%2\"."_s.arg(pairs).arg(plan.name);
    if (plan.wanted != plan.name)
        text += u" The name \"%1\" was in the list file already, so the list was given this one."_s.arg(plan.wanted);
    return text + leftOutText(source, {plan});
}

QString summary(const Source& source, const QList<Plan>& plans)
{
    if (plans.size() == 1)
        return summary(source, plans.first());
    const auto made = std::count_if(plans.cbegin(), plans.cend(), [](const Plan& p) { return !p.french.isEmpty(); });
    QString text = made == 1 ? u"1 list was imported, one for each lesson:"_s
                             : u"%1 lists were imported, one for each lesson:"_s.arg(made);
    for (const Plan& p : plans) {
        if (p.french.isEmpty())
            continue;
        text += u"\n- \"%1\": %2"_s.arg(p.name, pairCount(p.french.size()));
        if (p.wanted != p.name)
            text += u" (\"%1\" was in the list file already)"_s.arg(p.wanted);
    }
    return text + leftOutText(source, plans);
}

}  // namespace ListImport
