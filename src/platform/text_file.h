#pragma once

#include "platform/folder_roles.h"

#include <QByteArray>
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
// replaces the file atomically: a failed write leaves the old file as it was.
namespace TextFile {

QString decode(const QByteArray& bytes);
QByteArray encodeWindows1252(const QString& text);  // characters outside the code page become '?'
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

// On failure returns false and, when error is given, a sentence for the user.
// The written file's permissions follow its role in its folder (platform/folder_roles.h).
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                FolderRoles::FileRole role = FolderRoles::FileRole::Teacher);

} // namespace TextFile
