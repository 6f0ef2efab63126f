/*
 * Turns a label's mouse and key events into a single `clicked` signal. A left double click only
 * sets a flag, and the release that follows it clears the flag and emits nothing, so a double
 * click emits once, from its first release. A release outside the label, or of another button,
 * emits nothing either.
 */
#include "ui/clickable_label.h"

#include "ui/keyboard_access.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // A double click with any other button sets nothing, so its release falls through to the
    // checks below.
    releaseEndsDoubleClick_ = event->button() == Qt::LeftButton;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The first release of a double click acts, the release that ends it does not.
    if (std::exchange(releaseEndsDoubleClick_, false))
        return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    // Which keys count is `KeyboardAccess`'s decision; any other key goes on to QLabel.
    if (KeyboardAccess::activates(event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
