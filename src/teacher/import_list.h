#pragma once

#include "data/list_import.h"

#include <QString>

// Appending an imported list to thelists.dat, under the data folder's lock and by an atomic replace,
// as a created list is appended. The list is planned against the file as read at that moment, so its
// name is free and its characters fit the file's code page even if the file changed since the preview.
namespace ImportList {

struct Outcome {
    bool written = false;
    QList<ListImport::Plan> plans;  // the lists made, one for each lesson when the choice asks for it
    QString error;  // a sentence for the teacher when nothing was written
};

Outcome appendToFile(const QString& folder, const QString& listsPath, const ListImport::Source& source,
                     const ListImport::Choice& choice);

}  // namespace ImportList
