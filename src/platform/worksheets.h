#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Printed activities that Teacher Management makes from a list. Their layouts live beside the
// activity whose rules make them, a level the teacher's screens may not include; main() installs the
// program's own, so the teacher's screens reach them through this interface.
class Worksheets {
public:
    virtual ~Worksheets() = default;

    // Whether the list's pairs make a word search; when not, a sentence for the teacher in `error`.
    virtual bool canMakeWordSearch(const QString& listName, const QStringList& french, const QStringList& english,
                                   QString* error) = 0;
    // A word-search worksheet from the list's pairs, drawn on `device`: the puzzle with its word bank,
    // then the answers. Returns the number of pages, or 0 with a sentence for the teacher in `error`
    // when no puzzle can be made from the list or the device cannot be painted.
    virtual int printWordSearch(QPagedPaintDevice& device, const QString& listName, const QStringList& french,
                                const QStringList& english, QString* error) = 0;
};

namespace Services {

// Until main() or a test installs one, every worksheet is refused with a sentence that says so.
Worksheets& worksheets();
void setWorksheets(Worksheets* worksheets);

}  // namespace Services
