#include "data/settings_file.h"

#include "platform/data_lock.h"
#include "platform/folder_roles.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace SettingsFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }

void ensureExists(const QString& folder)
{
    // In a classroom folder the settings are the teacher's: a student's copy never makes them, or the
    // file would be the student's to write.
    if (!FolderRoles::mayCreateTeacherFiles(folder))
        return;
    // Most starts find the file: they take no lock.
    const QString path = pathIn(folder);
    if (QFileInfo::exists(path))
        return;
    DataLock lock(folder, DataLock::quickTiming());
    if (!lock.check(nullptr) || QFileInfo::exists(path))
        return;
    QFile delivered(Folders::deliveredPath(FileName));
    // Written as any other teacher's file, so its permissions follow the folder's role; the delivered
    // file's own (read-only where the program is installed) are not copied.
    if (delivered.open(QIODevice::ReadOnly))
        TextFile::writeBytes(path, delivered.readAll());
}

QStringList readAll(const QString& folder) { return TextFile::readLines(pathIn(folder)).value_or(QStringList{}); }

QString readLine(const QString& folder, int lineNumber)
{
    const QStringList lines = readAll(folder);
    return lineNumber >= 1 && lineNumber <= lines.size() ? lines.at(lineNumber - 1) : QString();
}

int readSoundOn(const QString& folder) { return readLine(folder, 3) == SoundOnText ? 1 : 0; }

namespace {
constexpr int kFixedLines = 3;  // password, the kept line, the sound setting

qsizetype speakSwitchIndex(const QStringList& lines)
{
    for (qsizetype i = kFixedLines; i < lines.size(); ++i)
        if (lines.at(i) == SpeakFrenchOnText || lines.at(i) == SpeakFrenchOffText)
            return i;
    return -1;
}
} // namespace

bool speaksFrench(const QStringList& lines)
{
    const qsizetype i = speakSwitchIndex(lines);
    return i < 0 || lines.at(i) != SpeakFrenchOffText;
}

bool readSpeaksFrench(const QString& folder) { return speaksFrench(readAll(folder)); }

void setSpeaksFrench(QStringList& lines, bool on)
{
    const qsizetype i = speakSwitchIndex(lines);
    if (i >= 0) {
        lines[i] = on ? SpeakFrenchOnText : SpeakFrenchOffText;
        return;
    }
    if (!on)
        setLine(lines, std::max<int>(int(lines.size()), kFixedLines) + 1, SpeakFrenchOffText);
}

bool rewrite(const QString& folder, const std::function<void(QStringList&)>& change, QString* error)
{
    DataLock lock(folder);
    if (!lock.check(error))
        return false;
    QStringList lines = readAll(folder);
    change(lines);
    if (!lock.check(error) || !TextFile::writeLines(pathIn(folder), lines, error))
        return false;
    // The password gate trusts the file only while nobody but its owner can write it, so a file that
    // others could write (the reason a new password was asked for) becomes its owner's alone.
    const auto permissions = QFile::permissions(pathIn(folder));
    QFile::setPermissions(pathIn(folder), permissions & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther));
    return true;
}

void setLine(QStringList& lines, int lineNumber, const QString& text)
{
    while (lines.size() < lineNumber)
        lines.append(QString());
    lines[lineNumber - 1] = text;
}

bool rewriteLine(const QString& folder, int lineNumber, const QString& text, QString* error)
{
    return rewrite(folder, [lineNumber, &text](QStringList& lines) { setLine(lines, lineNumber, text); }, error);
}

} // namespace SettingsFile

namespace SwitchFile {

QString pathIn(const QString& folder) { return Folders::inFolder(folder, FileName); }

std::array<bool, Activities> readHidden(const QStringList& lines)
{
    std::array<bool, Activities> hidden{};
    for (int i = 0; i < Activities && i < lines.size(); ++i)
        hidden[i] = lines.at(i) == QLatin1String("X");
    return hidden;
}

std::array<bool, Activities> readOffered(const QStringList& lines)
{
    // The switch screen shows exactly what the main menu does, so "Done" without a change keeps it.
    std::array<bool, Activities> offered{};
    const auto hidden = readHidden(lines);
    for (int i = 0; i < Activities; ++i)
        offered[i] = !hidden[i];
    return offered;
}

QStringList linesFor(const std::array<bool, Activities>& offered)
{
    QStringList lines;
    for (bool on : offered)
        lines.append(on ? QStringLiteral("O") : QStringLiteral("X"));
    return lines;
}

} // namespace SwitchFile
