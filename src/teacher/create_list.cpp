/*
 * A dialog that asks for a new list's name, with an accent strip for letters not on the keyboard.
 * confirm stores an accepted name in teacher.NewListName, closes through closeFromCode and opens
 * MakeNewList. closedByUser shows the manager again; the success path closes through closeFromCode
 * instead and moves on to MakeNewList.
 */
#include "teacher/create_list.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/accent_strip.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/window_style.h"
#include "teacher/make_new_list.h"
#include "teacher/manager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CreateList::CreateList(QWidget* parent) : CloseAwareWindow(parent)
{
    setObjectName(QStringLiteral("CreateList"));
    TeacherControls::setUp(this, QStringLiteral("Create New Vocabulary List"), 8880, 2940);

    auto* prompt = TeacherControls::label(this, QStringLiteral("Type in the Name of your New List"), QStringLiteral("Label1"),
                                          240, 120, 8400, 360, 12);
    prompt->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(prompt, TeacherControls::Ink);
    newName_ = TeacherControls::box(this, QStringLiteral("NewName"), QStringLiteral("name of the new list"), 2040, 540, 4800, 390,
                                    WordListFile::MaxNameLength);
    connect(newName_, &QLineEdit::returnPressed, this, &CreateList::confirm);

    auto* strip = new AccentStrip(AccentStrip::Layout::Row, this);
    strip->move(Twips::point(240, 1080));
    // The letter is always appended at the end, wherever the cursor was. Focus goes back to the
    // box so typing can go on.
    connect(strip, &AccentStrip::letterClicked, this, [this](QChar letter) {
        newName_->setText(newName_->text() + letter);
        newName_->setFocus();
    });

    auto* cancel = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 2520, 2280);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* ok = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK"), 5160, 2280);
    connect(ok, &QPushButton::clicked, this, &CreateList::confirm);
}

CreateList* CreateList::showDialog()
{
    auto* dialog = new CreateList;
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void CreateList::confirm()
{
    // An empty name beeps here, but acceptListName still decides whether confirm stops.
    if (newName_->text().isEmpty())
        Services::prompts().beep();
    if (!TeacherControls::acceptListName(newName_->text()))
        return;
    appState().teacher.NewListName = newName_->text();
    // The dialog closes through closeFromCode before MakeNewList opens, so this close moves on to
    // MakeNewList rather than back to the manager.
    closeFromCode();
    MakeNewList::showWindow();
}

void CreateList::closedByUser() { Manager::showManager(); }
