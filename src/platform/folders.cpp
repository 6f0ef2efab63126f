/*
 * Builds every program-relative path from one base folder, the executable's folder unless
 * setProgramFolder put another in its place. Images, sounds and the delivered defaults are
 * subfolders of that base, and deliveredFolderOf lets a caller name another base.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>

namespace Folders {
namespace {
QString overridden;
}

QString programFolder()
{
    // An empty override counts as none, so setProgramFolder with an empty string returns to the
    // executable's folder.
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { overridden = folder; }

QString inFolder(const QString& folder, const QString& fileName) { return QDir(folder).filePath(fileName); }

QString imagePath(const QString& fileName)
{
    return inFolder(inFolder(programFolder(), QStringLiteral("images")), fileName);
}

QString soundPath(const QString& fileName)
{
    return inFolder(inFolder(programFolder(), QStringLiteral("sounds")), fileName);
}

QString deliveredFolderOf(const QString& programFolder)
{
    return inFolder(programFolder, QStringLiteral("defaults"));
}

QString deliveredPath(const QString& fileName)
{
    return inFolder(deliveredFolderOf(programFolder()), fileName);
}

QString workingFolder() { return QDir::currentPath(); }

} // namespace Folders
