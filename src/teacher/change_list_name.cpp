/*
 * A dialog for editing the current list's name, starting from session.CurrentList. OK, or Return
 * in the box, runs confirm. Only a name that TeacherControls::acceptListName accepts is stored
 * into three AppState fields and sent out through nameChosen; Cancel just closes. However the
 * dialog closes, activation goes back to the opener if it still exists.
 */
#include "teacher/change_list_name.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "ui/window_style.h"
#include "teacher/teacher_controls.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

ChangeListName::ChangeListName(QWidget* opener) : QWidget(nullptr, Qt::Dialog), opener_(opener)
{
    setObjectName(QStringLiteral("ChangeListName"));
    TeacherControls::setUp(this, QStringLiteral("Change List Name"), 4800, 1740);

    // Typing is capped at WordListFile::MaxNameLength characters.
    theName_ = TeacherControls::box(this, QStringLiteral("TheName"), QStringLiteral("list name"), 240, 240, 4320, 390,
                                    WordListFile::MaxNameLength);
    theName_->setText(appState().session.CurrentList);
    connect(theName_, &QLineEdit::returnPressed, this, &ChangeListName::confirm);

    auto* cancel = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 840, 900);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* ok = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK"), 2760, 900);
    connect(ok, &QPushButton::clicked, this, &ChangeListName::confirm);

    WindowStyle::closeWhenOtherWindowActivates(this);
}

ChangeListName* ChangeListName::showDialog(QWidget* opener)
{
    auto* dialog = new ChangeListName(opener);
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void ChangeListName::confirm()
{
    AppState& state = appState();
    const QString name = theName_->text();
    // A list without a name cannot be told from the line before it when the file is read again.
    if (!TeacherControls::acceptListName(name))
        return;
    state.teacher.EditListName = name;
    state.session.CurrentList = name;
    state.teacher.NewListName = name;
    // Emitted before close, so receivers get the name while the dialog is still open.
    emit nameChosen(name);
    close();
}

void ChangeListName::closeEvent(QCloseEvent* event)
{
    event->accept();
    // opener_ is a QPointer, so an opener already destroyed reads as null and gets nothing.
    if (opener_) {
        opener_->raise();
        opener_->activateWindow();
    }
}
