#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

#include <functional>

class QListWidget;

// "View/Edit Vocabulary List": the list names in sorted order; "OK" opens the chosen list in the
// editor, "Cancel" goes back to the management menu. Its close box ends the program.
// The same chooser picks the list to export or print, under a caption and heading of its own.
class EditChooseList : public CloseAwareWindow {
    Q_OBJECT
public:
    // What the list is chosen for. `chosen` gets the list's name and returns whether the chooser's
    // work is done; it then closes.
    struct Purpose {
        QString objectName;
        QString caption;
        QString heading;
        std::function<bool(const QString& name, QWidget* chooser)> chosen;
    };

    explicit EditChooseList(QWidget* parent = nullptr);
    explicit EditChooseList(Purpose purpose, QWidget* parent = nullptr);
    static EditChooseList* showChooser();
    static EditChooseList* showChooser(Purpose purpose);

    void confirm();

private:
    Purpose purpose_;
    QListWidget* theLists_ = nullptr;
};
