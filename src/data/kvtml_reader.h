#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Vocabulary files in KVTML 2 (XML): the languages the file declares (its identifiers) and, for each
// entry, the text and comment of each language.
namespace KvtmlReader {

// How deeply elements may nest inside one text (a word may hold a little markup, never more).
constexpr int MaxTextDepth = 32;

struct Language {
    QString id;
    QString name;
    QString locale;
};

struct Translation {
    QString text;
    QString comment;
};

struct Entry {
    QString id;
    QHash<QString, Translation> byLanguage;  // keyed by the language's id
};

// A lesson (a <container> of <lessons>) and the ids of the entries it holds itself.
struct Lesson {
    QString name;
    QStringList entryIds;
};

struct Document {
    QString title;
    QList<Language> languages;  // in the order the file declares them
    QList<Entry> entries;       // in file order
    QList<Lesson> lessons;      // in file order, a lesson inside another after it
    int entriesPassedOver = 0;  // entries after the first maxEntries, not kept
    QString error;              // empty when the file was read
};

// How deeply lessons may nest inside one another.
constexpr int MaxLessonDepth = 32;

// The whole document, keeping at most `maxEntries` entries (all when negative). A file that is not
// well-formed XML, or whose root is not a KVTML 2 <kvtml> element, gives an error sentence and no
// entries. Entities are not taken from outside the file.
Document read(const QByteArray& bytes, int maxEntries = -1);

// Whether a locale ("fr", "fr_FR", "fr-CA") or a language name ("French", "Français") means French.
bool isFrench(const Language& language);
bool isEnglish(const Language& language);

}  // namespace KvtmlReader
