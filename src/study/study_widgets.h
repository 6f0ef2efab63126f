#pragma once

#include <QLabel>

#include <functional>

class QGroupBox;
class QMainWindow;
class QMenu;
class QRadioButton;
class SoundSwitch;

// A label or picture that acts on a left click, as the cards, panels, answer boxes and "Continuer"
// of the study screens do.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The framed groups of choices on the two options windows, readable over their background pictures.
namespace StudyOptions {
QGroupBox* frame(const QString& title, const char* name, QWidget* parent);
// An option button whose caption is part of it, so a click on the words selects it too.
QRadioButton* option(const QString& text, const QString& name, QWidget* parent, double topTwips, double widthTwips);
} // namespace StudyOptions

// The "Choix" menu of the viewer and the quiz: "Page Principale" (back to the main menu), the items
// the screen adds of its own, the screen's sound switch ("Son-- Non") and "Quitter" (end the program).
QMenu* addChoixMenu(QMainWindow* window, SoundSwitch** soundSwitch, const std::function<void(QMenu*)>& ownItems = {});
