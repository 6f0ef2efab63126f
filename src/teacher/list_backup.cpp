/*
 * Backup and restore are the same copy, run in opposite directions between the list file and its
 * backup, under the data folder's lock.
 */
#include "teacher/list_backup.h"

#include "data/word_list_file.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

namespace ListBackup {
namespace {

Outcome copy(const QString& folder, const QString& from, const QString& to, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return Outcome::WriteFailed;
    // A source that cannot be read gives NothingToCopy, and the target is left as it was.
    const auto lines = TextFile::readLines(from);
    if (!lines)
        return Outcome::NothingToCopy;
    // The lock is checked again just before the target is written. A failed check or write gives
    // WriteFailed.
    return lock.check(error) && TextFile::writeLines(to, *lines, error) ? Outcome::Done : Outcome::WriteFailed;
}

} // namespace

Outcome backup(const QString& folder, QString* error)
{
    return copy(folder, WordListFile::pathIn(folder), WordListFile::backupPathIn(folder), error);
}

Outcome restore(const QString& folder, QString* error)
{
    return copy(folder, WordListFile::backupPathIn(folder), WordListFile::pathIn(folder), error);
}

} // namespace ListBackup
