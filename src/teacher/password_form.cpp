#include "teacher/password_form.h"

#include "data/app_state.h"
#include "data/settings_file.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "teacher/change_password.h"
#include "teacher/manager.h"
#include "teacher/password_store.h"
#include "teacher/teacher_access.h"
#include "teacher/teacher_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<PasswordForm> loadedGate;
}

PasswordForm::PasswordForm(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("PasswordForm"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Management Password"), 4800, 2520);
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"), QStringLiteral("background picture"));

    auto* prompt = TeacherControls::label(this, QStringLiteral("Please enter the password to access Teacher Management"),
                                          QStringLiteral("Label1"), 240, 180, 4320, 600, 9.75);
    prompt->setAlignment(Qt::AlignCenter);
    // The festive picture is busy: the question sits on a pale card to stay readable.
    prompt->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 215); color: #1D3557; border-radius: 4px; }"));
    enterPassword_ = TeacherControls::box(this, QStringLiteral("EnterPassword"), QStringLiteral("password"), 1080, 960, 2640,
                                          390, 10);
    TeacherControls::mask(enterPassword_);
    connect(enterPassword_, &QLineEdit::returnPressed, this, &PasswordForm::confirm);

    auto* cancel = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 840, 1620);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    auto* ok = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK"), 2760, 1620);
    connect(ok, &QPushButton::clicked, this, &PasswordForm::confirm);

    stored_ = TeacherAccess::readStoredPassword(appState().session.DataFolder);
}

PasswordForm* PasswordForm::showGate(std::function<void()> closeMainMenu)
{
    if (!loadedGate) {
        auto* gate = new PasswordForm;
        // A settings file the gate cannot trust never opens the manager: the teacher is told why, once
        // the gate is asked for, and nothing else opens.
        const TeacherAccess::StoredPassword stored = gate->stored_;
        if (stored.state != TeacherAccess::StoredPassword::State::Ready) {
            gate->deleteLater();
            Services::prompts().ok(QStringLiteral("Management Password"), stored.problem);
            if (stored.state == TeacherAccess::StoredPassword::State::Untrusted && stored.maySetNew)
                ChangePassword::showSetNew();
            return nullptr;
        }
        loadedGate = gate;
        if (PasswordStore::isDefault(stored.line)) {
            Services::prompts().ok(
                QStringLiteral("Password Alert"),
                QStringLiteral("The default password for Teacher Management is QUILLBOX. If you plan to use this on a "
                               "computer available to students, you should change the password to keep the files secure."));
        }
    }
    loadedGate->closeMainMenu_ = std::move(closeMainMenu);
    loadedGate->show();
    loadedGate->raise();
    loadedGate->activateWindow();
    loadedGate->enterPassword_->setFocus();
    return loadedGate;
}

void PasswordForm::confirm()
{
    const QString typed = enterPassword_->text();
    if (stored_.state != TeacherAccess::StoredPassword::State::Ready ||
        !PasswordStore::matchesIgnoringCase(stored_.line, typed)) {
        Services::prompts().beep();
        close();
        return;
    }
    // A hash an older version wrote is replaced by today's stronger one while the password is at hand.
    // Should the file not be writable, the old line goes on working, so nothing needs saying.
    if (const auto line = PasswordStore::upgraded(stored_.line, typed))
        SettingsFile::rewriteLine(appState().session.DataFolder, 1, *line);
    Manager::showManager();
    if (closeMainMenu_)
        closeMainMenu_();
    close();
}
