// Which file the music player opens for the MIDI file the menu names.
#include "platform/folders.h"
#include "sound/sound_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Succeeds only when the file opens for writing and every byte goes in, so a short write fails the
// ASSERT that calls it instead of leaving a partial file behind.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Each case says whether musicToPlay should choose the program folder's recording, the data
// folder's MIDI file or nothing. In these cases only an exact copy of the delivered file, with a
// recording present, gets the recording; any changed, longer or shorter file plays as MIDI.
TEST(MusicToPlay, TheDeliveredTunePlaysFromItsRecordingAnyOtherFromItsMidiFile)
{
    // The explicit length 18 keeps the zero bytes inside the literal, which would otherwise end it
    // at the first one; with the padding the file is 82 bytes.
    const QByteArray delivered = QByteArray("MThd\0\0\0\6\0\1\0\2\1\xE0MTrk", 18) + QByteArray(64, 'x');
    QByteArray oneByteOff = delivered;
    // Byte 40 falls inside the 'x' padding, so the size stays 82 and only the content differs.
    oneByteOff[40] = 'y';
    const struct Case {
        const char* what;
        QByteArray midi;  // the data folder's file; null: none
        bool recorded;    // the program folder holds the recording
        const char* expected;  // "ogg", "midi" or "" (nothing to play)
    } cases[] = {
        {"the delivered file", delivered, true, "ogg"},
        {"a teacher's tune", QByteArray("MThd teacher's own"), true, "midi"},
        {"the delivered file changed in one byte", oneByteOff, true, "midi"},
        {"the delivered file with a byte added", delivered + '\0', true, "midi"},
        {"the delivered file cut short", delivered.left(delivered.size() - 1), true, "midi"},
        {"the delivered file, and no recording", delivered, false, "midi"},
        {"no file", QByteArray(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new temporary folder for each case, removed when the iteration ends, so no case sees
        // another's files.
        QTemporaryDir dir;
        const QDir root(dir.path());
        ASSERT_TRUE(root.mkpath("program/defaults") && root.mkpath("program/sounds") && root.mkpath("data"));
        Folders::setProgramFolder(root.filePath("program"));
        ASSERT_TRUE(write(Folders::deliveredPath("FRANCE.MID"), delivered));
        if (c.recorded) {
            ASSERT_TRUE(write(Folders::soundPath("france.ogg"), "OggS"));
        }
        const QString midi = root.filePath("data/FRANCE.MID");
        if (!c.midi.isNull()) {
            ASSERT_TRUE(write(midi, c.midi));
        }

        const QString expected = QByteArray(c.expected) == "ogg" ? Folders::soundPath("france.ogg")
            : QByteArray(c.expected) == "midi"                  ? midi
                                                                : QString();
        EXPECT_EQ(musicToPlay(midi), expected);
    }
    // The program folder is process-wide state, so it is put back for the tests that run after
    // this one.
    Folders::setProgramFolder(QStringLiteral(PARLEVO_PROGRAM_DIR));
}

} // namespace
