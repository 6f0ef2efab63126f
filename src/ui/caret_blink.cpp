/*
 * Lets the caret blink while input arrives and stops it after a quiet spell. An application-wide
 * event filter re-arms a single-shot timer on every key press, click, focus-in or input-method
 * event. When the timer runs out, the flash time is set to 0, and the next such event restores the
 * value saved at construction. Destruction puts that value back.
 */
#include "ui/caret_blink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CaretBlink::CaretBlink(QObject* parent, int quietAfterMs)
    : QObject(parent), flashTimeMs_(QGuiApplication::styleHints()->cursorFlashTime())
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietAfterMs);
    connect(&quiet_, &QTimer::timeout, this, &CaretBlink::settle);
    QCoreApplication::instance()->installEventFilter(this);
    // Started at once so that a program nobody touches still settles.
    quiet_.start();
}

CaretBlink::~CaretBlink()
{
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::styleHints()->setCursorFlashTime(flashTimeMs_);
}

bool CaretBlink::blinking() const { return QGuiApplication::styleHints()->cursorFlashTime() > 0; }

bool CaretBlink::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        wake();
        break;
    default:
        break;
    }
    // Events are only watched, never consumed.
    return QObject::eventFilter(watched, event);
}

void CaretBlink::wake()
{
    // Every key restarts the count; the timer is only re-armed, never a wake-up of its own.
    quiet_.start();
    if (!blinking())
        QGuiApplication::styleHints()->setCursorFlashTime(flashTimeMs_);
}

void CaretBlink::settle() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
