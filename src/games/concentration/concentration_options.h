#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;

// "Concentration Skill Level": how many cards the next games deal. It opens over the list chooser,
// which stays behind it, and stays in front (with a beep) until it is answered.
class ConSkill : public QWidget {
    Q_OBJECT
public:
    explicit ConSkill(QWidget* chooser, QWidget* parent = nullptr);
    static ConSkill* showSkill(QWidget* chooser);

private:
    void keepEven(int value);
    void goOn();

    QScrollBar* skillScroll_ = nullptr;
    QPointer<QWidget> chooser_;
};

// The list chooser's way into the game.
void openConcentration(QWidget* chooser);
