#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QRadioButton;

// "Cartes D'Études" options: the order of the cards (alphabetical, random, or alphabetical from a
// starting letter) and which side is shown. Opens over the list chooser and stays in front of it,
// beeping, until one of its buttons is used; going on closes the chooser.
class frmTitle : public QWidget {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Cartes D'\u00C9tudes");

    explicit frmTitle(QWidget* chooser = nullptr);
    static frmTitle* showOptions(QWidget* chooser);

    void begin();  // "Commencent"
    void quit();   // "Quitter"

private:
    void closeChooser();

    QPointer<QWidget> chooser_;
    QLineEdit* letter_ = nullptr;
};

// The list chooser's way in.
void openFlashCards(QWidget* chooser);
