#pragma once

#include <QWidget>

class QLabel;

// "Aide:" — shows the English meaning (CurrentEnglish) of the word being played. "Continuez", or a
// click on another window of the program, closes it.
class GiveHint : public QWidget {
    Q_OBJECT
public:
    explicit GiveHint(QWidget* parent = nullptr);
    static GiveHint* showHint();

private:
    QLabel* hint_;
};
