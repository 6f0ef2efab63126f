/*
 * Drives a teacher window as a user would, by finding a control through child<T> by object name
 * and acting on it. Each helper does nothing when no control of that type has the name, except
 * selectItem, which fails the test when the list lacks the text. click, triggerTool and pressEnter
 * then process pending events, so the results are in place before the test looks.
 */
#pragma once

// Driving the teacher windows as a user would: by object name, clicks and keys.

#include "support/controls.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

inline void click(QWidget* window, const QString& button)
{
    if (auto* b = child<QPushButton>(window, button))
        b->click();
    QCoreApplication::processEvents();
}

inline void triggerTool(QWidget* window, const QString& caption)
{
    if (auto* a = child<QAction>(window, caption))
        a->trigger();
    QCoreApplication::processEvents();
}

inline void type(QWidget* window, const QString& box, const QString& text)
{
    // The text is inserted at the cursor, so any text already in the box stays; no events are
    // processed.
    if (auto* edit = child<QLineEdit>(window, box)) {
        edit->setFocus();
        edit->insert(text);
    }
}

inline void pressEnter(QWidget* window, const QString& box)
{
    if (auto* edit = child<QLineEdit>(window, box)) {
        // The Return event carries "\r" as its text and is sent straight to the box, not through
        // the window's focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &press);
    }
    QCoreApplication::processEvents();
}

inline QString boxText(QWidget* window, const QString& box)
{
    auto* edit = child<QLineEdit>(window, box);
    return edit ? edit->text() : QString();
}

inline QStringList items(QWidget* window, const QString& list)
{
    QStringList out;
    if (auto* l = child<QListWidget>(window, list))
        for (int i = 0; i < l->count(); ++i)
            out.append(l->item(i)->text());
    return out;
}

inline void selectItem(QWidget* window, const QString& list, const QString& text)
{
    if (auto* l = child<QListWidget>(window, list)) {
        const auto found = l->findItems(text, Qt::MatchExactly);
        // An ASSERT in a void function only returns from selectItem, so the calling test carries
        // on.
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        l->setCurrentItem(found.first());
    }
}
