#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;

void openWordSearchOptions(QWidget* chooser);

// "Recherche De Mot: Options": the kind of word bank, how many words, the grid size and the easy
// mode. The list chooser stays open behind it, disabled.
class WordSearchOptions : public QWidget {
    Q_OBJECT
public:
    explicit WordSearchOptions(QWidget* chooser, QWidget* parent = nullptr);
    // False when the list has too few usable words (the window has then closed itself).
    bool load();

    void continuez();
    void quitter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> chooser_;
    QRadioButton* wordQuiz_;
    QRadioButton* definitionQuiz_;
    QCheckBox* check1_;
    QScrollBar* howMany_;
    QScrollBar* difficulty_;
    QLabel* label9_;
};
