#include "ui/clickable_label.h"

#include <QMouseEvent>

#include <utility>

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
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
