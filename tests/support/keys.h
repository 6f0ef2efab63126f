#pragma once

// Driving windows from the keyboard as a user does: keys go to the control that has the keyboard.

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// A key pressed and released as the keyboard delivers it: to the control that has the keyboard.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Shows `window` and makes it the active window, as a click on its title would: the keyboard goes to
// the control it chose.
inline void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}
