#pragma once

#include <QString>
#include <QStringList>

// The one order of every sorted list in the program (list chooser, flash cards, teacher screens):
// French collation, without regard to case, independent of the machine's locale, passing over
// apostrophes and hyphens as a sorted list box does (they only break ties).
namespace FrenchCollation {

int compare(const QString& a, const QString& b);
bool less(const QString& a, const QString& b);
// Stable: equal names keep their file order.
void sort(QStringList& names);

} // namespace FrenchCollation
