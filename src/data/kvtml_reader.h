#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Vocabulary files in KVTML 2 (XML): the languages the file declares (its identifiers) and, for each
// entry, the text and comment of each language.
namespace KvtmlReader {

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
    QHash<QString, Translation> byLanguage;  // keyed by the language's id
};

struct Document {
    QString title;
    QList<Language> languages;  // in the order the file declares them
    QList<Entry> entries;       // in file order
    QString error;              // empty when the file was read
};

// The whole document. A file that is not well-formed XML, or whose root is not a KVTML 2 <kvtml>
// element, gives an error sentence and no entries. Entities are not taken from outside the file.
Document read(const QByteArray& bytes);

// Whether a locale ("fr", "fr_FR", "fr-CA") or a language name ("French", "Français") means French.
bool isFrench(const Language& language);
bool isEnglish(const Language& language);

}  // namespace KvtmlReader
