#pragma once

// Driving the teacher windows as a user would: by object name, clicks and keys.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

template <typename T = QWidget>
T* control(QWidget* window, const QString& name)
{
    T* found = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

inline void click(QWidget* window, const QString& button)
{
    if (auto* b = control<QPushButton>(window, button))
        b->click();
    QCoreApplication::processEvents();
}

inline void triggerTool(QWidget* window, const QString& caption)
{
    if (auto* a = control<QAction>(window, caption))
        a->trigger();
    QCoreApplication::processEvents();
}

inline void type(QWidget* window, const QString& box, const QString& text)
{
    if (auto* edit = control<QLineEdit>(window, box)) {
        edit->setFocus();
        edit->insert(text);
    }
}

inline void pressEnter(QWidget* window, const QString& box)
{
    if (auto* edit = control<QLineEdit>(window, box)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &press);
    }
    QCoreApplication::processEvents();
}

inline QString boxText(QWidget* window, const QString& box)
{
    auto* edit = control<QLineEdit>(window, box);
    return edit ? edit->text() : QString();
}

inline QStringList items(QWidget* window, const QString& list)
{
    QStringList out;
    if (auto* l = control<QListWidget>(window, list))
        for (int i = 0; i < l->count(); ++i)
            out.append(l->item(i)->text());
    return out;
}

inline void selectItem(QWidget* window, const QString& list, const QString& text)
{
    if (auto* l = control<QListWidget>(window, list)) {
        const auto found = l->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        l->setCurrentItem(found.first());
    }
}
