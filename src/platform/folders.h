#pragma once

#include <QString>

// The program folder holds the executable and its images/ and sounds/ subfolders. Data files live in
// the session's DataFolder, the working directory taken when the main menu loads.
namespace Folders {

QString programFolder();
void setProgramFolder(const QString& folder);  // tests point this at the build's program folder

QString imagePath(const QString& fileName);  // <program folder>/images/<fileName>
QString soundPath(const QString& fileName);  // <program folder>/sounds/<fileName>
QString deliveredFolderOf(const QString& programFolder);  // <programFolder>/defaults: the files as delivered
QString deliveredPath(const QString& fileName);  // <program folder>/defaults/<fileName>, as delivered
QString inFolder(const QString& folder, const QString& fileName);
QString workingFolder();  // where a bare file name is opened

} // namespace Folders
