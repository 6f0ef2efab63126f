/*
 * Hands the main menu's close callback on to the password gate.
 */
#include "teacher/teacher_entry.h"

#include "teacher/password_form.h"

void openPasswordGate(std::function<void()> closeMainMenu) { PasswordForm::showGate(std::move(closeMainMenu)); }
