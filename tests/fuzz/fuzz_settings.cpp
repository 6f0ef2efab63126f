// Any bytes as parlevo.dat and pvdata2.dat: reading the sound setting, rewriting a line and reading
// the activity switches.
#include "data/settings_file.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folder is static, so every input reuses one folder, and each run overwrites the settings
    // file in it before anything reads it.
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        // The inner block closes the file when it ends, so the bytes are on disk before the
        // readers below open it by path.
        QFile f(SettingsFile::pathIn(dir.path()));
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(bytes);
    }
    // Whatever the bytes, the sound setting must come back as exactly 0 or 1.
    const int before = SettingsFile::readSoundOn(dir.path());
    if (before != 0 && before != 1)
        __builtin_trap();
    const QStringList original = SettingsFile::readAll(dir.path());
    SettingsFile::rewriteLine(dir.path(), 3, SettingsFile::SoundOffText);
    const QStringList after = SettingsFile::readAll(dir.path());
    // Every other line is kept; missing lines are padded.
    if (after.size() != std::max<qsizetype>(original.size(), 3) || SettingsFile::readSoundOn(dir.path()) != 0)
        __builtin_trap();

    // The same bytes are read again as the activity switch file.
    const QStringList switches = TextFile::splitLines(TextFile::decode(bytes));
    const auto hidden = SwitchFile::readHidden(switches);
    const auto offered = SwitchFile::readOffered(switches);
    // No activity may be both hidden and offered.
    for (int i = 0; i < SwitchFile::Activities; ++i)
        if (hidden[i] && offered[i])
            __builtin_trap();
    // Writing the offered switches back must give one line per activity.
    if (SwitchFile::linesFor(offered).size() != SwitchFile::Activities)
        __builtin_trap();
    return 0;
}
