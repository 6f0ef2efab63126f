#include "data/list_import.h"

#include "data/csv_reader.h"
#include "data/kvtml_reader.h"
#include "data/word_list_file.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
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

// A first row is a header when every cell of it that is not empty is a column heading, and there
// are at least two: a word and its meaning are hardly ever both of these.
bool looksLikeHeader(const QStringList& row)
{
    static const QSet<QString> headings = {
        u"term"_s,        u"terms"_s,      u"definition"_s, u"definitions"_s, u"meaning"_s, u"meanings"_s,
        u"translation"_s, u"traduction"_s, u"front"_s,      u"back"_s,        u"langue"_s,  u"language"_s,
    };
    int filled = 0;
    for (const QString& cell : row) {
        if (cell.trimmed().isEmpty())
            continue;
        if (!isFrenchHeading(cell) && !isEnglishHeading(cell) && !headings.contains(folded(cell)))
            return false;
        ++filled;
    }
    return filled >= 2;
}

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

// The French and English columns: named by the header when it names them, otherwise French is the
// column with the most French-looking cells (the first on a tie) and English the first other one.
void guessColumns(Source& source)
{
    const int columns = static_cast<int>(source.columns.size());
    int french = -1;
    int english = -1;
    if (source.header) {
        const QStringList& head = source.rows.first();
        for (int c = 0; c < head.size(); ++c) {
            if (french < 0 && isFrenchHeading(head.at(c)))
                french = c;
            else if (english < 0 && isEnglishHeading(head.at(c)))
                english = c;
        }
    }
    if (french < 0) {
        std::vector<int> score(std::max(columns, 1), 0);
        const qsizetype first = source.header ? 1 : 0;
        for (qsizetype r = first; r < std::min<qsizetype>(source.rows.size(), first + kGuessRows); ++r) {
            const QStringList& row = source.rows.at(r);
            for (int c = 0; c < row.size(); ++c)
                score[c] += looksFrench(row.at(c)) ? 1 : 0;
        }
        french = 0;
        for (int c = 1; c < columns; ++c)
            if (c != english && score[c] > score[french])
                french = c;
    }
    if (english < 0 || english == french)
        english = french == 0 ? 1 : 0;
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

Source readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Source source;
        source.error =
            u"Parlevo could not open the file \"%1\" (%2)."_s.arg(QFileInfo(path).fileName(), file.errorString());
        return source;
    }
    return readBytes(file.readAll(), path);
}

Source readBytes(const QByteArray& bytes, const QString& fileName)
{
    // A KVTML file by its name, or by its first markup (after a byte-order mark and blanks, in UTF-8 or
    // UTF-16) whatever it is called.
    const QString start = TextFile::decode(bytes.left(256)).trimmed();
    if (QFileInfo(fileName).suffix().compare("kvtml"_L1, Qt::CaseInsensitive) == 0 || start.startsWith("<?xml"_L1) ||
        start.startsWith("<kvtml"_L1))
        return readKvtml(bytes, fileName);
    return readCsv(bytes, fileName);
}

Source readCsv(const QByteArray& bytes, const QString& fileName)
{
    Source source;
    source.format = Format::Csv;
    source.suggestedName = cutName(baseName(fileName));
    const QString text = TextFile::decode(bytes);
    const QList<CsvReader::Record> records = CsvReader::parse(text, CsvReader::detectSeparator(text));
    source.rows.reserve(records.size());
    source.places.reserve(records.size());
    for (const CsvReader::Record& record : records) {
        source.rows.append(record.fields);
        source.places.append(record.line);
    }
    const int columns = std::max(columnCount(source.rows), 2);
    source.header = !source.rows.isEmpty() && looksLikeHeader(source.rows.first());
    for (int c = 0; c < columns; ++c) {
        const QString heading = source.header ? source.rows.first().value(c).trimmed() : QString();
        source.columns.append(heading.isEmpty() ? u"Column %1"_s.arg(c + 1) : heading);
    }
    guessColumns(source);
    return source;
}

Source readKvtml(const QByteArray& bytes, const QString& fileName)
{
    Source source;
    source.format = Format::Kvtml;
    const KvtmlReader::Document document = KvtmlReader::read(bytes);
    if (!document.error.isEmpty()) {
        source.error = document.error;
        return source;
    }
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

Plan plan(const Source& source, const Choice& choice, const QStringList& fileLines)
{
    Plan result;
    const bool fileInCodePage = std::all_of(fileLines.cbegin(), fileLines.cend(),
                                            [](const QString& line) { return TextFile::fitsWindows1252(line); });
    result.wanted = cutName(choice.name);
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
    for (qsizetype r = choice.header ? 1 : 0; r < source.rows.size(); ++r) {
        const QStringList& row = source.rows.at(r);
        const int place = source.places.value(r);
        if (std::all_of(row.cbegin(), row.cend(), [](const QString& cell) { return cell.trimmed().isEmpty(); }))
            continue;
        const QString french = row.value(choice.frenchColumn).trimmed();
        const QString english = row.value(choice.englishColumn).trimmed();
        std::optional<Reason> reason;
        if (source.format == Format::Csv && row.size() == 1)
            reason = Reason::NoSeparator;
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
        result.french.append(french);
        result.english.append(english);
    }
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

QString summary(const Source& source, const Plan& plan)
{
    const qsizetype pairs = plan.french.size();
    QString text = pairs == 1 ? u"1 pair was imported into the new list \"%1\"."_s.arg(plan.name)
                              : u"%1 pairs were imported into the new list \"%2\"."_s.arg(pairs).arg(plan.name);
    if (plan.wanted != plan.name)
        text += u" The name \"%1\" was in the list file already, so the list was given this one."_s.arg(plan.wanted);
    if (plan.leftOut.isEmpty())
        return text;
    // One line a reason, in the order the reasons first turn up in the file.
    std::map<Reason, QList<int>> byReason;
    for (const LeftOut& left : plan.leftOut)
        byReason[left.reason].append(left.place);
    std::vector<std::pair<Reason, QList<int>>> groups(byReason.cbegin(), byReason.cend());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second.first() < b.second.first(); });
    text += u"\n\nLeft out:"_s;
    for (const auto& [reason, places] : groups) {
        const QString word = placeWord(source.format, places.size());
        text += u"\n- %1 %2 %3 (%4 %5)"_s.arg(places.size()).arg(word, reasonText(reason), word, placeList(places));
    }
    return text;
}

}  // namespace ListImport
