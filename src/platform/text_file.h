#pragma once

#include "platform/folder_roles.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QList>
#include <QStringList>
#include <QStringView>
#include <optional>

// The data files are text in the Windows-1252 code page with CR LF line ends. Reading splits lines on
// CR LF, a lone CR or a lone LF and keeps everything else exactly; a file that is valid UTF-8 with
// non-ASCII content (with or without a byte-order mark) is read as UTF-8, and one that starts with a
// UTF-16 byte-order mark as UTF-16. Text read is composed (NFC), so an accented letter is one
// character whatever program saved it. Writing produces Windows-1252 with CR LF after every line
// when every character fits in that code page, so such files stay byte for byte what they always
// were; a file holding any other character is written whole as UTF-8 without a byte-order mark, which
// the readers recognise and which an older Windows-1252 reader still reads line by line. Every write
// replaces the file atomically: a failed write leaves the old file as it was. Files are opened and
// read through platform/safe_open.h: in a folder others may write, never through a link, and only a
// plain file of the teacher's. A write makes a new file and renames it into place, which replaces
// the name itself and never writes through a link.
namespace TextFile {

QString decode(const QByteArray& bytes);
QByteArray encodeWindows1252(const QString& text);  // characters outside the code page become '?'
// Whether every character of `text` has a byte in Windows-1252, so that writing it keeps a file in
// that code page.
bool fitsWindows1252(QStringView text);
// The lines of `text` as views into it, so that a large file read only to be looked at costs no
// string per line; splitLines makes strings of the same lines.
QList<QStringView> splitLineViews(QStringView text);
QStringList splitLines(const QString& text);
// Each line followed by CR LF: Windows-1252 when every character fits, otherwise UTF-8.
QByteArray encodeLines(const QStringList& lines);
QByteArray encodeLinesUtf8(const QStringList& lines);

// nullopt when the file cannot be opened.
std::optional<QString> readText(const QString& path);
std::optional<QStringList> readLines(const QString& path);

// A file read a line at a time, for a question the first lines answer: it holds a chunk of the file
// and the line being returned, never the whole file. Lines are split and decoded as readLines does,
// with one difference a whole-file reader alone can avoid: in a file without a byte-order mark whose
// first non-ASCII text is UTF-8, a line that is not valid UTF-8 is read as Windows-1252, and so is
// every line after it, while readLines then reads the whole file as Windows-1252.
class LineReader {
public:
    explicit LineReader(const QString& path, qsizetype chunkSize = 16 * 1024);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Whether the file could be opened; one that cannot has no lines.
    bool isOpen() const { return file_.isOpen(); }
    // The next line, or nullopt after the last one.
    std::optional<QString> next();

private:
    enum class Encoding { Undecided, Windows1252, Utf8, Utf8Guessed, Utf16LE, Utf16BE };

    bool readChunk();
    QString decodeLine(QByteArrayView bytes);

    QFile file_;
    qsizetype chunkSize_;
    QByteArray buffer_;
    qsizetype lineStart_ = 0;  // where the next line begins in buffer_
    qsizetype scanned_ = 0;    // how far buffer_ is known to hold no line end
    int unit_ = 1;             // bytes per character unit: 2 in UTF-16
    Encoding encoding_ = Encoding::Undecided;
    bool atEnd_ = false;
};

// On failure returns false and, when error is given, a sentence for the user.
// The written file's permissions follow its folder (platform/folder_roles.h).
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace TextFile
