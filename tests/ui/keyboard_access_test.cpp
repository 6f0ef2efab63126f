/*
 * Builds small windows and drives them with pressKey while a KeyboardAccess exists. The tests
 * check where the arrows and Tab move the focus, which control acts on Return, Space or Enter,
 * what Escape closes, how a group forms one tab stop, when the focus ring shows and follows its
 * control, and that F10 opens the Choix menu. Each test creates its KeyboardAccess before any
 * window. Board records each action in chosen: a tile index from 0 to 3, 10 for Aide and 20 for
 * Commencent.
 */
#include "support/controls.h"
#include "support/doubles.h"
#include "support/keys.h"
#include "ui/choix_menu.h"
#include "ui/clickable_label.h"
#include "ui/close_aware_window.h"
#include "ui/focus_ring.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Lets the ring follow the keyboard (it moves once the focus change is over).
void settle() { QCoreApplication::processEvents(); }

// Two columns of two captions, a default button under them, and a text box.
struct Board {
    Board()
    {
        window.setObjectName(QStringLiteral("Board"));
        window.resize(400, 300);
        // The order of the places sets the indices: tiles 0 and 1 form the left column from top to
        // bottom, and tiles 2 and 3 the right column.
        const QPoint places[4] = {{20, 20}, {20, 80}, {220, 20}, {220, 80}};
        for (int i = 0; i < 4; ++i) {
            tiles[i] = new ClickableLabel(QStringLiteral("Tile %1").arg(i), &window);
            tiles[i]->setGeometry(QRect(places[i], QSize(150, 40)));
            // i is captured by value, so each tile's lambda appends its own index.
            QObject::connect(tiles[i], &ClickableLabel::clicked, &window, [this, i] { chosen << i; });
        }
        box = new QCheckBox(QStringLiteral("Son"), &window);
        box->setGeometry(20, 140, 150, 30);
        plain = new QPushButton(QStringLiteral("Aide"), &window);
        plain->setGeometry(20, 190, 150, 30);
        go = new QPushButton(QStringLiteral("Commencent"), &window);
        go->setGeometry(220, 190, 150, 30);
        // go is the default button, which Return presses when the focus is on a control that is
        // not a push button.
        go->setDefault(true);
        text = new QLineEdit(&window);
        text->setGeometry(220, 140, 150, 30);
        QObject::connect(plain, &QPushButton::clicked, &window, [this] { chosen << 10; });
        QObject::connect(go, &QPushButton::clicked, &window, [this] { chosen << 20; });
        // The focus is set before the window is activated, so every test begins on tile 0.
        tiles[0]->setFocus();
        activate(&window);
    }

    QWidget window;
    // The window is the parent of these controls, so it deletes them and Board never does.
    ClickableLabel* tiles[4] = {};
    QCheckBox* box = nullptr;
    QPushButton* plain = nullptr;
    QPushButton* go = nullptr;
    QLineEdit* text = nullptr;
    QList<int> chosen;
};

}  // namespace

TEST(KeyboardAccess, ArrowsWalkTheColumnsAndReturnOrSpaceActs)
{
    const KeyboardAccess keyboard;
    Board b;
    ASSERT_EQ(QApplication::focusWidget(), b.tiles[0]);
    struct Step {
        Qt::Key key;
        QWidget* expected;
    };
    // Trace: Down moves from tile 0 to 1, Right to 3, Up to 2, Up again stays on 2, Left goes to 0
    // and Tab to 1.
    const Step walk[] = {
        {Qt::Key_Down, b.tiles[1]}, {Qt::Key_Right, b.tiles[3]},
        {Qt::Key_Up, b.tiles[2]},   {Qt::Key_Up, b.tiles[2]},  // nothing above: the keyboard stays
        {Qt::Key_Left, b.tiles[0]}, {Qt::Key_Tab, b.tiles[1]},
    };
    for (const Step& step : walk) {
        pressKey(step.key);
        EXPECT_EQ(QApplication::focusWidget(), step.expected) << step.key;
    }
    // The walk ends on tile 1, so Return, Space and keypad Enter each append 1; keypad Enter is
    // told apart by KeypadModifier.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(b.chosen, (QList<int>{1, 1, 1}));
}

TEST(KeyboardAccess, ReturnPressesTheFocusedButtonElseTheDefaultOne)
{
    const KeyboardAccess keyboard;
    Board b;
    b.plain->setFocus();
    // With Aide focused, Return presses Aide (10); with the check box focused, it presses the
    // default Commencent (20).
    pressKey(Qt::Key_Return);
    EXPECT_EQ(b.chosen, QList<int>{10});
    b.box->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(b.chosen, (QList<int>{10, 20}));
    // From a text box too, as in any dialog.
    b.text->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(b.chosen, (QList<int>{10, 20, 20}));
}

TEST(KeyboardAccess, EscapeClosesADialogAsItsCloseBoxDoesButNeverAPlayWindow)
{
    Doubles d;
    const KeyboardAccess keyboard;
    {
        auto* dialog = new QWidget;
        WindowStyle::makeFixedDialog(dialog, QStringLiteral("Aide:"), 3000, 2000);
        new QPushButton(QStringLiteral("OK"), dialog);
        QPointer<QWidget> alive(dialog);
        activate(dialog);
        pressKey(Qt::Key_Escape);
        // Flushing deferred deletions lets the QPointer show whether Escape led to the dialog
        // being deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
    {
        // The close box of this one ends the program: Escape leaves it be.
        CloseAwareWindow result;
        WindowStyle::makeFixedDialog(&result, QStringLiteral("Score"), 3000, 2000);
        // Deletion on close is turned off because this window lives on the stack.
        result.setAttribute(Qt::WA_DeleteOnClose, false);
        // closeOnEscape with false opts this window out: Escape must neither hide it nor make a
        // navigation call such as quit.
        KeyboardAccess::closeOnEscape(&result, false);
        activate(&result);
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(result.isVisible());
        EXPECT_TRUE(d.navigation.calls.isEmpty());
    }
    {
        QWidget game;
        // A play window is left open by Escape without any opt-out.
        WindowStyle::makePlayWindow(&game, QStringLiteral("Mot Zap"), 0);
        game.setAttribute(Qt::WA_DeleteOnClose, false);
        activate(&game);
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(game.isVisible());
    }
}

TEST(KeyboardAccess, AGroupIsOneTabStopAndTheArrowsStayInIt)
{
    const KeyboardAccess keyboard;
    Board b;
    // The left column, tiles 0 and 1, becomes the group "cards".
    for (ClickableLabel* tile : {b.tiles[0], b.tiles[1]})
        KeyboardAccess::joinGroup(tile, "cards");
    b.tiles[1]->setFocus();
    pressKey(Qt::Key_Right);  // the next column is not in the group
    EXPECT_EQ(QApplication::focusWidget(), b.tiles[1]);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), b.tiles[0]);
    pressKey(Qt::Key_Tab);
    // Tab leaves the group at once for the next control outside it, tile 2.
    EXPECT_EQ(QApplication::focusWidget(), b.tiles[2]);
    pressKey(Qt::Key_Backtab);  // back into the group, on its last control
    EXPECT_EQ(QApplication::focusWidget(), b.tiles[1]);
    pressKey(Qt::Key_Backtab);  // and out of it at once
    // This only checks that the focus left tile 0, not where it went.
    EXPECT_NE(QApplication::focusWidget(), b.tiles[0]);
}

TEST(KeyboardAccess, TheRingSurroundsTheKeyboardsControlOnceTheKeyboardIsUsedAndGoesWithTheMouse)
{
    const KeyboardAccess keyboard;
    Board b;
    // The ring moves only after the focus change has been processed, so events are settled before
    // every check.
    settle();
    EXPECT_EQ(keyboard.visibleRing(), nullptr) << "no key pressed yet";

    pressKey(Qt::Key_Down);
    settle();
    FocusRing* ring = keyboard.visibleRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->target(), b.tiles[1]);
    // The ring must enclose the tile, its left edge no more than Thickness outside the tile and
    // its top at least Thickness above it.
    const QRect tile = b.tiles[1]->geometry();
    EXPECT_TRUE(ring->geometry().contains(tile));
    EXPECT_GE(ring->geometry().left(), tile.left() - FocusRing::Thickness);
    EXPECT_GE(tile.top() - ring->geometry().top(), FocusRing::Thickness);

    // It follows the control when the window lays itself out again.
    b.tiles[1]->move(30, 100);
    settle();
    EXPECT_TRUE(ring->geometry().contains(b.tiles[1]->geometry()));

    // A mouse click hides the ring even though the focus moves.
    QTest::mouseClick(b.tiles[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(keyboard.visibleRing(), nullptr);
}

TEST(KeyboardAccess, F10OpensTheMenuBar)
{
    Doubles d;
    const KeyboardAccess keyboard;
    QWidget window;
    auto* bar = new QMenuBar(&window);
    const ChoixMenu choix = addChoixMenu(bar, &window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(10, 60);
    window.resize(300, 200);
    button->setFocus();
    activate(&window);
    pressKey(Qt::Key_F10);
    // F10 makes Choix the bar's active item and highlights its Page Principale item.
    EXPECT_EQ(bar->activeAction(), choix.menu->menuAction());
    EXPECT_EQ(choix.menu->activeAction(), choix.home);
    // The title may carry an & mnemonic marker, so that is removed before comparing.
    EXPECT_EQ(choix.menu->title().remove(QLatin1Char('&')), QStringLiteral("Choix"));
    // The open popup is closed so that the second F10 starts with no menu showing.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    // A game window with no control that takes the keyboard opens it too.
    delete button;
    // The active item is cleared so that the second F10 can be seen opening the menu again.
    bar->setActiveAction(nullptr);
    ASSERT_EQ(bar->activeAction(), nullptr);
    QTest::keyClick(&window, Qt::Key_F10);  // with no control to take it, the key goes to the window
    EXPECT_EQ(bar->activeAction(), choix.menu->menuAction());
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
