#pragma once

// Whether SDL's audio device thread runs, the thread that wakes the process for every buffer: it
// runs exactly while the device is open. Shared by the sound tests and the speech benchmark.

#include <QDir>
#include <QFile>
#include <QString>

inline bool deviceThreadRuns()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudioP"))
            return true;
    }
    return false;
}
