/*
 * Only `closeFromCode` sets the flag that tells `closeEvent` the close is the program's own. Any
 * other close runs `closedByUser`, which by default quits through the navigation service. A close
 * is never refused.
 */
#include "ui/close_aware_window.h"

#include "platform/navigation.h"

#include <QCloseEvent>

CloseAwareWindow::CloseAwareWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void CloseAwareWindow::closeFromCode()
{
    closingFromCode_ = true;
    close();
}

void CloseAwareWindow::closeWith(QWidget* game)
{
    // A null `game` ties nothing.
    if (game)
        connect(game, &QObject::destroyed, this, &CloseAwareWindow::closeFromCode);
}

void CloseAwareWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!closingFromCode_)
        closedByUser();
}

void CloseAwareWindow::closedByUser() { Services::navigation().quit(); }
