#include "platform/text_file.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

TEST(TextFile, SplitsOnEveryLineEndAndKeepsTheRest)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r\n\r\n", {"a", "b", "c", ""}},
        {"  spaced  \r\n\r\n", {"  spaced  ", ""}},
        {"tab\there", {"tab\there"}},
        // Controls other than CR and LF, near line ends and far from them, stay in their line.
        {"ab\x01\x0B\x0C\rcd\t\x0E\x1F\nefghijkl\x7F\r\n", {"ab\x01\x0B\x0C", "cd\t\x0E\x1F", "efghijkl\x7F"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFile::splitLines(TextFile::decode(c.bytes)), c.lines) << c.bytes.constData();
    // A line end at every place a run of characters can put it, and a CR LF split by that place.
    for (int length = 0; length < 12; ++length) {
        const QByteArray line(length, 'x');
        for (const QByteArray end : {"\r\n", "\r", "\n"}) {
            EXPECT_EQ(TextFile::splitLines(TextFile::decode(line + end + line + end + "z")),
                      (QStringList{QString(line), QString(line), "z"}))
                << length << end.toHex().constData();
        }
    }
}

TEST(TextFile, DecodesWindows1252AndUtf8)
{
    EXPECT_EQ(TextFile::decode("caf\xE9 \x9C\x80"), QString::fromUtf8("café œ€"));
    EXPECT_EQ(TextFile::decode("caf\xC3\xA9"), QString::fromUtf8("café"));
    EXPECT_EQ(TextFile::decode("\xEF\xBB\xBFplain"), "plain");
    // UTF-8 at the first accent but not further on: the whole file is Windows-1252.
    EXPECT_EQ(TextFile::decode("d\xC3\xA9j\xE0 vu"), QString::fromUtf8("dÃ©jà vu"));
    EXPECT_EQ(TextFile::decode("\xC3"), QString::fromUtf8("Ã"));
    // Every byte has a character and comes back as itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(static_cast<char>(b));
    EXPECT_EQ(TextFile::encodeWindows1252(TextFile::decode(all)), all);
}

TEST(TextFile, ReadsUtf16WithAByteOrderMark)
{
    const QString text = QString::fromUtf8("Été\r\nl'œuf ≠ 🥚\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        le.append(static_cast<char>(u & 0xFF)).append(static_cast<char>(u >> 8));
        be.append(static_cast<char>(u >> 8)).append(static_cast<char>(u & 0xFF));
    }
    const QStringList lines{QString::fromUtf8("Été"), QString::fromUtf8("l'œuf ≠ 🥚")};
    EXPECT_EQ(TextFile::splitLines(TextFile::decode(le)), lines);
    EXPECT_EQ(TextFile::splitLines(TextFile::decode(be)), lines);
}

namespace {
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}
} // namespace

// Read a line at a time, in chunks of every size down to a byte (so that a CR LF, a character or a
// byte-order mark falls across two chunks), a file gives the lines the whole-file reader gives.
TEST(TextFile, LineReaderGivesTheLinesOfTheWholeFile)
{
    const QString accents = QString::fromUtf8("Été\r\nl'œuf ≠ 🥚\r\n\r\nfin");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"every line end", "a\rb\nc\r\n\r\n\r\rd"},
        {"blank lines only", "\r\n\r\n"},
        {"no line end at the end", "Les couleurs\r\nrouge\r\nred"},
        {"Windows-1252", "caf\xE9\r\n\x9C\x80\r\n"},
        {"Windows-1252 after ASCII lines", "one\r\ntwo\r\ncaf\xE9 cr\xE8me\r\n"},
        {"UTF-8", "caf\xC3\xA9\r\nE\xCC\x81t\xC3\xA9\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFplain\r\n\xC3\xA9\r\n"},
        {"UTF-16, little end first", utf16(accents, false)},
        {"UTF-16, big end first", utf16(accents, true)},
        {"UTF-16 cut short", utf16(QStringLiteral("ab\r\nc"), false) + "x"},
        {"only a mark", "\xFF\xFE"},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeFile(QStringLiteral("lines.txt"), c.bytes);
        const QStringList expected = TextFile::readLines(d.path(QStringLiteral("lines.txt"))).value();
        for (const qsizetype chunk : {1, 2, 3, 5, 16 * 1024}) {
            TextFile::LineReader reader(d.path(QStringLiteral("lines.txt")), chunk);
            ASSERT_TRUE(reader.isOpen());
            QStringList lines;
            while (const auto line = reader.next())
                lines.append(*line);
            EXPECT_EQ(lines, expected) << c.what << ", chunks of " << chunk;
            EXPECT_FALSE(reader.next()) << c.what;
        }
    }
    TextFile::LineReader missing(QStringLiteral("/nonexistent/lines.txt"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.next());
}

TEST(TextFile, DecomposedAccentsAreComposed)
{
    // e + combining acute, from UTF-8 with and without a byte-order mark, and from UTF-16.
    const QString composed = QString::fromUtf8("\u00C9t\u00E9 \u00EAtre");
    EXPECT_EQ(TextFile::decode("E\xCC\x81te\xCC\x81 e\xCC\x82tre"), composed);
    EXPECT_EQ(TextFile::decode("\xEF\xBB\xBF" "E\xCC\x81te\xCC\x81 e\xCC\x82tre"), composed);
    EXPECT_EQ(TextFile::decode(QByteArray("\xFF\xFE" "e\0\x01\x03", 6)), QString::fromUtf8("\u00E9"));
    EXPECT_EQ(TextFile::decode("e\xCC\x81").size(), 1);
}

TEST(TextFile, WritesWindows1252WhenEverythingFitsAndUtf8Otherwise)
{
    const struct {
        const char* what;
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {"code page", {QString::fromUtf8("l'œuf"), "", QString::fromUtf8("€ déjà")}, "l'\x9C" "uf\r\n\r\n\x80 d\xE9j\xE0\r\n"},
        // One character outside the code page makes the whole file UTF-8, the other lines included.
        {"narrow no-break space", {QString::fromUtf8("déjà"), QString::fromUtf8("Quoi\u202F?")},
         "d\xC3\xA9j\xC3\xA0\r\nQuoi\xE2\x80\xAF?\r\n"},
        {"not equal, Polish, emoji", {QString::fromUtf8("≠"), QString::fromUtf8("Łódź"), QString::fromUtf8("🥚")},
         "\xE2\x89\xA0\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n\xF0\x9F\xA5\x9A\r\n"},
    };
    for (const auto& c : cases) {
        Doubles d;
        ASSERT_TRUE(TextFile::writeLines(d.path("x.dat"), c.lines)) << c.what;
        EXPECT_EQ(d.readFile("x.dat"), c.bytes) << c.what;
        EXPECT_EQ(TextFile::readLines(d.path("x.dat")), c.lines) << c.what;
    }
}

TEST(TextFile, WriteFailuresAreReported)
{
    Doubles d;
    QString error;
    EXPECT_FALSE(TextFile::writeLines(d.path("no/such/folder/x.dat"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TextFile::readLines(d.path("missing.dat")).has_value());
}
