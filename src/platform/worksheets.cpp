/*
 * Serves the Worksheets interface the teacher's screens call, kept by Installed with NoWorksheets
 * as its fallback type, so every worksheet is refused with a sentence until setWorksheets hands it
 * another.
 */
#include "platform/worksheets.h"

#include "platform/installed.h"

namespace Services {
namespace {

class NoWorksheets final : public Worksheets {
public:
    bool canMakeWordSearch(const QString&, const QStringList&, const QStringList&, QString* error) override
    {
        if (error)
            *error = QStringLiteral("Word search worksheets cannot be made in this copy of the program.");
        return false;
    }
    int printWordSearch(QPagedPaintDevice&, const QString& name, const QStringList& french, const QStringList& english,
                        QString* error) override
    {
        // Reuses the refusal so that both calls give the teacher the same sentence; 0 pages means
        // nothing was printed.
        canMakeWordSearch(name, french, english, error);
        return 0;
    }
};

Installed<Worksheets, NoWorksheets> installed;

}  // namespace

Worksheets& worksheets() { return installed.get(); }
void setWorksheets(Worksheets* w) { installed.install(w); }

}  // namespace Services
