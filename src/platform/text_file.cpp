#include "platform/text_file.h"

#include "platform/safe_open.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool isHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Whether the first non-ASCII sequence (at `at`) is well-formed UTF-8. A Windows-1252 accent is
// nearly always followed by plain letters, which UTF-8 does not allow there, so this settles most
// Windows-1252 files without decoding a large file as UTF-8 first.
bool startsLikeUtf8(const QByteArray& bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes.at(at));
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size())
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(bytes).sliced(at, length));
    return !decoded.isEmpty() && !utf8.hasError();
}

QString decodeBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // What Notepad calls "Unicode": UTF-16 with its byte-order mark (the decoder drops the mark).
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    const auto firstHigh = std::find_if(bytes.cbegin(), bytes.cend(), isHigh) - bytes.cbegin();
    if (firstHigh == bytes.size())
        return QString::fromLatin1(bytes);
    if (startsLikeUtf8(bytes, firstHigh)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return decodeWindows1252(bytes);
}

// Text saved with decomposed accents (e followed by a combining acute) is composed, so that "é" is one
// letter for the games, the accent strip and every comparison. Below U+0300 there is nothing to
// compose, and nearly every list is all below it: only a file with a higher character pays for the
// normalisation.
void compose(QString& text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x0300; }))
        text = text.normalized(QString::NormalizationForm_C);
}

// Writes `text` in Windows-1252 from `p`, one byte a character, and returns where it stopped. A
// character outside the code page becomes `replacement`, or, when that is NUL, stops the conversion
// and returns nullptr.
char* writeWindows1252(char* p, QStringView text, char replacement)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = static_cast<char>(u);
            continue;
        }
        const auto* found = std::find(kHighControls.cbegin(), kHighControls.cend(), u);
        if (found != kHighControls.cend()) {
            *p++ = static_cast<char>(0x80 + (found - kHighControls.cbegin()));
        } else if (replacement != '\0') {
            *p++ = replacement;
        } else {
            return nullptr;
        }
    }
    return p;
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QString text = decodeBytes(bytes);
    compose(text);
    return text;
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    writeWindows1252(out.data(), text, '?');
    return out;
}

bool fitsWindows1252(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF) ||
               std::find(kHighControls.cbegin(), kHighControls.cend(), u) != kHighControls.cend();
    });
}

namespace {

// The first CR or LF at or after `from`, or `end`. Line ends are found four characters at a time: a
// 64-bit word of four UTF-16 units is tested at once for any unit below 14 (which CR and LF are, and
// ordinary text never is), and only a word with such a unit is looked at unit by unit. Calling a
// search function for every line costs more than the search itself on a file of short lines.
const char16_t* nextLineEnd(const char16_t* from, const char16_t* end)
{
    constexpr quint64 kOnes = 0x0001000100010001ULL;
    constexpr quint64 kHighBits = 0x8000800080008000ULL;
    const char16_t* p = from;
    for (;;) {
        for (; end - p >= 4; p += 4) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if (((word - kOnes * 14) & ~word & kHighBits) != 0)
                break;
        }
        // A word with a low unit (or the last few units): a tab or other control goes on with the search.
        for (const char16_t* stop = std::min(p + 4, end); p < stop; ++p) {
            if (*p == u'\r' || *p == u'\n')
                return p;
        }
        if (p == end)
            return end;
    }
}

} // namespace

QList<QStringView> splitLineViews(QStringView text)
{
    QList<QStringView> lines;
    // Most list files have lines of 10 to 40 characters: one allocation up front instead of a dozen.
    lines.reserve(text.size() / 16 + 1);
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* start = begin;
    while (start < end) {
        const char16_t* lineEnd = nextLineEnd(start, end);
        lines.append(QStringView(start, lineEnd));
        if (lineEnd == end)
            break;
        start = lineEnd + 1;
        if (*lineEnd == u'\r' && start < end && *start == u'\n')
            ++start;  // CR LF
    }
    return lines;
}

QStringList splitLines(const QString& text)
{
    const QList<QStringView> views = splitLineViews(text);
    QStringList lines;
    lines.reserve(views.size());
    for (QStringView line : views)
        lines.append(line.toString());
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    // The whole file in one buffer, written through a pointer: appending line by line cost more than
    // the conversion itself on a list file of many short lines.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* p = out.data();
    for (const QString& line : lines) {
        p = writeWindows1252(p, line, '\0');
        if (!p)
            return encodeLinesUtf8(lines);
        *p++ = '\r';
        *p++ = '\n';
    }
    return out;
}

QByteArray encodeLinesUtf8(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

std::optional<QString> readText(const QString& path)
{
    QFile file;
    if (!SafeOpen::forReading(file, path, SafeOpen::Owner::teacher()))
        return std::nullopt;
    return decode(file.readAll());
}

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

LineReader::LineReader(const QString& path, qsizetype chunkSize) : chunkSize_(std::max<qsizetype>(chunkSize, 1))
{
    if (!SafeOpen::forReading(file_, path, SafeOpen::Owner::teacher()))
        return;
    while (buffer_.size() < 3 && readChunk()) {
    }
    if (buffer_.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8;
        lineStart_ = 3;
    } else if (buffer_.startsWith("\xFF\xFE")) {
        encoding_ = Encoding::Utf16LE;
        lineStart_ = unit_ = 2;
    } else if (buffer_.startsWith("\xFE\xFF")) {
        encoding_ = Encoding::Utf16BE;
        lineStart_ = unit_ = 2;
    }
    scanned_ = lineStart_;
}

bool LineReader::readChunk()
{
    if (atEnd_ || !file_.isOpen())
        return false;
    const qsizetype held = buffer_.size();
    buffer_.resize(held + chunkSize_);
    const qint64 got = file_.read(buffer_.data() + held, chunkSize_);
    buffer_.resize(held + std::max<qint64>(got, 0));
    atEnd_ = got <= 0;
    return !atEnd_;
}

namespace {
// The CR or LF whose character unit starts at `at`, or NUL for any other character.
char lineEndAt(const QByteArray& bytes, qsizetype at, int unit, bool bigEndian)
{
    char low = bytes.at(at);
    if (unit == 2) {
        const char high = bigEndian ? low : bytes.at(at + 1);
        if (high != 0)
            return 0;
        low = bigEndian ? bytes.at(at + 1) : low;
    }
    return low == '\r' || low == '\n' ? low : 0;
}
} // namespace

std::optional<QString> LineReader::next()
{
    const bool bigEndian = encoding_ == Encoding::Utf16BE;
    for (;;) {
        qsizetype at = scanned_;
        char end = 0;
        for (; at + unit_ <= buffer_.size(); at += unit_) {
            if ((end = lineEndAt(buffer_, at, unit_, bigEndian)) != 0)
                break;
        }
        scanned_ = at;
        if (end == 0 && readChunk())
            continue;
        if (end == 0 && lineStart_ >= buffer_.size())
            return std::nullopt;
        qsizetype after = end != 0 ? at + unit_ : buffer_.size();
        if (end == '\r') {
            // Whether an LF follows (CR LF is one line end) may only show in the next chunk.
            if (after + unit_ > buffer_.size() && readChunk())
                continue;
            if (after + unit_ <= buffer_.size() && lineEndAt(buffer_, after, unit_, bigEndian) == '\n')
                after += unit_;
        }
        const qsizetype lineEnd = end != 0 ? at : buffer_.size();  // the last line keeps an odd last byte
        QString line = decodeLine(QByteArrayView(buffer_).sliced(lineStart_, lineEnd - lineStart_));
        lineStart_ = scanned_ = after;
        if (lineStart_ >= chunkSize_) {
            buffer_.remove(0, lineStart_);
            scanned_ = lineStart_ = 0;
        }
        return line;
    }
}

QString LineReader::decodeLine(QByteArrayView bytes)
{
    QString line;
    switch (encoding_) {
    // An odd byte at the end of a UTF-16 file is dropped, as the whole-file reader drops it.
    case Encoding::Utf16LE:
        line = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
        break;
    case Encoding::Utf16BE:
        line = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
        break;
    case Encoding::Utf8:
        line = QString::fromUtf8(bytes);
        break;
    case Encoding::Windows1252:
        line = decodeWindows1252(bytes.toByteArray());
        break;
    case Encoding::Undecided:
    case Encoding::Utf8Guessed: {
        // Plain ASCII until the first line with a high byte settles the encoding, as for a whole file.
        const auto firstHigh = std::find_if(bytes.cbegin(), bytes.cend(), isHigh) - bytes.cbegin();
        if (firstHigh == bytes.size())
            return QString::fromLatin1(bytes);
        const QByteArray copy = bytes.toByteArray();
        if (encoding_ == Encoding::Undecided)
            encoding_ = startsLikeUtf8(copy, firstHigh) ? Encoding::Utf8Guessed : Encoding::Windows1252;
        if (encoding_ == Encoding::Utf8Guessed) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            line = utf8.decode(copy);
            if (utf8.hasError())
                encoding_ = Encoding::Windows1252;
        }
        if (encoding_ == Encoding::Windows1252)
            line = decodeWindows1252(copy);
        break;
    }
    }
    compose(line);
    return line;
}

namespace {

// A disk that fills part way through takes part of a write and reports nothing; writing on for the
// rest brings out the reason (no room left), which the user is then told instead of "unknown error".
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The permissions a new file gets from the account: 0666 less its umask, read without changing it
// (the umask() call would, for a moment, for every thread).
QFileDevice::Permissions newFilePermissions()
{
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned int value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    return permissions;
}

// The file a write replaces. In a folder nobody else can write, a link is the account's own and the
// file it leads to is replaced, as a user who linked the word lists to another folder expects; in a
// shared one the name itself is, and a link there is refused before anything is written.
QString replacedPath(const QString& path)
{
    QFileInfo info(path);
    if (FolderRoles::isShared(info.absolutePath()))
        return path;
    for (int depth = 0; depth < 32 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A new file beside `target`, made afresh under a name nobody had (never through a name someone else
// put there), opened into `file` with the descriptor its own, so that closing `file` really closes
// it: a file server renames only a closed file (QTemporaryFile keeps its descriptor open after
// close(), and over SMB that makes the rename into place fail as busy). Empty when none could be made;
// errno then says why.
QString createBeside(const QString& target, QFile& file)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = target + QLatin1Char('.');
        for (int k = 0; k < 6; ++k)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            if (file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
                return name;
            const int why = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(name).constData());
            errno = why;
            return {};
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Puts the written new file in the target's place. A rename refused for a moment, as while another
// workstation has the old file open, is tried again a few times. errno tells why when it fails.
bool replaceByRename(const QString& from, const QString& target)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(target);
    for (int attempt = 1;; ++attempt) {
        if (::rename(source.constData(), destination.constData()) == 0)
            return true;
        const int why = errno;
        if (attempt == 10 || (why != EBUSY && why != EACCES && why != EAGAIN && why != ETXTBSY))
            return false;
        QThread::msleep(static_cast<unsigned long>(50 * attempt));
    }
}

} // namespace

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    // The new text goes to a new file beside the old one and takes the old one's place by rename,
    // which replaces the name itself and never follows a link. Every step is checked: a full disk may
    // take the data at the write, at the flush or only when the blocks are synced, and the file must
    // then keep its old contents rather than be replaced by an empty or cut one. A file server that
    // refuses the rename leaves the old file too. In a sticky classroom folder the rename itself is
    // what keeps a student from replacing a file that is not theirs.
    const QString target = replacedPath(path);
    QFile file;
    const QString temporary = createBeside(target, file);
    QString reason;
    if (temporary.isEmpty()) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        const QFileInfo old(target);
        const auto current = old.exists() && !old.isSymLink() ? old.permissions() : newFilePermissions();
        // Set on the new file, before it takes the real one's place: a file that is
        // group-writable even for a moment could be opened for writing by a student and kept open.
        const auto wanted = FolderRoles::permissionsFor(old.absolutePath(), current);
        if (!file.setPermissions(wanted))
            reason = file.errorString();
        else if (!writeAll(file, bytes) || !file.flush())
            reason = file.errorString();
        else if (::fsync(file.handle()) != 0)
            reason = QString::fromLocal8Bit(std::strerror(errno));
        file.close();
        if (reason.isNull() && !replaceByRename(temporary, target))
            reason = QString::fromLocal8Bit(std::strerror(errno));
        if (!reason.isNull())
            ::unlink(QFile::encodeName(temporary).constData());
    }
    if (reason.isNull())
        return true;
    if (error) {
        *error = QStringLiteral(
                     "Parlevo could not save the file \"%1\" in the folder \"%2\" (%3). The file was left as it was.")
                     .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                          reason.isEmpty() ? QStringLiteral("unknown error") : reason);
    }
    return false;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    return writeBytes(path, encodeLines(lines), error);
}

} // namespace TextFile
