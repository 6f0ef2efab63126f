#pragma once

#include "study/study_widgets.h"

class QLineEdit;
class QRadioButton;

// "Cartes D'Études" options: the order of the cards (alphabetical, random, or alphabetical from a
// starting letter) and which side is shown.
class frmTitle : public StudyOptionsWindow {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Cartes D'\u00C9tudes");

    explicit frmTitle(QWidget* chooser = nullptr);
    static frmTitle* showOptions(QWidget* chooser);

    void begin() override;

private:
    QLineEdit* letter_ = nullptr;
};

// The list chooser's way in.
void openFlashCards(QWidget* chooser);
