#include "data/high_scores.h"

#include "platform/data_lock.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int kScoresOffset = 33;

int nameOffset(int entry) { return entry * HighScoreRecord::NameWidth; }
int scoreOffset(int entry) { return kScoresOffset + entry * HighScoreRecord::ScoreWidth; }
} // namespace

HighScoreRecord::HighScoreRecord() : bytes_(Size, ' ') {}

HighScoreRecord HighScoreRecord::fresh()
{
    HighScoreRecord record;
    record.bytes_.fill('\0');
    for (int k = 1; k <= Entries; ++k) {
        record.setName(k, QStringLiteral("---"));
        record.setScore(k, QStringLiteral("0"));
    }
    return record;
}

HighScoreRecord HighScoreRecord::fromBytes(const QByteArray& bytes)
{
    HighScoreRecord record;
    record.bytes_.replace(0, std::min<qsizetype>(bytes.size(), Size), bytes.left(Size));
    return record;
}

QString HighScoreRecord::name(int entry) const
{
    return TextFile::decode(bytes_.mid(nameOffset(entry), NameWidth));
}

QString HighScoreRecord::score(int entry) const
{
    return TextFile::decode(bytes_.mid(scoreOffset(entry), ScoreWidth));
}

void HighScoreRecord::setName(int entry, const QString& value)
{
    bytes_.replace(nameOffset(entry), NameWidth, TextFile::encodeWindows1252(value.left(NameWidth).leftJustified(NameWidth)));
}

void HighScoreRecord::setScore(int entry, const QString& value)
{
    bytes_.replace(scoreOffset(entry), ScoreWidth, TextFile::encodeWindows1252(value.left(ScoreWidth).leftJustified(ScoreWidth)));
}

QString HighScoreRecord::shown(const QString& field)
{
    return field.trimmed().isEmpty() ? QStringLiteral("-------") : field;
}

int HighScoreRecord::placeFor(std::int32_t score) const
{
    static const QRegularExpression canonical(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
    for (int p = 1; p <= Entries; ++p) {
        QString s = this->score(p);
        s.remove(QLatin1Char(' '));
        s.remove(QChar(0));
        if (s.isEmpty())
            return p;
        if (canonical.match(s).hasMatch()) {
            if (score >= s.toLongLong())
                return p;
            continue;
        }
        bool isNumber = false;
        const double other = s.toDouble(&isNumber);
        if (!isNumber || (other >= 0 && other < 1))
            return p;
    }
    return 0;
}

void HighScoreRecord::insert(int place, const QString& initials, std::int32_t score)
{
    if (place < 1 || place > Entries)
        return;
    const QString lowered = initials.toLower();
    const QString stored = (lowered == QLatin1String("fuc") || lowered == QLatin1String("fuk")) ? QStringLiteral("WIN") : initials;
    for (int k = Entries; k > place; --k) {
        setName(k, name(k - 1));
        setScore(k, this->score(k - 1));
    }
    setName(place, stored);
    setScore(place, signSpaced(score));
}

QString signSpaced(std::int64_t value)
{
    return value >= 0 ? QStringLiteral(" ") + QString::number(value) : QString::number(value);
}

namespace HighScoreFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }

namespace {

// The score file is every student's to write: a failure names the folder, so that a set-up that keeps
// students out of it is put right rather than scores being lost without a word.
QString setUpHint(const QString& folder)
{
    return QStringLiteral("Ask the person who set up the folder \"%1\" to let every student write the file %2 there.")
        .arg(QDir::toNativeSeparators(folder), FileName);
}

QString notSaved(const QString& folder, const QString& reason)
{
    return QStringLiteral("Parlevo could not save the high scores (%1). ").arg(reason) + setUpHint(folder);
}

bool replaceWhole(const QString& folder, const QByteArray& bytes, QString* error)
{
    QString why;
    if (TextFile::writeBytes(pathIn(folder), bytes, &why, FolderRoles::FileRole::Scores))
        return true;
    if (error)
        *error = why + QLatin1Char(' ') + setUpHint(folder);
    return false;
}

} // namespace

bool createIfMissing(const QString& folder, QString* error)
{
    if (QFile::exists(pathIn(folder)))
        return true;
    QByteArray bytes;
    const HighScoreRecord record = HighScoreRecord::fresh();
    for (int n = 0; n < 10; ++n)
        bytes += record.bytes();
    return replaceWhole(folder, bytes, error);
}

HighScoreRecord read(const QString& folder, int recordNumber)
{
    QFile file(pathIn(folder));
    if (recordNumber < 1 || !file.open(QIODevice::ReadOnly))
        return HighScoreRecord();
    if (!file.seek(static_cast<qint64>(recordNumber - 1) * HighScoreRecord::Size))
        return HighScoreRecord();
    return HighScoreRecord::fromBytes(file.read(HighScoreRecord::Size));
}

bool write(const QString& folder, int recordNumber, const HighScoreRecord& record, QString* error)
{
    if (recordNumber < 1)
        return false;
    if (!createIfMissing(folder, error))
        return false;
    const qint64 offset = static_cast<qint64>(recordNumber - 1) * HighScoreRecord::Size;
    QFile file(pathIn(folder));
    // The record is written over the old one, in place and in one write: in a classroom folder students
    // may write the file but not replace it, and a single write of a record is never seen half done.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        if (error)
            *error = notSaved(folder, file.errorString());
        return false;
    }
    if (file.size() >= offset + HighScoreRecord::Size) {
        if (file.seek(offset) && file.write(record.bytes()) == HighScoreRecord::Size)
            return true;
        if (error)
            *error = notSaved(folder, file.errorString());
        return false;
    }
    // A file cut short grows: it is rewritten whole, with blank records up to this one.
    QByteArray bytes = file.readAll();
    file.close();
    const HighScoreRecord blank;
    while (bytes.size() < offset)
        bytes += blank.bytes().left(std::min<qsizetype>(HighScoreRecord::Size, offset - bytes.size()));
    bytes.replace(offset, HighScoreRecord::Size, record.bytes());
    return replaceWhole(folder, bytes, error);
}

void remove(const QString& folder) { QFile::remove(pathIn(folder)); }

int insertScore(const QString& folder, int recordNumber, std::int32_t score, const QString& initials,
                HighScoreRecord* result, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return 0;
    HighScoreRecord record = read(folder, recordNumber);
    const int place = record.placeFor(score);
    if (place == 0)
        return 0;
    record.insert(place, initials, score);
    if (result)
        *result = record;
    if (!lock.check(error))
        return 0;
    return write(folder, recordNumber, record, error) ? place : 0;
}

} // namespace HighScoreFile
