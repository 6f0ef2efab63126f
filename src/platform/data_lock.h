#pragma once

#include <QLockFile>
#include <QString>

// Held around every read-modify-write of a data file, so copies of the program that share one data
// folder (a classroom) never lose each other's changes. A lock left by a copy that crashed is taken
// over once it is stale. Not re-entrant: take it once, at the outermost step of a change.
class DataLock {
public:
    explicit DataLock(const QString& dataFolder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool isLocked() const { return locked_; }

    static inline const QString FileName = QStringLiteral("parlevo.lock");

private:
    QLockFile lock_;
    bool locked_ = false;
};
