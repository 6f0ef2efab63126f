#pragma once

#include "data/word_list_file.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// "Export Word List...": the teacher picks a list, then a file, and the list is written there as a
// spreadsheet's CSV file or a KVTML vocabulary file, as the file's name or the chosen type says.
namespace ExportList {

// Opens the list chooser for exporting; "Cancel", or a list written, goes back to the management menu.
void showChooser();
// Asks where to write the list called `name` and writes it there; true when it was written.
bool exportList(const QString& name, QWidget* owner);

// The save dialog of the export and the printouts: a Qt dialog (the system's would not run on every
// desktop), opened in the documents folder with `fileName` suggested, the name filters `filters`
// (the first selected). Returns the path, and in `filter` the index of the filter chosen; nullopt when
// the teacher cancels.
std::optional<QString> askForFile(QWidget* owner, const QString& caption, const QString& objectName,
                                  const QString& fileName, const QStringList& filters, int* filter = nullptr);
// Every pair of the list called `name`, read from the list file now (the export and the printouts
// take the whole list, past the 600 pairs a game plays).
WordListFile::Pairs readList(const QString& name);
// A list's name made fit to be a file's name.
QString fileNameFor(const QString& listName);

}  // namespace ExportList
