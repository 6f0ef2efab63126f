/*
 * Builds a fixed "Error:" dialog: a wrapped message over a background picture, and an OK button
 * that closes the dialog and then runs a stored callback. showNotice supplies the default
 * callback, which goes back to the main menu, then shows and activates the dialog and beeps.
 */
#include "dialogs/error_notice.h"

#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>

Error::Error(std::function<void()> afterOk, QWidget* parent, const QString& message)
    : QWidget(parent, Qt::Dialog), afterOk_(std::move(afterOk))
{
    setObjectName(QStringLiteral("Error"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Error:"), 6600, 3300);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("ErrorText"));
    text->setAccessibleName(message);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(WindowStyle::serif(15.75));
    WindowStyle::setTextColour(text, 0x0000FFFF);
    text->setStyleSheet(QStringLiteral("QLabel { background: rgba(29, 53, 87, 200); border-radius: 8px; padding: 6px; }"));
    WindowStyle::setTwipsGeometry(text, 300, 240, 6000, 1900);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(ok, 2550, 2300, 1500, 500);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The callback is copied into a local before close(), so it runs from that copy whatever
        // closing does to the window's members.
        auto next = afterOk_;
        close();
        if (next)
            next();
    });
}

Error* Error::showNotice(std::function<void()> afterOk, const QString& text)
{
    // An empty callback is replaced, so OK always leads somewhere: by default to the main menu.
    if (!afterOk)
        afterOk = [] { Services::navigation().showMainMenu(); };
    auto* notice = new Error(std::move(afterOk), nullptr, text);
    notice->show();
    notice->activateWindow();
    Services::prompts().beep();
    return notice;
}
