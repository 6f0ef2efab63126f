#include "data/app_state.h"
#include "sound/sound_options.h"
#include "sound/sound_switch.h"
#include "support/doubles.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SoundOptions, LoadsLineThreeAndSavesKeepingTheOtherLines)
{
    Doubles d;
    const struct {
        QByteArray line3;
        bool onSelected;
    } cases[] = {{"Sound On", true}, {"Sound Off", false}, {"sound off", true}};
    for (const auto& c : cases) {
        d.writeFile("parlevo.dat", "pw\r\nline two\r\n" + c.line3 + "\r\nfour\r\n");
        SoundOptions* options = SoundOptions::showOptions();
        EXPECT_EQ(options->findChild<QRadioButton*>("OptionOn")->isChecked(), c.onSelected) << c.line3.constData();
        options->findChild<QRadioButton*>("OptionOff")->setChecked(true);
        QTest::mouseClick(options->findChild<QPushButton*>("Save"), Qt::LeftButton);
        EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("pw\r\nline two\r\nSound Off\r\nfour\r\n"));
        closeAllWindows();
    }

    SoundOptions* options = SoundOptions::showOptions();
    options->findChild<QRadioButton*>("OptionOn")->setChecked(true);
    QTest::mouseClick(options->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("pw\r\nline two\r\nSound Off\r\nfour\r\n"));
}

TEST(SoundSwitch, CaptionsFollowTheCheckMark)
{
    QMenuBar bar;
    SoundSwitch sw(&bar, &bar);
    EXPECT_EQ(sw.action()->text(), "Son-- Non");
    EXPECT_FALSE(sw.isOn());
    sw.startFrom(1);
    EXPECT_TRUE(sw.isOn());
    EXPECT_EQ(sw.action()->text(), "Sonde-- Oui");
    sw.click();
    EXPECT_FALSE(sw.isOn());
    EXPECT_EQ(sw.action()->text(), "Sonde-- Non");
}

} // namespace
