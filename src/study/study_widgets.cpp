/*
 * Shared pieces of the study screens. StudyOptions builds styled group boxes and radio buttons
 * placed in twips. addStudyMenu builds the "Choix" menu and moves the screen's sound switch into
 * it. StudyOptionsWindow is the base of the options dialogs: subclasses supply begin, while quit
 * and goOn close the dialog and then the chooser it opened over, if that still exists.
 */
#include "study/study_widgets.h"

#include "platform/navigation.h"
#include "ui/choix_menu.h"
#include "ui/window_style.h"
#include "sound/sound_switch.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace StudyOptions {

QGroupBox* frame(const QString& title, const char* name, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(title);
    box->setFont(WindowStyle::serif(12));
    // margin-top leaves room for the title, which sits in that margin on its own background so the
    // border does not cross it.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { background: rgba(241, 250, 238, 225); border: 2px solid #1D3557; border-radius: 6px;"
        " margin-top: 12px; color: #1D3557; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; background: #F1FAEE; }"));
    return box;
}

QRadioButton* option(const QString& text, const QString& name, QWidget* parent, double topTwips, double widthTwips)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setFont(WindowStyle::serif(12));
    WindowStyle::setTextColour(button, 0x0057351D);
    // Only the top and width vary: every option starts 240 twips from the left and is 390 twips
    // tall.
    WindowStyle::setTwipsGeometry(button, 240, topTwips, widthTwips, 390);
    return button;
}

} // namespace StudyOptions

QMenu* addStudyMenu(QMainWindow* window, SoundSwitch** soundSwitch,
                    const std::function<void(const ChoixMenu&)>& ownItems)
{
    QMenuBar* bar = window->menuBar();
    bar->setStyleSheet(QStringLiteral("QMenuBar { background: #F1FAEE; color: #1D3557; }"));
    const ChoixMenu choix = addChoixMenu(bar, window);
    // Runs before the switch is added. Since both go in through addBeforeQuit, the menu ends with
    // the screen's own items, then the sound switch, then "Quitter".
    if (ownItems)
        ownItems(choix);
    // The switch lives in this menu rather than on the bar itself.
    auto* sound = new SoundSwitch(bar, window);
    // The switch is built on the bar; its action is taken off the bar and put into the menu
    // instead.
    bar->removeAction(sound->action());
    choix.addBeforeQuit(sound->action());
    *soundSwitch = sound;
    return choix.menu;
}

StudyOptionsWindow::StudyOptionsWindow(QWidget* chooser) : QWidget(nullptr, Qt::Dialog), chooser_(chooser)
{
    WindowStyle::stayInFront(this, true);
}

void StudyOptionsWindow::addButtons(double points, double top, double quitLeft, double beginLeft, double width,
                                    double height)
{
    auto* quitButton = new QPushButton(QStringLiteral("Quitter"), this);
    quitButton->setObjectName(QStringLiteral("Quitter"));
    quitButton->setFont(WindowStyle::serif(points));
    WindowStyle::setTwipsGeometry(quitButton, quitLeft, top, width, height);
    connect(quitButton, &QPushButton::clicked, this, &StudyOptionsWindow::quit);

    auto* go = new QPushButton(QStringLiteral("Commencent"), this);
    go->setObjectName(QStringLiteral("Commencent"));
    go->setFont(WindowStyle::serif(points));
    // As the default button, "Commencent" is the one Return presses.
    go->setDefault(true);
    WindowStyle::setTwipsGeometry(go, beginLeft, top, width, height);
    connect(go, &QPushButton::clicked, this, &StudyOptionsWindow::begin);
}

void StudyOptionsWindow::quit()
{
    // The main menu is shown before this window and the chooser close.
    Services::navigation().showMainMenu();
    goOn();
}

void StudyOptionsWindow::goOn()
{
    close();
    // chooser_ is a QPointer, so a chooser already destroyed reads as null and is skipped.
    if (chooser_)
        chooser_->close();
}
