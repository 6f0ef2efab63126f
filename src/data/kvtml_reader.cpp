#include "data/kvtml_reader.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <utility>

namespace KvtmlReader {

using namespace Qt::StringLiterals;

namespace {

// Calls `read` for each child element of the current one called `name`; other children are passed over.
template <typename Read>
void eachChild(QXmlStreamReader& xml, QLatin1StringView name, Read read)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            read();
        else
            xml.skipCurrentElement();
    }
}

// The text of the current element, markup inside it included, read in a loop rather than by
// QXmlStreamReader::readElementText, which recurses once for every nested element: a text holding
// thousands of nested elements would overflow the stack. No word needs elements nested more deeply
// than MaxTextDepth, so a file that goes deeper is taken for damaged.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxTextDepth)
                xml.raiseError(u"elements are nested more than %1 deep in a text"_s.arg(MaxTextDepth));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The texts of the current element's children named in `fields`, each into its string.
void readTexts(QXmlStreamReader& xml, std::initializer_list<std::pair<QLatin1StringView, QString*>> fields)
{
    while (xml.readNextStartElement()) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return xml.name() == f.first; });
        if (field != fields.end())
            *field->second = readText(xml);
        else
            xml.skipCurrentElement();
    }
}

// <identifiers>: one language per <identifier id="...">.
void readIdentifiers(QXmlStreamReader& xml, Document& document)
{
    eachChild(xml, "identifier"_L1, [&] {
        Language language;
        language.id = xml.attributes().value("id"_L1).toString();
        readTexts(xml, {{"name"_L1, &language.name}, {"locale"_L1, &language.locale}});
        document.languages.append(language);
    });
}

// <entries>: each <entry> with the text and comment of its <translation id="..."> elements.
void readEntries(QXmlStreamReader& xml, Document& document, int maxEntries)
{
    eachChild(xml, "entry"_L1, [&] {
        if (maxEntries >= 0 && document.entries.size() >= maxEntries) {
            ++document.entriesPassedOver;
            xml.skipCurrentElement();
            return;
        }
        Entry entry;
        entry.id = xml.attributes().value("id"_L1).toString();
        eachChild(xml, "translation"_L1, [&] {
            const QString id = xml.attributes().value("id"_L1).toString();
            Translation translation;
            readTexts(xml, {{"text"_L1, &translation.text}, {"comment"_L1, &translation.comment}});
            entry.byLanguage.insert(id, translation);
        });
        document.entries.append(entry);
    });
}

// <lessons>: every <container>, with its <name> and the ids of its own <entry id="..."/> elements.
// Lessons nest; they are read in a loop with a stack of the open ones, never by recursion.
void readLessons(QXmlStreamReader& xml, Document& document)
{
    QList<qsizetype> open;  // indexes in document.lessons of the containers we are inside
    int depth = 1;          // elements open below and including <lessons>
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == "container"_L1 && !open.isEmpty())
                open.removeLast();
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool inContainer = !open.isEmpty();
            if (xml.name() == "container"_L1) {
                if (open.size() >= MaxLessonDepth) {
                    xml.raiseError(u"lessons are nested more than %1 deep"_s.arg(MaxLessonDepth));
                    break;
                }
                open.append(document.lessons.size());
                document.lessons.append(Lesson{});
            } else if (inContainer && xml.name() == "name"_L1) {
                document.lessons[open.last()].name = readText(xml).trimmed();
                --depth;
            } else if (inContainer && xml.name() == "entry"_L1) {
                document.lessons[open.last()].entryIds.append(xml.attributes().value("id"_L1).toString());
                xml.skipCurrentElement();
                --depth;
            } else {
                xml.skipCurrentElement();
                --depth;
            }
        }
    }
}

bool localeIs(const Language& language, QLatin1StringView code, std::initializer_list<QStringView> names)
{
    const QString locale = language.locale.trimmed();
    if (locale.compare(code, Qt::CaseInsensitive) == 0)
        return true;
    if (locale.size() > code.size() && locale.startsWith(code, Qt::CaseInsensitive) &&
        (locale.at(code.size()) == u'_' || locale.at(code.size()) == u'-'))
        return true;
    const QString name = language.name.trimmed();
    for (QStringView n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

Document read(const QByteArray& bytes, int maxEntries)
{
    Document document;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != "kvtml"_L1) {
        document.error = xml.hasError() ? u"It is not a KVTML vocabulary file (%1)."_s.arg(xml.errorString())
                                        : u"It is not a KVTML vocabulary file."_s;
        return document;
    }
    if (!xml.attributes().value("version"_L1).startsWith(u'2')) {
        document.error = u"It is a KVTML file of an older version; only version 2 files can be read."_s;
        return document;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == "information"_L1)
            readTexts(xml, {{"title"_L1, &document.title}});
        else if (xml.name() == "identifiers"_L1)
            readIdentifiers(xml, document);
        else if (xml.name() == "entries"_L1)
            readEntries(xml, document, maxEntries);
        else if (xml.name() == "lessons"_L1)
            readLessons(xml, document);
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        document = Document{};
        document.error = u"The file is damaged: %1 (line %2)."_s.arg(xml.errorString()).arg(xml.lineNumber());
    }
    return document;
}

bool isFrench(const Language& language)
{
    return localeIs(language, "fr"_L1, {u"French", u"Fran\u00E7ais", u"Francais"});
}

bool isEnglish(const Language& language) { return localeIs(language, "en"_L1, {u"English", u"Anglais"}); }

}  // namespace KvtmlReader
