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

// A sorted list box passes over apostrophes and hyphens when it compares words, so "l'écureuil" files
// as "lécureuil" (after "le lapin") and "grand-mère" as "grandmère"; they only decide between words
// that are otherwise the same.
bool passedOver(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case u'\u2019':  // the typographic apostrophe
    case u'-':
    case u'\u2010':  // hyphen
    case u'\u2011':  // non-breaking hyphen
        return true;
    default:
        return false;
    }
}

QString withoutPassedOver(const QString& word)
{
    QString kept;
    kept.reserve(word.size());
    for (QChar c : word) {
        if (!passedOver(c))
            kept.append(c);
    }
    return kept;
}
} // namespace

int compare(const QString& a, const QString& b)
{
    const int order = collator().compare(withoutPassedOver(a), withoutPassedOver(b));
    return order != 0 ? order : collator().compare(a, b);
}

bool less(const QString& a, const QString& b) { return compare(a, b) < 0; }

void sort(QStringList& names) { std::stable_sort(names.begin(), names.end(), less); }

} // namespace FrenchCollation
