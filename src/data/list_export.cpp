/*
 * Turns a word list into the bytes of a CSV file or a KVTML 2 file and writes them out. toCsv runs
 * every field through csvField and puts a UTF-8 byte-order mark before the encoded text. toKvtml
 * builds the XML with QXmlStreamWriter, leaving the repeated elements to writeIdentifier and
 * writeTranslation. formatFor picks the format from the path's suffix, and write hands the chosen
 * bytes to TextFile::writeBytes.
 */
#include "data/list_export.h"

#include "platform/text_file.h"

#include <QFileInfo>
#include <QXmlStreamWriter>
#include <algorithm>

namespace ListExport {
namespace {

// A field that needs no quotes comes back unchanged; otherwise its quotes are doubled and the
// whole is wrapped, so the text a"b becomes "a""b", and " cat" is quoted for its leading space.
QString csvField(const QString& text)
{
    static const QString special = QStringLiteral("\",;\t\r\n");
    const bool quoted = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }) ||
                        text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void writeIdentifier(QXmlStreamWriter& xml, const QString& id, const QString& name, const QString& locale)
{
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeTextElement(QStringLiteral("name"), name);
    xml.writeTextElement(QStringLiteral("locale"), locale);
    xml.writeEndElement();
}

void writeTranslation(QXmlStreamWriter& xml, const QString& id, const QString& text)
{
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

}  // namespace

QByteArray toCsv(const WordList& list)
{
    QString text = QStringLiteral("French,English\r\n");
    // The French list sets the row count: value(i) gives an empty English field when english is
    // shorter, and English words past the last French one are dropped.
    for (qsizetype i = 0; i < list.french.size(); ++i)
        text +=
            csvField(list.french.at(i)) + QLatin1Char(',') + csvField(list.english.value(i)) + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray toKvtml(const WordList& list)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Parlevo"));
    xml.writeTextElement(QStringLiteral("title"), list.name);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    writeIdentifier(xml, QStringLiteral("0"), QStringLiteral("French"), QStringLiteral("fr"));
    writeIdentifier(xml, QStringLiteral("1"), QStringLiteral("English"), QStringLiteral("en"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype i = 0; i < list.french.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        // Entry ids are the pair's index, 0 for the first, and the translation ids 0 and 1 match
        // the identifiers written above.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        writeTranslation(xml, QStringLiteral("0"), list.french.at(i));
        writeTranslation(xml, QStringLiteral("1"), list.english.value(i));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

Format formatFor(const QString& path, Format chosen)
{
    const QString suffix = QFileInfo(path).suffix();
    // suffix() is the text after the last dot, so "words.old.csv" gives Csv, and a name with no
    // dot falls back to chosen.
    if (suffix.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return Format::Csv;
    if (suffix.compare(QStringLiteral("kvtml"), Qt::CaseInsensitive) == 0)
        return Format::Kvtml;
    return chosen;
}

bool write(const QString& path, const WordList& list, Format format, QString* error)
{
    // The whole file is built in memory before writing, and any format other than Kvtml is written
    // as CSV.
    return TextFile::writeBytes(path, format == Format::Kvtml ? toKvtml(list) : toCsv(list), error);
}

}  // namespace ListExport
