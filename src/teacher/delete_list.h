#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// "Delete A List": the list names in file order; "Delete" asks in the window itself and "Yes" cuts
// the list out of the file at once. Several lists can go in one visit. "Finished", or closing the
// window any other way, goes back to the management menu.
class DeleteList : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit DeleteList(QWidget* parent = nullptr);
    static DeleteList* showWindow();

    void askToDelete();
    void yes();
    void no();

protected:
    void closedByUser() override;

private:
    void showQuestion(bool shown);

    QStringList data_;  // the file's lines, kept in step with the file after each deletion
    QListWidget* theLists_ = nullptr;
    QLabel* sure_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* finished_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
};
