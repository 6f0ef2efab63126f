#include "platform/french_collation.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace FrenchCollation {
namespace {
const QCollator& collator()
{
    static const QCollator instance = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return instance;
}
} // namespace

int compare(const QString& a, const QString& b) { return collator().compare(a, b); }

bool less(const QString& a, const QString& b) { return compare(a, b) < 0; }

void sort(QStringList& names) { std::stable_sort(names.begin(), names.end(), less); }

} // namespace FrenchCollation
