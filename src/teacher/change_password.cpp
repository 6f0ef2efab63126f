#include "teacher/change_password.h"

#include "data/app_state.h"
#include "data/settings_file.h"
#include "platform/data_lock.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "teacher/password_store.h"
#include "teacher/teacher_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ChangePassword::ChangePassword(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("ChangePassword"));
    TeacherControls::setUp(this, QStringLiteral("Change Teacher Management Password"), 5400, 3300);

    const QString captions[] = {QStringLiteral("Old Password:"), QStringLiteral("New Password:"),
                                QStringLiteral("Confirm New Password:")};
    for (int i = 0; i < 3; ++i) {
        const double top = 300 + i * 600;
        labels_[i] = TeacherControls::label(this, captions[i], QStringLiteral("Label%1").arg(i + 1), 240, top + 30, 2400, 330);
        WindowStyle::setTextColour(labels_[i], TeacherControls::Ink);
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text1_[i] = TeacherControls::box(this, QStringLiteral("Text1(%1)").arg(i), captions[i], 2760, top, 2160, 390, 10);
        // The old password is as secret as the new one: none of the three shows what is typed.
        TeacherControls::mask(text1_[i]);
        connect(text1_[i], &QLineEdit::returnPressed, this, [this, i] { enterPressed(i); });
    }

    cancel_ = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 1200, 2280);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    ok_ = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK"), 3000, 2280);
    connect(ok_, &QPushButton::clicked, this, &ChangePassword::confirm);

    success_ = TeacherControls::label(this, QStringLiteral("Password Change Successful!"), QStringLiteral("SuccessLabel"),
                                      240, 600, 4920, 600, 15.75);
    success_->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(success_, TeacherControls::Ink);
    success_->hide();
    secondOk_ = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK2"), 2100, 1680);
    connect(secondOk_, &QPushButton::clicked, this, &QWidget::close);
    secondOk_->hide();

    appState().teacher.StoredPassword = SettingsFile::readLine(appState().session.DataFolder, 1);

    WindowStyle::closeWhenOtherWindowActivates(this);
}

ChangePassword* ChangePassword::showDialog()
{
    auto* dialog = new ChangePassword;
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

ChangePassword* ChangePassword::showSetNew()
{
    auto* dialog = new ChangePassword;
    dialog->leaveOutOldPassword();
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void ChangePassword::leaveOutOldPassword()
{
    asksOldPassword_ = false;
    labels_[0]->hide();
    text1_[0]->hide();
    text1_[1]->setFocus();
}

void ChangePassword::refuse()
{
    for (QLineEdit* box : text1_)
        box->clear();
    text1_[asksOldPassword_ ? 0 : 1]->setFocus();
    Services::prompts().beep();
}

void ChangePassword::enterPressed(int box)
{
    // Enter sends the form only once all three boxes are filled; until then it goes on to the next
    // empty box, as one expects of a form of three boxes. (Sent early, the form would be refused and
    // all three boxes emptied, the old password with them.) When a new password is set without the
    // old one, its hidden box is no stop on the way.
    for (int step = 1; step <= 3; ++step) {
        const int index = (box + step) % 3;
        QLineEdit* next = text1_[index];
        if (index == 0 && !asksOldPassword_)
            continue;
        if (next->text().isEmpty()) {
            next->setFocus();
            return;
        }
    }
    confirm();
}

void ChangePassword::confirm()
{
    AppState& state = appState();
    const QString oldPassword = text1_[0]->text();
    const QString newPassword = text1_[1]->text();
    const bool oldOk = !asksOldPassword_ || (!oldPassword.isEmpty() && PasswordStore::matchesExactly(state.teacher.StoredPassword, oldPassword));
    if (!oldOk || newPassword.isEmpty() || text1_[2]->text().isEmpty() || text1_[2]->text() != newPassword) {
        refuse();
        return;
    }

    // The settings file is read again under the data folder's lock, so a sound setting changed
    // meanwhile is kept; only line 1 changes.
    const QString stored = PasswordStore::protect(newPassword);
    QString error;
    if (stored.isEmpty()) {
        Services::prompts().ok(windowTitle(), QStringLiteral("Parlevo could not protect the new password (the computer is "
                                                             "short of memory). The password was not changed."));
        return;
    }
    const DataLock::WaitAtMost briefly;
    if (!SettingsFile::rewriteLine(state.session.DataFolder, 1, stored, &error)) {
        Services::prompts().ok(windowTitle(), error);
        return;
    }
    state.teacher.StoredPassword = stored;

    for (QWidget* w : {static_cast<QWidget*>(ok_), static_cast<QWidget*>(cancel_)})
        w->hide();
    for (int i = 0; i < 3; ++i) {
        labels_[i]->hide();
        text1_[i]->hide();
    }
    success_->show();
    secondOk_->show();
    secondOk_->setFocus();
    Services::prompts().beep();
}
