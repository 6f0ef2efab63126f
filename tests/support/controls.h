#pragma once

// Finding a window's controls as the tests drive them: by object name.

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QTest>
#include <gtest/gtest.h>

// The control called `name` inside `window` (nullptr when there is none, which fails the test).
template <typename T = QWidget>
T* child(const QObject* window, const QString& name)
{
    T* found = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The events a real double click brings, in the order the windowing system delivers them.
inline void doubleClick(QWidget* widget, QPoint at = QPoint(2, 2))
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}
