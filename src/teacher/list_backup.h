#pragma once

#include <QString>

// One backup generation of the word lists: thelists.bak beside thelists.dat, copied line by line.
namespace ListBackup {

inline const QString FileName = QStringLiteral("thelists.bak");

enum class Outcome { Done, NothingToCopy, WriteFailed };

// Copies thelists.dat of `folder` to thelists.bak there. A missing list file leaves the old backup
// alone (NothingToCopy).
Outcome backup(const QString& folder, QString* error = nullptr);
// Copies thelists.bak of `folder` over `listsPath`. Without a backup the list file is not touched
// (NothingToCopy).
Outcome restore(const QString& folder, const QString& listsPath, QString* error = nullptr);

} // namespace ListBackup
