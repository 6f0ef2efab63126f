// Checks what the build delivered into the program folder: the pictures load at their sizes, the
// sounds are real, audible PCM, the music is a well-formed MIDI file and the data files are in the
// format the program's readers and writers use.
#include "data/word_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Every check resolves its path under the folder named by the PARLEVO_PROGRAM_DIR build
// definition.
QString programFile(const QString& relative) { return QDir(QStringLiteral(PARLEVO_PROGRAM_DIR)).filePath(relative); }

// Returns an empty array when the file cannot be opened, so the size assertions that follow fail
// instead of reading past the end.
QByteArray readAll(const QString& relative)
{
    QFile file(programFile(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an unsigned little-endian value of 1 to 4 bytes by going from the highest address down, so
// the last byte ends up most significant; bytes 44 AC give 0xAC44 = 44100. Callers check the array
// is long enough first.
uint32_t le(const QByteArray& b, qsizetype at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// Big-endian counterpart, first byte most significant, as MIDI headers use; 00 00 00 06 gives 6.
uint32_t be(const QByteArray& b, qsizetype at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

struct Picture {
    const char* file;
    // For pictures with a transparent corner this is the exact size, not just a lower bound.
    QSize minimum;  // backgrounds may be larger than the smallest window they fill
    bool transparentCorner;
};

TEST(DeliveredPictures, LoadAtTheirSizes)
{
    std::vector<Picture> pictures = {
        {"parlevo-title.jpg", {800, 600}, false}, {"splashback.jpg", {572, 323}, false},
        {"tessory.jpg", {800, 600}, false},       {"parlevo-flashy.jpg", {348, 453}, false},
        {"about.gif", {64, 64}, true},            {"pointer.png", {32, 32}, true},
    };
    // Picture holds only a const char*, so the tile names live in this vector for the whole test.
    std::vector<QByteArray> tiles;
    for (int i = 0; i < 10; ++i)
        tiles.push_back("tile" + QByteArray::number(i) + ".gif");
    for (const QByteArray& tile : tiles)
        pictures.push_back({tile.constData(), {32, 32}, true});

    for (const Picture& p : pictures) {
        const QImage image(programFile(QStringLiteral("images/") + QLatin1String(p.file)));
        ASSERT_FALSE(image.isNull()) << p.file;
        EXPECT_GE(image.width(), p.minimum.width()) << p.file;
        EXPECT_GE(image.height(), p.minimum.height()) << p.file;
        // An upper bound on width as well, whatever the minimum.
        EXPECT_LE(image.width(), 1024) << p.file;
        if (p.transparentCorner) {
            EXPECT_EQ(image.size(), p.minimum) << p.file;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << p.file << " should have a transparent corner";
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << p.file;
        }
        // Not a blank canvas: a picture has more than a handful of colours.
        QSet<QRgb> colours;
        // Every second pixel each way is sampled; a 32 x 32 tile gives 256 samples, of which more
        // than four distinct colours are needed.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 4) << p.file;
    }
}

// Dense screens read the picture drawn at twice the size: every picture has one, named as Qt names
// them, with exactly twice the pixels each way (a sprite sheet's cells stay whole).
TEST(DeliveredPictures, EachHasAFinerOneOfTwiceTheSize)
{
    const QDir images(programFile(QStringLiteral("images")));
    // Plain pictures are the names with no '@'.
    const QStringList plain = images.entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^[^@]+$")));
    ASSERT_GE(plain.size(), 50);
    for (const QString& name : plain) {
        const QFileInfo file(images.filePath(name));
        const QString finer = file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
        const QImage one(images.filePath(name));
        const QImage two(images.filePath(finer));
        ASSERT_FALSE(two.isNull()) << qPrintable(finer);
        EXPECT_EQ(two.size(), one.size() * 2) << qPrintable(finer);
    }
    // Exactly twice as many files as plain ones means no finer picture lacks its plain partner and
    // nothing else sits in the folder.
    EXPECT_EQ(images.entryList(QDir::Files).size(), 2 * plain.size());
}

TEST(DeliveredSounds, AreShortAudibleMonoPcm)
{
    const char* sounds[] = {"orvane.wav", "pageturn.wav", "clap.wav", "glasbk.wav",    "whew.wav", "oh-no.wav",
                            "goodjob.wav", "choke.wav",   "ricochet.wav", "laser.wav", "2.wav"};
    for (const char* name : sounds) {
        const QByteArray b = readAll(QStringLiteral("sounds/") + QLatin1String(name));
        // The checks assume the fixed 44-byte header layout, with the format fields at fixed
        // offsets and the data chunk at 36.
        ASSERT_GE(b.size(), 44) << name;
        ASSERT_TRUE(b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ") << name;
        // The RIFF size counts every byte after its own first 8.
        EXPECT_EQ(le(b, 4, 4), uint32_t(b.size() - 8)) << name;
        // Offsets 20, 22, 24 and 34 hold the format code, channel count, sample rate and bits per
        // sample.
        EXPECT_EQ(le(b, 20, 2), 1u) << name << " is not PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << name << " is not mono";
        const uint32_t rate = le(b, 24, 4);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << name;
        EXPECT_EQ(le(b, 34, 2), 16u) << name;
        ASSERT_EQ(b.mid(36, 4), "data") << name;
        const uint32_t bytes = le(b, 40, 4);
        // The data chunk must run to the end of the file, so no further chunks follow it.
        ASSERT_EQ(bytes, uint32_t(b.size() - 44)) << name;
        // With 16-bit mono audio each sample takes 2 bytes; 44100 data bytes at 22050 Hz last 1.0
        // s.
        const double seconds = bytes / 2.0 / rate;
        EXPECT_GT(seconds, 0.2) << name;
        EXPECT_LE(seconds, 3.0) << name;
        int peak = 0;
        for (qsizetype i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(int(int16_t(le(b, i, 2)))));
        EXPECT_GT(peak, 16000) << name << " is too quiet";
    }
}

TEST(DeliveredMusic, IsAStandardMidiFileWithWholeTracks)
{
    const QByteArray b = readAll(QStringLiteral("defaults/FRANCE.MID"));
    ASSERT_GE(b.size(), 22);
    ASSERT_TRUE(b.startsWith("MThd"));
    EXPECT_EQ(be(b, 4, 4), 6u);
    // Format, track count and division follow the 6-byte header body at offsets 8, 10 and 12.
    const uint32_t format = be(b, 8, 2), tracks = be(b, 10, 2), division = be(b, 12, 2);
    EXPECT_LE(format, 1u);
    EXPECT_GE(tracks, 2u);  // melody and accompaniment
    EXPECT_GT(division, 0u);
    EXPECT_LT(division, 0x8000u);  // ticks per beat, not frames
    // The first track starts after the 8-byte chunk header and the 6-byte body.
    qsizetype at = 14;
    for (uint32_t t = 0; t < tracks; ++t) {
        // Each track is "MTrk", a 4-byte big-endian length, then that many bytes, so the walk
        // jumps from track to track.
        ASSERT_LE(at + 8, b.size()) << "track " << t;
        ASSERT_EQ(b.mid(at, 4), "MTrk") << "track " << t;
        const qsizetype length = be(b, at + 4, 4);
        ASSERT_LE(at + 8 + length, b.size()) << "track " << t;
        // The last three bytes of each track must be the end-of-track marker.
        EXPECT_EQ(b.mid(at + 8 + length - 3, 3), QByteArray("\xFF\x2F\x00", 3)) << "track " << t << " has no end";
        at += 8 + length;
    }
    // Landing exactly on the file size means nothing trails the declared tracks.
    EXPECT_EQ(at, b.size());
}

TEST(DeliveredData, WordListsAreWindows1252WithCrLfAndWellFormedLists)
{
    const QByteArray bytes = readAll(QStringLiteral("defaults/thelists.dat"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding as UTF-8 has to report an error, which shows at least one byte sequence is not
    // valid UTF-8.
    const QString asUtf8 = utf8.decode(bytes);
    EXPECT_FALSE(asUtf8.isEmpty());
    EXPECT_TRUE(utf8.hasError()) << "the accents must be single Windows-1252 bytes, not UTF-8";
    EXPECT_TRUE(bytes.contains('\x9C')) << "oe ligature (Windows-1252 only) missing";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every LF must follow a CR and every CR must precede an LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }

    // The same file is then read through the program's own reader.
    const QStringList lines = WordListFile::read(programFile(QStringLiteral("defaults/thelists.dat")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_NE(lines.last(), WordListFile::Separator) << "no separator after the last list";
    const WordListFile::ListIndex index = WordListFile::readIndex(lines);
    EXPECT_GE(index.names.size(), 10);
    EXPECT_EQ(QSet<QString>(index.names.begin(), index.names.end()).size(), index.names.size()) << "names repeat";
    const QList<int> starts = WordListFile::nameLines(lines);
    ASSERT_EQ(starts.size(), index.names.size());
    bool longWord = false;
    for (int k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] - 1 : int(lines.size());  // the separator or the end
        const int wordLines = end - starts[k] - 1;
        const QString& name = lines[starts[k]];
        EXPECT_EQ(wordLines % 2, 0) << qPrintable(name) << " ends with a French line and no meaning";
        EXPECT_GE(wordLines / 2, 15) << qPrintable(name);
        EXPECT_LE(wordLines / 2, 40) << qPrintable(name);
        EXPECT_EQ(WordListFile::countPairs(lines, name), wordLines / 2) << qPrintable(name);
        for (int i = starts[k] + 1; i < end; ++i) {
            EXPECT_FALSE(lines[i].trimmed().isEmpty()) << qPrintable(name) << " line " << i + 1;
            EXPECT_EQ(lines[i], lines[i].trimmed()) << qPrintable(name) << " line " << i + 1 << " has stray spaces";
            // An odd offset from the name marks the first line of a pair, the French one.
            if ((i - starts[k]) % 2 == 1 && lines[i].size() > 14)
                longWord = true;
        }
    }
    EXPECT_TRUE(longWord) << "some French entries should be longer than 14 characters";
    // The samples are UTF-8 in the source and are converted before the search, so the check passes
    // only if the reader turned the single-byte accents into these characters.
    const QString all = lines.join(QLatin1Char('\n'));
    for (const char* sample : {"la sœur", "le cœur", "l'œuf", "grand-mère", "s'il vous plaît", "comment ça va ?"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(sample))) << sample;
}

TEST(DeliveredData, SettingsAndSwitchesHoldTheirDefaults)
{
    // The settings file must match byte for byte, CR LF endings included.
    EXPECT_EQ(readAll(QStringLiteral("defaults/parlevo.dat")), QByteArray("quillbox\r\nParlevo 1.1\r\nSound On\r\n"));
    // The switches file holds ten identical "O" lines.
    EXPECT_EQ(readAll(QStringLiteral("defaults/pvdata2.dat")), QByteArray("O\r\n").repeated(10));
}

} // namespace
