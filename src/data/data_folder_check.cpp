/*
 * Checks a data folder in order and stops at the first problem found: the folder itself, whether
 * the word list file exists, then whether it opens for reading. Each problem comes back as a
 * single sentence with native separators; a folder that passes every step gives an empty list.
 */
#include "data/data_folder_check.h"

#include "data/word_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DataFolderCheck {

QStringList problems(const QString& folder)
{
    const QString shownFolder = QDir::toNativeSeparators(folder);
    // An empty path counts as gone, as does a path that exists but is not a folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return {QStringLiteral("Parlevo's data folder \"%1\" is not there any more (it was deleted or moved). Nothing "
                               "can be read or saved until Parlevo is started again in a folder that exists.")
                    .arg(shownFolder)};
    }
    const QString lists = WordListFile::pathIn(folder);
    const QString shownLists = QDir::toNativeSeparators(lists);
    const QFileInfo info(lists);
    if (!info.exists()) {
        QString text = QStringLiteral("There is no word list file \"%1\", so there are no lists to choose from.").arg(shownLists);
        // The extra note is added only when the folder cannot be written, since then lists cannot
        // be made there either.
        if (!QFileInfo(folder).isWritable())
            text += QStringLiteral(" The folder \"%1\" cannot be written, so no lists can be made there either: ask the "
                                   "person who looks after it to put the word lists in it.")
                        .arg(shownFolder);
        return {text};
    }
    QFile file(lists);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        // A folder standing where the file should be gives its own reason; otherwise QFile's error
        // string explains the failed open.
        const QString why = info.isFile() ? file.errorString() : QStringLiteral("it is a folder, not a file");
        return {QStringLiteral("The word list file \"%1\" cannot be read (%2), so there are no lists to choose from. Ask "
                               "the person who looks after the folder \"%3\" to make it readable.")
                    .arg(shownLists, why, shownFolder)};
    }
    // The file is opened only to test reading, and it closes when it leaves scope.
    return {};
}

} // namespace DataFolderCheck
