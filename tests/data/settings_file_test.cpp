#include "data/settings_file.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

TEST(SettingsFile, SoundOnOnlyForTheExactText)
{
    Doubles d;
    const struct {
        QByteArray bytes;
        int soundOn;
    } cases[] = {
        {"pw\r\nx\r\nSound On\r\n", 1},
        {"pw\r\nx\r\nsound on\r\n", 0},
        {"pw\r\nx\r\nSound Off\r\n", 0},
        {"pw\r\nx\r\n", 0},
        {"pw\nx\rSound On", 1},
    };
    for (const auto& c : cases) {
        d.writeFile("parlevo.dat", c.bytes);
        EXPECT_EQ(SettingsFile::readSoundOn(d.dataFolder()), c.soundOn) << c.bytes.constData();
    }
    QFile::remove(d.path("parlevo.dat"));
    EXPECT_EQ(SettingsFile::readSoundOn(d.dataFolder()), 0);
}

TEST(SettingsFile, RewritingOneLineKeepsTheOthersByteForByte)
{
    Doubles d;
    d.writeFile("parlevo.dat", "Secr\xE9t\r\n  anything  \r\nSound On\r\nextra\r\n");
    ASSERT_TRUE(SettingsFile::rewriteLine(d.dataFolder(), 3, "Sound Off"));
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("Secr\xE9t\r\n  anything  \r\nSound Off\r\nextra\r\n"));

    d.writeFile("parlevo.dat", "pw\r\n");  // too short: padded with empty lines
    ASSERT_TRUE(SettingsFile::rewriteLine(d.dataFolder(), 3, "Sound On"));
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("pw\r\n\r\nSound On\r\n"));

    // A line Windows-1252 cannot hold keeps the whole file in UTF-8, each character kept.
    d.writeFile("parlevo.dat", "Secr\xC3\xA9t\r\nNote \xE2\x89\xA0 \xC5\x81\r\nSound On\r\n");
    ASSERT_TRUE(SettingsFile::rewriteLine(d.dataFolder(), 3, "Sound Off"));
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("Secr\xC3\xA9t\r\nNote \xE2\x89\xA0 \xC5\x81\r\nSound Off\r\n"));
}

// The switch for speaking French words lives after line 3, so the lines older files give a meaning to
// keep it: a file without it (every file from before) speaks, and lines 1 to 3 are never read as it.
TEST(SettingsFile, SpeakingFrenchIsOnUnlessTheSwitchLineSaysOff)
{
    Doubles d;
    const struct {
        QByteArray bytes;
        bool speaks;
    } cases[] = {
        {"pw\r\nx\r\nSound On\r\n", true},
        {"pw\r\nx\r\nSound Off\r\nSpeak French Words Off\r\n", false},
        {"pw\r\nx\r\nSound On\r\nnote\r\nSpeak French Words On\r\nSpeak French Words Off\r\n", true},
        {"pw\r\nx\r\nSound On\r\nspeak french words off\r\n", true},
        {"Speak French Words Off\r\nSpeak French Words Off\r\nSpeak French Words Off\r\n", true},
        {"", true},
    };
    for (const auto& c : cases) {
        d.writeFile("parlevo.dat", c.bytes);
        EXPECT_EQ(SettingsFile::readSpeaksFrench(d.dataFolder()), c.speaks) << c.bytes.constData();
    }
    QFile::remove(d.path("parlevo.dat"));
    EXPECT_TRUE(SettingsFile::readSpeaksFrench(d.dataFolder()));
}

TEST(SettingsFile, SettingTheSpeakingSwitchTouchesNoOtherLine)
{
    const struct {
        QStringList before;
        bool on;
        QStringList after;
    } cases[] = {
        // At the default a file stays as it was.
        {{"pw", "x", "Sound On"}, true, {"pw", "x", "Sound On"}},
        {{"pw", "x", "Sound On", "extra"}, false, {"pw", "x", "Sound On", "extra", "Speak French Words Off"}},
        {{"pw", "x", "Sound On", "Speak French Words Off", "extra"}, true,
         {"pw", "x", "Sound On", "Speak French Words On", "extra"}},
        // A short file grows to three lines first, so the switch never lands on the sound setting.
        {{"pw"}, false, {"pw", "", "", "Speak French Words Off"}},
        {{}, false, {"", "", "", "Speak French Words Off"}},
    };
    for (const auto& c : cases) {
        QStringList lines = c.before;
        SettingsFile::setSpeaksFrench(lines, c.on);
        EXPECT_EQ(lines, c.after) << c.before.join('|').toStdString();
        EXPECT_EQ(SettingsFile::speaksFrench(lines), c.on);
        EXPECT_EQ(lines.mid(0, 3), (c.before + QStringList{"", "", ""}).mid(0, 3));
    }
}

TEST(SettingsFile, FailedWriteKeepsTheOldFile)
{
    Doubles d;
    d.writeFile("parlevo.dat", "pw\r\nx\r\nSound On\r\n");
    QFile::setPermissions(d.dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool ok = SettingsFile::rewriteLine(d.dataFolder(), 3, "Sound Off", &error);
    QFile::setPermissions(d.dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ok)
        GTEST_SKIP() << "running as a user who can write anywhere";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("pw\r\nx\r\nSound On\r\n"));
}

TEST(SwitchFile, HiddenAndOffered)
{
    const QStringList full{"O", "O", "X", "O", "O", "O", "O", "O", "O", "O"};
    auto hidden = SwitchFile::readHidden(full);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(hidden[i], i == 2);

    const QStringList shortFile{"X", "O", "x", " X", "O"};
    hidden = SwitchFile::readHidden(shortFile);
    EXPECT_TRUE(hidden[0]);
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(hidden[i]) << i;

    // The switch screen shows what the main menu does, whatever the file holds, so "Done" without a
    // change writes back what the menu showed.
    const QStringList odd{"x", "o", " O", "X", "", "Y"};
    hidden = SwitchFile::readHidden(odd);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(hidden[i], i == 3) << i;
    EXPECT_EQ(SwitchFile::linesFor(SwitchFile::readOffered(odd)), (QStringList{"O", "O", "O", "X", "O", "O", "O", "O", "O", "O"}));
}
