#pragma once

#include <QString>

// One backup generation of the word lists: thelists.bak beside thelists.dat, copied line by line.
namespace ListBackup {

enum class Outcome { Done, NothingToCopy, WriteFailed };

// Copies thelists.dat of `folder` to thelists.bak there. A missing list file leaves the old backup
// alone (NothingToCopy).
Outcome backup(const QString& folder, QString* error = nullptr);
// Copies thelists.bak of `folder` over thelists.dat there. Without a backup the list file is not
// touched (NothingToCopy).
Outcome restore(const QString& folder, QString* error = nullptr);

} // namespace ListBackup
