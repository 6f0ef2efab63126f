#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;

// The new list itself, captioned with its name: French/English pairs typed one at a time, shown by
// their French words, and appended to the end of the list file by "Save and Quit". Its close box
// ends the program without saving.
class MakeNewList : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit MakeNewList(QWidget* parent = nullptr);
    static MakeNewList* showWindow();

    void addWord();
    void deleteWord();
    void editWord();
    void rename();
    void saveAndQuit();
    void quit();

    // The lines the list will add to the file: its name, then French and English line of each pair.
    const QStringList& tempList() const { return tempList_; }

private:
    bool addTypedPair();
    void takePairBack(int row);
    void refreshLabels();
    void takeInHalfTypedPair();
    void save();

    QToolBar* toolbar_ = nullptr;
    QLabel* wordLabel_ = nullptr;
    QLabel* totalWordsLabel_ = nullptr;
    QLineEdit* theWord_ = nullptr;
    QLineEdit* theMeaning_ = nullptr;
    QListWidget* wordList1_ = nullptr;
    QStringList tempList_;
};
