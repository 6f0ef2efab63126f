#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

// The list editor, captioned with the list's name: the French words, the meaning of the selected one,
// a "Listen" button that speaks the selected French word as the students will hear it, and a toolbar
// to add, delete and edit pairs and rename the list. Changes stay in memory until "Save
// and Quit" puts the list back at the end of the file. Every way out ends on the main menu; the close
// box ends the program without saving.
class EditList : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit EditList(QWidget* parent = nullptr);
    static EditList* showEditor();

    void addWord();
    void deleteWord();
    void editWord();
    void rename();
    void saveAndQuit();
    void cancel();
    void listen();  // speaks the selected French word

    QStringList meanings() const { return defList_; }

protected:
    bool event(QEvent* event) override;

private:
    // The name the rename dialog left, taken in when the editor is active again.
    void collectResults();
    // What the add and edit dialogs hand back.
    void appendPair(const QString& french, const QString& english);
    void replacePair(int row, const QString& french, const QString& english);
    void select(int row);
    void refreshTotal();
    bool hasSelection() const;
    void save();

    QToolBar* toolbar_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QListWidget* wordList_ = nullptr;
    QLineEdit* defLabel_ = nullptr;
    QPushButton* listen_ = nullptr;
    QStringList defList_;  // the English lines, parallel to the French words of wordList_
    QString openedListName_;
};
