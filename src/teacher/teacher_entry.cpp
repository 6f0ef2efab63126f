#include "teacher/teacher_entry.h"

#include "teacher/password_form.h"

void openPasswordGate(QWidget* mainMenu) { PasswordForm::showGate(mainMenu); }
