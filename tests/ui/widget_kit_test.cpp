/*
 * Checks the shared window pieces. ClickableLabel emits clicked once for each left click released
 * over it. The Choix menu from addChoixMenu takes extra items first or before Quitter, and its
 * items call the navigation double or a window's own handler. Its caption keeps a 4.5 contrast on
 * the games' colours. CloseAwareWindow tells a close from code apart from the user's close, and
 * Controls builds named, styled labels and buttons placed in twips. Navigation calls are read from
 * the Doubles created at the start of a test.
 */
#include "support/controls.h"
#include "support/doubles.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/clickable_label.h"
#include "ui/close_aware_window.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Returns the menu's action texts in menu order.
QStringList captions(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << action->text();
    return result;
}

// A window whose close box does what the window says instead of ending the program.
class BackToList final : public CloseAwareWindow {
public:
    // Counts the calls of the override, which replaces the quit that a plain CloseAwareWindow
    // records.
    int closedByUserCount = 0;

protected:
    void closedByUser() override { ++closedByUserCount; }
};

} // namespace

TEST(ClickableLabel, ActsOnceForALeftClickThatEndsOverIt)
{
    struct Case {
        const char* what;
        std::function<void(ClickableLabel*)> gesture;
        int clicks;
    };
    // A right click or a release outside gives 0 clicks, a double click 1 and two separate clicks
    // 2.
    const std::vector<Case> cases = {
        {"left click", [](ClickableLabel* l) { QTest::mouseClick(l, Qt::LeftButton); }, 1},
        {"right click", [](ClickableLabel* l) { QTest::mouseClick(l, Qt::RightButton); }, 0},
        {"released outside",
         [](ClickableLabel* l) {
             QTest::mousePress(l, Qt::LeftButton);
             // Releasing 20 pixels right of the label's width ends the press outside it, so no
             // click is counted.
             QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 20, 5));
         },
         0},
        {"double click", [](ClickableLabel* l) { doubleClick(l); }, 1},
        {"two clicks",
         [](ClickableLabel* l) {
             QTest::mouseClick(l, Qt::LeftButton);
             QTest::mouseClick(l, Qt::LeftButton);
         },
         2},
    };
    for (const Case& c : cases) {
        // Each case gets a new label and spy, so counts do not carry over from one case to the
        // next.
        ClickableLabel label(QStringLiteral("Continuer"), nullptr);
        label.resize(120, 30);
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        c.gesture(&label);
        EXPECT_EQ(clicked.count(), c.clicks) << c.what;
    }
}

TEST(ChoixMenu, OwnItemsSitBetweenOrAheadOfTheWaysOut)
{
    Doubles d;
    QWidget window;
    auto* bar = new QMenuBar(&window);
    const ChoixMenu choix = addChoixMenu(bar, &window);
    EXPECT_EQ(choix.menu->objectName(), QStringLiteral("Choix"));
    // A new menu holds only Page Principale and Quitter.
    EXPECT_EQ(captions(choix.menu), (QStringList{QStringLiteral("Page Principale"), QStringLiteral("Quitter")}));

    // addBeforeQuit puts Son between Page Principale and Quitter, and addFirst puts Jeu Nouveau
    // ahead of both.
    choix.addBeforeQuit(choix.menu->addAction(QStringLiteral("Son")));
    choix.addFirst(new QAction(QStringLiteral("Jeu Nouveau"), choix.menu));
    EXPECT_EQ(captions(choix.menu), (QStringList{QStringLiteral("Jeu Nouveau"), QStringLiteral("Page Principale"),
                                                 QStringLiteral("Son"), QStringLiteral("Quitter")}));

    // Triggering Quitter records only "quit" in the navigation double.
    choix.quit->trigger();
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("quit")});
}

TEST(ChoixMenu, PagePrincipaleShowsTheMainMenuAndClosesTheWindowOrDoesWhatTheWindowSays)
{
    Doubles d;
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QPointer<QWidget> alive(window);
    // With no handler, Page Principale records "went home" and closes the window; because of
    // WA_DeleteOnClose, flushing deferred deletions destroys it.
    addChoixMenu(new QMenuBar(window), window).home->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("went home")});
    EXPECT_TRUE(alive.isNull());

    QWidget own;
    int asked = 0;
    // With a handler, Page Principale calls the handler instead, so the navigation calls stay at
    // the single entry from the first window.
    addChoixMenu(new QMenuBar(&own), &own, [&asked] { ++asked; }).home->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d.navigation.calls.size(), 1);
}

// Relative luminance contrast of two colours, 1 to 21 (4.5 is the least for ordinary text).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // A channel at or below 0.03928 is divided by 12.92; above that it is raised to the power
        // 2.4 after scaling. The weights give white a luminance of 1 and black 0, so their
        // contrast is 1.05 / 0.05 = 21.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The games paint their windows navy, dark red or light: the menu's caption stays legible on each.
TEST(ChoixMenu, TheCaptionReadsClearlyWhateverTheWindowsColour)
{
    Doubles d;
    // Each of the five window colours is traced in hex, so a failure names its colour.
    for (const quint32 colour : {0x00573D1Du, 0x0057351Du, 0x00C00000u, 0x00FF8080u, 0x00EEFAF1u}) {
        SCOPED_TRACE(testing::Message() << std::hex << colour);
        QWidget window;
        WindowStyle::setBackgroundColour(&window, colour);
        auto* bar = new QMenuBar(&window);
        const ChoixMenu choix = addChoixMenu(bar, &window);
        window.resize(400, 300);
        bar->setGeometry(0, 0, 400, bar->sizeHint().height());
        window.show();
        const QImage picture = bar->grab().toImage();
        const QRect item = bar->actionGeometry(choix.menu->menuAction());
        ASSERT_FALSE(item.isEmpty());
        // The background is sampled one pixel inside the item's top-left corner, where it is
        // expected that no caption pixel falls.
        const QColor background = picture.pixelColor(item.topLeft() + QPoint(1, 1));
        // best starts at the lowest possible contrast, 1; the pixel that contrasts most with the
        // background must reach 4.5.
        double best = 1;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x)
                best = std::max(best, contrast(background, picture.pixelColor(x, y)));
        EXPECT_GE(best, 4.5);
    }
}

TEST(CloseAwareWindow, OnlyTheCloseBoxCountsAsTheUsersClose)
{
    Doubles d;
    {
        CloseAwareWindow byCode;
        byCode.show();
        // closeFromCode hides the window without recording any navigation call.
        byCode.closeFromCode();
        EXPECT_FALSE(byCode.isVisible());
        EXPECT_TRUE(d.navigation.calls.isEmpty());
    }
    {
        CloseAwareWindow byUser;
        byUser.show();
        // close() on a plain CloseAwareWindow counts as the user's close and records "quit".
        byUser.close();
        EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("quit")});
    }
    {
        BackToList own;
        own.show();
        // The override takes the user's close, so the call list still holds only the earlier
        // "quit".
        own.close();
        EXPECT_EQ(own.closedByUserCount, 1);
        EXPECT_EQ(d.navigation.calls.size(), 1);
    }
}

TEST(Controls, NameLookAndPlaceInTwips)
{
    QWidget window;
    QLabel* label = Controls::label(&window, QStringLiteral("Title"), QStringLiteral("Le mot"),
                                    Controls::Look()
                                        .withFont(QFont(QStringLiteral("Liberation Serif"), 12))
                                        .withColour(0x000000FF)
                                        .aligned(Qt::AlignCenter)
                                        .wrapped()
                                        .at({150, 300, 1500, 450}));
    EXPECT_EQ(child<QLabel>(&window, QStringLiteral("Title")), label);
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Le mot"));
    // Reading the Look colour 0x000000FF as 0x00BBGGRR gives pure red.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0)); // 0x00BBGGRR
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label->wordWrap());
    // The twip rectangle passed to at() becomes the geometry that Twips::rect gives for the same
    // four numbers.
    EXPECT_EQ(label->geometry(), Twips::rect(150, 300, 1500, 450));

    // A label read by its changing text gets no fixed name, unless it starts empty.
    const Controls::Look changing = Controls::Look().readByItsText();
    // With readByItsText, a label that starts with text ("0") gets no accessible name, while one
    // that starts empty takes its object name.
    EXPECT_TRUE(
        Controls::label(&window, QStringLiteral("Score"), QStringLiteral("0"), changing)->accessibleName().isEmpty());
    EXPECT_EQ(Controls::label(&window, QStringLiteral("DefLabel"), QString(), changing)->accessibleName(),
              QStringLiteral("DefLabel"));

    QPushButton* button = Controls::button(&window, QStringLiteral("Go"), QStringLiteral("Entrez"),
                                           Controls::Look{}.at({0, 0, 1800, 540}));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Entrez"));
    // The button's twip size is converted in the same way as the label's rectangle.
    EXPECT_EQ(button->size(), Twips::size(1800, 540));
}
