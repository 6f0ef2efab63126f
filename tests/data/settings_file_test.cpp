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

    const QStringList odd{"o", " O", "X"};
    const auto offered = SwitchFile::readOffered(odd);
    EXPECT_FALSE(offered[0]);
    EXPECT_FALSE(offered[1]);
    EXPECT_FALSE(offered[2]);
    EXPECT_TRUE(offered[3]);  // missing lines count as offered
    EXPECT_EQ(SwitchFile::linesFor(offered), (QStringList{"X", "X", "X", "O", "O", "O", "O", "O", "O", "O"}));
}
