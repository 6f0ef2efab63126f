#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

class QLineEdit;

// "Create New Vocabulary List": asks for the new list's name. "OK" goes on to the list itself;
// "Cancel", or closing the dialog any other way, goes back to the management menu.
class CreateList : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit CreateList(QWidget* parent = nullptr);
    static CreateList* showDialog();

    void confirm();

protected:
    void closedByUser() override;

private:
    QLineEdit* newName_ = nullptr;
};
