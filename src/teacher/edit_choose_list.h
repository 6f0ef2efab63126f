#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

class QListWidget;

// "View/Edit Vocabulary List": the list names in sorted order; "OK" opens the chosen list in the
// editor, "Cancel" goes back to the management menu. Its close box ends the program.
class EditChooseList : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit EditChooseList(QWidget* parent = nullptr);
    static EditChooseList* showChooser();

    void confirm();

private:
    QListWidget* theLists_ = nullptr;
};
