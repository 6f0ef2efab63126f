#pragma once

#include <QPointer>
#include <QWidget>

class QRadioButton;
class QScrollBar;

// "Lettre Chute Options": the rules, whether the meaning shows during the game, and the speed.
// It opens over the list chooser, which it closes when the game starts and shows again on "Quitter".
class LetterDropOptions : public QWidget {
    Q_OBJECT
public:
    explicit LetterDropOptions(QWidget* chooser = nullptr, QWidget* parent = nullptr);
    static LetterDropOptions* showOptions(QWidget* chooser = nullptr);

    void start();  // "Commencent!"
    void leave();  // "Quitter"

private:
    QPointer<QWidget> chooser_;
    QRadioButton* showYes_;
    QScrollBar* speedBar_;
};

// The list chooser's way in.
void openLetterDrop(QWidget* chooser);
