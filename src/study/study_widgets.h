#pragma once

#include "ui/clickable_label.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QGroupBox;
class QMainWindow;
class QMenu;
class QRadioButton;
class SoundSwitch;
struct ChoixMenu;

// The framed groups of choices on the two options windows, readable over their background pictures.
namespace StudyOptions {
QGroupBox* frame(const QString& title, const char* name, QWidget* parent);
// An option button whose caption is part of it, so a click on the words selects it too.
QRadioButton* option(const QString& text, const QString& name, QWidget* parent, double topTwips, double widthTwips);
} // namespace StudyOptions

// The "Choix" menu of the viewer and the quiz: "Page Principale" (back to the main menu), the items
// the screen adds of its own, the screen's sound switch ("Son-- Non") and "Quitter" (end the program).
QMenu* addStudyMenu(QMainWindow* window, SoundSwitch** soundSwitch,
                    const std::function<void(const ChoixMenu&)>& ownItems = {});

// An options window of a study activity. It opens over the list chooser and stays in front of it,
// beeping, until one of its two buttons is used; going on, or back to the main menu, closes the
// chooser behind it too.
class StudyOptionsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudyOptionsWindow(QWidget* chooser);

    virtual void begin() = 0;  // "Commencent"
    void quit();               // "Quitter": back to the main menu

protected:
    // "Quitter" and "Commencent" on one row; positions and sizes in twips.
    void addButtons(double points, double top, double quitLeft, double beginLeft, double width, double height);
    // Closes this window and the chooser behind it.
    void goOn();

private:
    QPointer<QWidget> chooser_;
};
