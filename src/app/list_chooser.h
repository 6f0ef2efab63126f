#pragma once

#include "data/word_list_file.h"

#include <QWidget>

class QListWidget;

// "Choisissez une liste de mots": every list name of thelists.dat, sorted, with the counts of words
// and lists in the caption. Choosing a list sets CurrentList, loads its pairs into the LoadedList from
// the file as the chooser read it, and opens the activity's next screen: the file is read once on the
// way to a game.
class ChooseList : public QWidget {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Choisissez une liste de mots");

    explicit ChooseList(QWidget* parent = nullptr);
    static ChooseList* showChooser();

    static QString captionFor(double wordCount, qsizetype listCount);

    void choose();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void layout();

    WordListFile::Text file_;  // thelists.dat as read when the chooser opened
    QListWidget* theLists_ = nullptr;
    QWidget* title_ = nullptr;
    QWidget* line_ = nullptr;
    QWidget* back_ = nullptr;
    QWidget* go_ = nullptr;
    QWidget* background_ = nullptr;
};
