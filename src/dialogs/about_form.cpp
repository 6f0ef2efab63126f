/*
 * Builds the About window as a fixed-size dialog over a background picture, holding an emblem, the
 * product name, the version and an OK button. Each control is placed with WindowStyle's twips
 * geometry, so positions are in the same units as the dialog size. showAbout creates a window with
 * no parent, shows it and brings it forward. The window closes on OK or when another window
 * becomes active.
 */
#include "dialogs/about_form.h"

#include "ui/window_style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The Qt::Dialog flag makes this a window of its own even when a parent is given.
AboutForm::AboutForm(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("AboutForm"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("About Parlevo"), 5220, 5220);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The emblem is only a picture, so the accessible name gives screen readers something to
    // announce.
    picture->setAccessibleName(QStringLiteral("embl\u00E8me Parlevo"));
    picture->setPixmap(WindowStyle::picture(QStringLiteral("about.gif")));
    picture->setScaledContents(true);
    WindowStyle::setTwipsGeometry(picture, 240, 240, 960, 960);

    auto* product = new QLabel(QStringLiteral("Parlevo"), this);
    product->setObjectName(QStringLiteral("lblProductName"));
    product->setAccessibleName(product->text());
    product->setFont(WindowStyle::serif(26.25));
    WindowStyle::setTextColour(product, 0x000000FF);
    WindowStyle::setTwipsGeometry(product, 1400, 360, 3500, 720);

    auto* version = new QLabel(QStringLiteral("Version 1.1"), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAccessibleName(version->text());
    version->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(version, 1440, 1140, 3000, 360);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(ok, 1860, 4380, 1500, 450);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    WindowStyle::closeWhenOtherWindowActivates(this);
}

// Each call makes a new window and returns it, so a caller that keeps the pointer can reach that
// window.
AboutForm* AboutForm::showAbout()
{
    auto* about = new AboutForm;
    about->show();
    about->activateWindow();
    return about;
}
