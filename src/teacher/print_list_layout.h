#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A word list on paper: a table of three columns (the pair's number, French, English) under the
// list's name. Long entries wrap inside their column; a row that does not fit at the foot of a page
// starts the next page, which repeats the heading and the column titles.
namespace PrintListLayout {

// Draws the list on `device` and returns the number of pages, 0 when the device could not be painted.
int layOut(QPagedPaintDevice& device, const QString& name, const QStringList& french, const QStringList& english);

}  // namespace PrintListLayout
