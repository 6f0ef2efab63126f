#pragma once

#include "teacher/teacher_access.h"

#include <QWidget>
#include <functional>

class QLineEdit;

// "Management Password": the gate of Teacher Management. The typed password is compared with line 1
// of the settings file without regard to case. "Cancel" only hides the gate, so the next opening
// shows what was typed and neither reads the file again nor repeats the alert.
class PasswordForm : public QWidget {
    Q_OBJECT
public:
    explicit PasswordForm(QWidget* parent = nullptr);

    // Shows the gate over the main menu, loading it first unless it is only hidden. When the settings
    // file cannot be trusted or used, says why in a box instead and shows no gate (nullptr).
    // `closeMainMenu` runs once the right password has opened Teacher Management.
    static PasswordForm* showGate(std::function<void()> closeMainMenu);

    void confirm();

private:
    QLineEdit* enterPassword_ = nullptr;
    TeacherAccess::StoredPassword stored_;
    std::function<void()> closeMainMenu_;
};
