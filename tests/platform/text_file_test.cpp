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
    // Every byte has a character and comes back as itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(static_cast<char>(b));
    EXPECT_EQ(TextFile::encodeWindows1252(TextFile::decode(all)), all);
}

TEST(TextFile, WritesWindows1252WithCrLfAtomically)
{
    Doubles d;
    ASSERT_TRUE(TextFile::writeLines(d.path("x.dat"), {QString::fromUtf8("l'œuf"), "", QString::fromUtf8("€ ☃")}));
    EXPECT_EQ(d.readFile("x.dat"), QByteArray("l'\x9C" "uf\r\n\r\n\x80 ?\r\n"));
    QString error;
    EXPECT_FALSE(TextFile::writeLines(d.path("no/such/folder/x.dat"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TextFile::readLines(d.path("missing.dat")).has_value());
}
