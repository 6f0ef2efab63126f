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
