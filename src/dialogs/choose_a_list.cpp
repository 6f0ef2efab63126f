/*
 * Shows a small fixed dialog with a centred message between two copies of one picture, and an OK
 * button. showNotice makes a new parentless notice on each call, shows and activates it, and
 * returns it to the caller.
 */
#include "dialogs/choose_a_list.h"

#include "platform/twips.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ChooseAList::ChooseAList(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("ChooseAList"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Hey!"), 4350, 1635);
    move(Twips::point(2130, 3090));
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);

    auto* text = new QLabel(QStringLiteral("You need to choose a list!"), this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setAccessibleName(text->text());
    text->setAlignment(Qt::AlignCenter);
    text->setFont(WindowStyle::serif(14.25));
    WindowStyle::setTextColour(text, 0x00FF0000);
    WindowStyle::setTwipsGeometry(text, 600, 150, 3150, 500);

    for (int i = 0; i < 2; ++i) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        icon->setAccessibleName(QStringLiteral("liste"));
        icon->setPixmap(WindowStyle::picture(QStringLiteral("tile7.gif")));
        icon->setScaledContents(true);
        // The two icons sit at 120 and 3750, on either side of the message, which spans 600 to
        // 3750.
        WindowStyle::setTwipsGeometry(icon, i == 0 ? 120 : 3750, 150, 480, 480);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    WindowStyle::setTwipsGeometry(ok, 1575, 750, 1200, 400);
    ok->setDefault(true);
    // OK only hides the window. closeWhenOtherWindowActivates below also ends it when another
    // window of the program becomes active.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    WindowStyle::closeWhenOtherWindowActivates(this);
}

ChooseAList* ChooseAList::showNotice()
{
    auto* notice = new ChooseAList;
    notice->show();
    notice->activateWindow();
    return notice;
}
