#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace TextFile {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. Five of those bytes are undefined; like the
// system's own conversion we map them to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(const QByteArray& bytes)
{
    // Latin-1 everywhere but 0x80-0x9F, which are patched afterwards.
    QString out = QString::fromLatin1(bytes);
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (data[i] >= 0x80 && data[i] < 0xA0)
            data[i] = kHighControls[data[i] - 0x80];
    }
    return out;
}

bool hasHighBytes(const QByteArray& bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (!hasHighBytes(bytes))
        return QString::fromLatin1(bytes);
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return decodeWindows1252(bytes);
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (size_t k = 0; k < kHighControls.size(); ++k) {
            if (kHighControls[k] == u) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    // The next CR and the next LF are each found with Qt's vectorised search and reused until the
    // scan passes them, so a large file is split in a few sweeps rather than character by character.
    QStringList lines;
    const QStringView view(text);
    const qsizetype n = view.size();
    qsizetype start = 0;
    qsizetype nextCr = view.indexOf(u'\r');
    qsizetype nextLf = view.indexOf(u'\n');
    while (start < n) {
        if (nextCr >= 0 && nextCr < start)
            nextCr = view.indexOf(u'\r', start);
        if (nextLf >= 0 && nextLf < start)
            nextLf = view.indexOf(u'\n', start);
        qsizetype end;
        if (nextCr < 0 && nextLf < 0)
            end = -1;
        else if (nextCr < 0)
            end = nextLf;
        else if (nextLf < 0)
            end = nextCr;
        else
            end = std::min(nextCr, nextLf);
        if (end < 0) {
            lines.append(view.mid(start).toString());
            break;
        }
        lines.append(view.mid(start, end - start).toString());
        start = end + 1;
        if (end == nextCr && nextLf == end + 1)
            start = end + 2;  // CR LF
    }
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += encodeWindows1252(line);
        out += "\r\n";
    }
    return out;
}

std::optional<QStringList> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decode(file.readAll()));
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok)
        ok = file.write(bytes) == bytes.size();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok && error) {
        *error = QStringLiteral("Parlevo could not save the file \"%1\" (%2). The file was left as it was.")
                     .arg(QFileInfo(path).fileName(), file.errorString());
    }
    return ok;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    return writeBytes(path, encodeLines(lines), error);
}

} // namespace TextFile
