#include "data/high_scores.h"

#include "platform/data_lock.h"
#include "platform/folder_roles.h"
#include "platform/folders.h"
#include "platform/safe_open.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Where a score field ranks, as the placing rule reads it: a whole number as the program writes it by
// its value; another number of at least 0 and below 1 gives way to any score, and any other number
// (a plus sign, leading zeros, a fraction of 1 or more) to none. A field that is no number is free:
// nullopt.
std::optional<double> rankOf(const QString& field)
{
    static const QRegularExpression canonical(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
    QString s = field;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0));
    if (s.isEmpty())
        return std::nullopt;
    if (canonical.match(s).hasMatch())
        return s.toDouble();
    bool isNumber = false;
    const double other = s.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return other >= 0 && other < 1 ? -infinity : infinity;
}

} // namespace

HighScoreRecord HighScoreRecord::merged(const QList<HighScoreRecord>& newestFirst)
{
    struct Entry {
        QByteArray name, score;
        double rank;
    };
    QList<Entry> entries;
    for (const HighScoreRecord& record : newestFirst) {
        for (int k = 1; k <= Entries; ++k) {
            if (const auto rank = rankOf(record.score(k)))
                entries.append({record.bytes_.mid(nameOffset(k), NameWidth),
                                record.bytes_.mid(scoreOffset(k), ScoreWidth), *rank});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rank > b.rank; });
    HighScoreRecord table;
    for (int k = 1; k <= Entries && k <= entries.size(); ++k) {
        table.bytes_.replace(nameOffset(k), NameWidth, entries.at(k - 1).name);
        table.bytes_.replace(scoreOffset(k), ScoreWidth, entries.at(k - 1).score);
    }
    return table;
}

QByteArray HighScoreRecord::mark() const
{
    return bytes_.mid(nameOffset(0), NameWidth) + bytes_.mid(scoreOffset(0), ScoreWidth);
}

void HighScoreRecord::setMark(const QByteArray& mark)
{
    const QByteArray padded = mark.leftJustified(NameWidth + ScoreWidth, '\0', true);
    bytes_.replace(nameOffset(0), NameWidth, padded.left(NameWidth));
    bytes_.replace(scoreOffset(0), ScoreWidth, padded.mid(NameWidth));
}

QString signSpaced(std::int64_t value)
{
    return value >= 0 ? QStringLiteral(" ") + QString::number(value) : QString::number(value);
}

namespace HighScoreFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }

QString accountPathIn(const QString& folder, const QString& account)
{
    return Folders::inFolder(folder, QStringLiteral("highscores-%1.dat").arg(account));
}

namespace {

constexpr int kRecords = 10;
const QString kAccountPrefix = QStringLiteral("highscores-");
const QString kAccountSuffix = QStringLiteral(".dat");

// Account names as the system makes them; any other name (or none) is written as the account's number,
// so that a file name never holds a path.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(name).hasMatch();
}

// The score file is every student's to write: a failure names the folder, so that a set-up that keeps
// students out of it is put right rather than scores being lost without a word.
QString setUpHint(const QString& folder, const QString& file)
{
    return QStringLiteral("Ask the person who set up the folder \"%1\" to let this account write the file %2 there.")
        .arg(QDir::toNativeSeparators(folder), file);
}

QString notSaved(const QString& path, const QString& reason)
{
    const QFileInfo file(path);
    return QStringLiteral("Parlevo could not save the high scores (%1). ").arg(reason) +
           setUpHint(file.absolutePath(), file.fileName());
}

bool replaceWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QString why;
    if (TextFile::writeBytes(path, bytes, &why))
        return true;
    if (error)
        *error = why + QLatin1Char(' ') + setUpHint(QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
    return false;
}

QByteArray freshTables(const QByteArray& mark = {})
{
    QByteArray bytes;
    for (int n = 1; n <= kRecords; ++n) {
        HighScoreRecord record = HighScoreRecord::fresh();
        if (n == 1 && !mark.isEmpty())
            record.setMark(mark);
        bytes += record.bytes();
    }
    return bytes;
}

HighScoreRecord recordOf(const QByteArray& bytes, int recordNumber)
{
    const qsizetype offset = static_cast<qsizetype>(recordNumber - 1) * HighScoreRecord::Size;
    if (offset >= bytes.size())
        return HighScoreRecord();
    return HighScoreRecord::fromBytes(bytes.mid(offset, HighScoreRecord::Size));
}

// One score file of a shared folder, as read.
struct ScoreFile {
    QByteArray bytes;
    qint64 modified = 0;  // for ties: a table written later goes above
    bool othersMayWrite = false;
};

std::optional<ScoreFile> readScoreFile(const QString& path, SafeOpen::Owner owner)
{
    QFile file;
    if (!SafeOpen::forReading(file, path, owner))
        return std::nullopt;
    struct stat st {};
    ScoreFile result;
    if (::fstat(file.handle(), &st) == 0) {
        result.modified = static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        result.othersMayWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    }
    result.bytes = file.read(kRecords * HighScoreRecord::Size);
    return result;
}

// highscores.dat of a shared folder, when it is the teacher's: the tables carried over and the mark of
// the last clearing. One that students could have written counts for nothing (nor does its mark): it
// must be the teacher's (SafeOpen::Owner::teacher) and nobody else may write it. Where owners and
// modes are a file server's mount's, the server has the say, as for every teacher's file.
std::optional<ScoreFile> classFile(const QString& folder)
{
    auto file = readScoreFile(pathIn(folder), SafeOpen::Owner::teacher());
    if (file && file->othersMayWrite && FolderRoles::showsRealOwners(folder))
        return std::nullopt;
    return file;
}

// The accounts' own files of a shared folder that hold scores since the last clearing, newest first.
// Where owners are real, a file counts only when it is the account's its name says.
QList<ScoreFile> accountFiles(const QString& folder, const QByteArray& mark)
{
    const bool realOwners = FolderRoles::showsRealOwners(folder);
    QList<ScoreFile> files;
    const QStringList names =
        QDir(folder).entryList({kAccountPrefix + u'*' + kAccountSuffix}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const QString account =
            name.mid(kAccountPrefix.size(), name.size() - kAccountPrefix.size() - kAccountSuffix.size());
        SafeOpen::Owner owner = SafeOpen::Owner::anyone();
        if (realOwners) {
            const struct passwd* entry = ::getpwnam(QFile::encodeName(account).constData());
            bool isNumber = false;
            const uint number = account.toUInt(&isNumber);
            if (!entry && !isNumber)
                continue;
            owner = SafeOpen::Owner::account(entry ? entry->pw_uid : static_cast<uid_t>(number));
        }
        auto file = readScoreFile(QDir(folder).filePath(name), owner);
        if (file && recordOf(file->bytes, 1).mark() == mark)
            files.append(*file);
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const ScoreFile& a, const ScoreFile& b) { return a.modified > b.modified; });
    return files;
}

// The mark every account's file must carry: the class file's, or none (NUL bytes, as fresh tables
// have) where there is no class file the teacher wrote.
QByteArray currentMark(const std::optional<ScoreFile>& classTables)
{
    return (classTables ? recordOf(classTables->bytes, 1) : HighScoreRecord::fresh()).mark();
}

HighScoreRecord sharedTable(const QString& folder, int recordNumber)
{
    const auto classTables = classFile(folder);
    QList<HighScoreRecord> tables;
    for (const ScoreFile& file : accountFiles(folder, currentMark(classTables)))
        tables.append(recordOf(file.bytes, recordNumber));
    if (classTables)
        tables.append(recordOf(classTables->bytes, recordNumber));
    return HighScoreRecord::merged(tables);
}

bool writeOwn(const QString& folder, int recordNumber, HighScoreRecord record, QString* error)
{
    const QString path = accountPathIn(folder, accountName());
    const SafeOpen::Owner me = SafeOpen::Owner::account(::geteuid());
    const QByteArray mark = currentMark(classFile(folder));
    if (recordNumber == 1)
        record.setMark(mark);
    const qsizetype offset = static_cast<qsizetype>(recordNumber - 1) * HighScoreRecord::Size;
    QByteArray bytes = freshTables();
    const auto own = readScoreFile(path, me);
    if (own && own->bytes.size() == bytes.size() && recordOf(own->bytes, 1).mark() == mark) {
        // The account's file from since the last clearing: the record is written over its old one in
        // place and in one write, as in a folder of one account, needing no room of its own.
        QFile file;
        QString why;
        if (SafeOpen::forUpdate(file, path, me, &why) && file.seek(offset) &&
            file.write(record.bytes()) == HighScoreRecord::Size)
            return true;
        if (error)
            *error = notSaved(path, why.isEmpty() ? file.errorString() : why);
        return false;
    }
    // A first score, or the first since a clearing: the whole file, fresh tables but this record and
    // the clearing's mark, takes the place of what was there.
    bytes.replace(offset, HighScoreRecord::Size, record.bytes());
    HighScoreRecord first = recordOf(bytes, 1);
    first.setMark(mark);
    bytes.replace(0, HighScoreRecord::Size, first.bytes());
    return replaceWhole(path, bytes, error);
}

HighScoreRecord ownTable(const QString& folder, int recordNumber)
{
    const auto own = readScoreFile(accountPathIn(folder, accountName()), SafeOpen::Owner::account(::geteuid()));
    if (!own || recordOf(own->bytes, 1).mark() != currentMark(classFile(folder)))
        return HighScoreRecord::fresh();
    return recordOf(own->bytes, recordNumber);
}

} // namespace

QString accountName()
{
    const struct passwd* entry = ::getpwuid(::geteuid());
    const QString name = entry && entry->pw_name ? QFile::decodeName(entry->pw_name) : QString();
    return isPlainName(name) ? name : QString::number(::geteuid());
}

bool createIfMissing(const QString& folder, QString* error)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(pathIn(folder)).constData(), &st) == 0)
        return true;
    // In a shared folder the class's file is the teacher's: a student's copy never makes it.
    if (FolderRoles::isShared(folder) && !FolderRoles::mayCreateTeacherFiles(folder))
        return true;
    return replaceWhole(pathIn(folder), freshTables(), error);
}

HighScoreRecord read(const QString& folder, int recordNumber)
{
    if (recordNumber < 1)
        return HighScoreRecord();
    if (FolderRoles::isShared(folder))
        return sharedTable(folder, recordNumber);
    QFile file;
    if (!SafeOpen::forReading(file, pathIn(folder), SafeOpen::Owner::teacher()))
        return HighScoreRecord();
    if (!file.seek(static_cast<qint64>(recordNumber - 1) * HighScoreRecord::Size))
        return HighScoreRecord();
    return HighScoreRecord::fromBytes(file.read(HighScoreRecord::Size));
}

bool write(const QString& folder, int recordNumber, const HighScoreRecord& record, QString* error)
{
    if (recordNumber < 1)
        return false;
    if (FolderRoles::isShared(folder))
        return writeOwn(folder, recordNumber, record, error);
    if (!createIfMissing(folder, error))
        return false;
    const qint64 offset = static_cast<qint64>(recordNumber - 1) * HighScoreRecord::Size;
    QFile file;
    QString why;
    // The record is written over the old one, in place and in one write: it needs no room of its own
    // on a full disk, and a single write of a record is never seen half done.
    if (!SafeOpen::forUpdate(file, pathIn(folder), SafeOpen::Owner::teacher(), &why)) {
        if (error)
            *error = notSaved(pathIn(folder), why);
        return false;
    }
    if (file.size() >= offset + HighScoreRecord::Size) {
        if (file.seek(offset) && file.write(record.bytes()) == HighScoreRecord::Size)
            return true;
        if (error)
            *error = notSaved(pathIn(folder), file.errorString());
        return false;
    }
    // A file cut short grows: it is rewritten whole, with blank records up to this one.
    QByteArray bytes = file.readAll();
    file.close();
    const HighScoreRecord blank;
    while (bytes.size() < offset)
        bytes += blank.bytes().left(std::min<qsizetype>(HighScoreRecord::Size, offset - bytes.size()));
    bytes.replace(offset, HighScoreRecord::Size, record.bytes());
    return replaceWhole(pathIn(folder), bytes, error);
}

bool clear(const QString& folder, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return false;
    if (!FolderRoles::isShared(folder))
        return replaceWhole(pathIn(folder), freshTables(), error);
    // A new mark, which no account's file carries yet: every one of them now holds fresh tables.
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray mark;
    for (int i = 0; i < 10; ++i)
        mark += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return replaceWhole(pathIn(folder), freshTables(mark), error);
}

int insertScore(const QString& folder, int recordNumber, std::int32_t score, const QString& initials,
                HighScoreRecord* result, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return 0;
    HighScoreRecord table = read(folder, recordNumber);
    const int place = table.placeFor(score);
    if (place == 0)
        return 0;
    HighScoreRecord own = FolderRoles::isShared(folder) ? ownTable(folder, recordNumber) : table;
    // The account's own table holds a subset of the class's, so a score that places there places here.
    const int ownPlace = own.placeFor(score);
    if (ownPlace == 0)
        return 0;
    own.insert(ownPlace, initials, score);
    table.insert(place, initials, score);
    if (result)
        *result = table;
    if (!lock.check(error))
        return 0;
    return write(folder, recordNumber, own, error) ? place : 0;
}

} // namespace HighScoreFile
