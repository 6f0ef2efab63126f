/*
 * Exports one list to a CSV or KVTML file. showChooser reuses EditChooseList with an export
 * purpose whose action is exportList: success shows the management menu and closes the chooser,
 * failure keeps the chooser open. exportList reads every pair of the named list, asks for a path
 * in a save dialog, picks the format, writes the file and reports the word count and path.
 */
#include "teacher/export_list.h"

#include "data/app_state.h"
#include "data/list_export.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "teacher/edit_choose_list.h"
#include "teacher/manager.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ExportList {
namespace {

const QString Caption = QStringLiteral("Export Word List");

}  // namespace

void showChooser()
{
    EditChooseList::showChooser({QStringLiteral("ExportChooseList"), Caption, QStringLiteral("Choose a List to Export"),
                                 [](const QString& name, QWidget* owner) {
                                     // A cancelled file dialog or a failed write returns false, so
                                     // the chooser stays open.
                                     if (!exportList(name, owner))
                                         return false;
                                     Manager::showManager();
                                     return true;
                                 }});
}

bool exportList(const QString& name, QWidget* owner)
{
    const WordListFile::Pairs pairs = readList(name);
    const QStringList filters{QStringLiteral("Spreadsheet, CSV (*.csv)"),
                              QStringLiteral("Vocabulary file, KVTML (*.kvtml)")};
    int filter = 0;
    const std::optional<QString> path = askForFile(owner, Caption, QStringLiteral("ExportFileDialog"),
                                                   fileNameFor(name) + QStringLiteral(".csv"), filters, &filter);
    if (!path)
        return false;
    // The filter's format is only the fallback passed to formatFor. Index 1 gives KVTML; any other
    // index, including -1 for an unknown filter, gives CSV.
    const ListExport::Format format =
        ListExport::formatFor(*path, filter == 1 ? ListExport::Format::Kvtml : ListExport::Format::Csv);
    QString error;
    if (!ListExport::write(*path, {name, pairs.french, pairs.english}, format, &error)) {
        Services::prompts().ok(Caption, error, owner);
        return false;
    }
    // Example: 1 gives "1 word", 12 gives "12 words".
    const qsizetype n = pairs.french.size();
    Services::prompts().ok(Caption,
                           QStringLiteral("The list \u201c%1\u201d (%2) was saved in %3.")
                               .arg(name, n == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(n),
                                    QDir::toNativeSeparators(*path)),
                           owner);
    return true;
}

WordListFile::Pairs readList(const QString& name)
{
    return WordListFile::readPairs(WordListFile::read(WordListFile::pathIn(appState().session.DataFolder)), name,
                                   WordListFile::AllPairs);
}

std::optional<QString> askForFile(QWidget* owner, const QString& caption, const QString& objectName,
                                  const QString& fileName, const QStringList& filters, int* filter)
{
    QFileDialog dialog(owner, caption);
    dialog.setObjectName(objectName);
    dialog.setAccessibleName(caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or missing; the home folder is used then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    dialog.setDirectory(folder);
    const QString suffix = QFileInfo(fileName).suffix();
    // The default suffix starts as the suggested name's, "csv", for a name typed without one.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(fileName);
    // Choosing another type changes the suffix the name gets when it has none.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        // Takes the first "*.ext" in the filter text, so "Vocabulary file, KVTML (*.kvtml)" gives
        // "kvtml".
        static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = pattern.match(chosen);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    // On cancel, or with no file chosen, the caller's filter index is left unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (filter)
        *filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

QString fileNameFor(const QString& listName)
{
    // Backslash, slash, colon, asterisk, question mark, double quote, angle brackets, bar and
    // control characters 0–31 each become a hyphen.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F]"));
    QString name = listName;
    name.replace(unsafe, QStringLiteral("-"));
    // Example: "  .Unit 3/4 " becomes "  .Unit 3-4 ", then ".Unit 3-4" after trimming, then "Unit
    // 3-4" once the leading dot is removed.
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // A name made only of dots or blanks falls back to "word list".
    return name.isEmpty() ? QStringLiteral("word list") : name;
}

}  // namespace ExportList
