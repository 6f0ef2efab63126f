/*
 * Tests the sound options window and the menu's sound switch. The window is shown over a
 * parlevo.dat written into the test double's folder: line three sets the on/off buttons, and a
 * line after it sets the speak-French box. Save rewrites only those lines, keeping the others and
 * their CRLF endings, while Cancel leaves the file alone. Windows are closed between cases, so
 * each case checks a window opened on its own file. The switch's caption follows its check mark.
 */
#include "data/app_state.h"
#include "sound/sound_options.h"
#include "sound/sound_switch.h"
#include "support/doubles.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Only the exact text "Sound Off" selects Off; the lower-case line leaves On chosen. Each case
// then picks Off and saves, so the expected file is the same every time.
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

    // After the loop the file holds "Sound Off"; choosing On and pressing Cancel must leave it
    // unchanged.
    SoundOptions* options = SoundOptions::showOptions();
    options->findChild<QRadioButton*>("OptionOn")->setChecked(true);
    QTest::mouseClick(options->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    EXPECT_EQ(d.readFile("parlevo.dat"), QByteArray("pw\r\nline two\r\nSound Off\r\nfour\r\n"));
}

// With no line after line three the box is checked. Saving it checked adds nothing, while
// unchecking it appends "Speak French Words Off". An existing Off line shows the box unchecked,
// and checking it rewrites that line to On, keeping the fifth line.
TEST(SoundOptions, SpeakingFrenchIsShownAndSavedOnItsOwnLine)
{
    Doubles d;
    const struct {
        QByteArray before;
        bool shownOn;
        bool chosen;
        QByteArray after;
    } cases[] = {
        {"pw\r\nx\r\nSound On\r\n", true, false, "pw\r\nx\r\nSound On\r\nSpeak French Words Off\r\n"},
        {"pw\r\nx\r\nSound On\r\nSpeak French Words Off\r\nfive\r\n", false, true,
         "pw\r\nx\r\nSound On\r\nSpeak French Words On\r\nfive\r\n"},
        {"pw\r\nx\r\nSound On\r\n", true, true, "pw\r\nx\r\nSound On\r\n"},  // the default adds nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.constData());
        d.writeFile("parlevo.dat", c.before);
        SoundOptions* options = SoundOptions::showOptions();
        auto* speak = options->findChild<QCheckBox*>("SpeakFrench");
        ASSERT_TRUE(speak);
        EXPECT_EQ(speak->text(), "Speak French words");
        EXPECT_EQ(speak->isChecked(), c.shownOn);
        speak->setChecked(c.chosen);
        QTest::mouseClick(options->findChild<QPushButton*>("Save"), Qt::LeftButton);
        EXPECT_EQ(d.readFile("parlevo.dat"), c.after);
        closeAllWindows();
    }
}

// Every control has a place of its own inside the window, and the window fits an 800 x 600 screen.
TEST(SoundOptions, ControlsDoNotOverlap)
{
    Doubles d;
    d.writeFile("parlevo.dat", "pw\r\nx\r\nSound On\r\n");
    SoundOptions* options = SoundOptions::showOptions();
    EXPECT_LE(options->width(), 800);
    EXPECT_LE(options->height(), 600);
    QList<QWidget*> controls;
    // Only the window's own children are compared; nested widgets are placed inside their parents.
    for (QWidget* w : options->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QLabel*>(w))  // the background picture lies under everything
            controls.append(w);
    // At least four controls, so the pairwise check below cannot pass with nothing to compare.
    ASSERT_GE(controls.size(), 4);
    for (int i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(options->rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
        // Starting j after i checks each pair once.
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
    }
    closeAllWindows();
}

TEST(SoundSwitch, CaptionsFollowTheCheckMark)
{
    QMenuBar bar;
    // The switch begins off with the caption "Son-- Non". After startFrom(1) the captions change
    // to the "Sonde--" form, and a click turns it off again.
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
