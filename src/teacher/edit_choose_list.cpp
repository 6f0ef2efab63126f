/*
 * A list chooser whose object name, caption, heading and action all come from a Purpose. The
 * default Purpose opens the chosen list in the editor. The constructor reads the word list file,
 * sorts the names with French collation and fills the box. Double-clicking a name and pressing OK
 * both go to confirm, which passes the selected name to purpose_.chosen and closes the chooser
 * only when that returns true. Cancel shows the management menu and closes the chooser from code.
 */
#include "teacher/edit_choose_list.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/choose_a_list.h"
#include "platform/french_collation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "teacher/edit_list.h"
#include "teacher/manager.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// CurrentList is set before showEditor because the editor's constructor reads it for its caption
// and for the block it loads. Returning true closes the chooser.
EditChooseList::Purpose editing()
{
    return {QStringLiteral("EditChooseList"), QStringLiteral("View/Edit Vocabulary List"),
            QStringLiteral("Choose a List to View or Edit"), [](const QString& name, QWidget*) {
                appState().session.CurrentList = name;
                EditList::showEditor();
                return true;
            }};
}

}  // namespace

// Delegates to the Purpose constructor with the editing purpose.
EditChooseList::EditChooseList(QWidget* parent) : EditChooseList(editing(), parent) {}

EditChooseList::EditChooseList(Purpose purpose, QWidget* parent)
    : CloseAwareWindow(parent), purpose_(std::move(purpose))
{
    setObjectName(purpose_.objectName);
    TeacherControls::setUp(this, purpose_.caption, 5400, 5400);

    auto* frame = new QGroupBox(purpose_.heading, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAccessibleName(frame->title());
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #1D3557; font-weight: bold; border: 1px solid #1D3557; margin-top: 10px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"));
    WindowStyle::setTwipsGeometry(frame, 240, 120, 4920, 4260);
    theLists_ = new QListWidget(frame);
    theLists_->setObjectName(QStringLiteral("TheLists"));
    theLists_->setAccessibleName(QStringLiteral("word lists"));
    theLists_->setFont(WindowStyle::serif(12, false));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(theLists_);
    connect(theLists_, &QListWidget::itemDoubleClicked, this, &EditChooseList::confirm);

    auto* cancel = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 840, 4620);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Manager::showManager();
        closeFromCode();
    });
    auto* ok = TeacherControls::button(this, QStringLiteral("OK"), QStringLiteral("OK"), 3360, 4620);
    connect(ok, &QPushButton::clicked, this, &EditChooseList::confirm);

    // A file holding no list gives an empty box; a list that is named "No Lists" is shown like any other.
    const QStringList lines = WordListFile::read(WordListFile::pathIn(appState().session.DataFolder));
    const WordListFile::ListIndex index = WordListFile::readIndex(lines);
    // A file that holds no list gives an empty name list, whatever readIndex found.
    QStringList names = WordListFile::holdsNoList(lines) ? QStringList{} : index.names;
    // Sorting breaks the link between row and file order, so only the name is passed on, never the
    // row.
    FrenchCollation::sort(names);
    theLists_->addItems(names);
    if (const QString message = WordListFile::longNamesMessage(index); !message.isEmpty())
        Services::prompts().ok(windowTitle(), message);
}

EditChooseList* EditChooseList::showChooser() { return showChooser(editing()); }

EditChooseList* EditChooseList::showChooser(Purpose purpose)
{
    auto* chooser = new EditChooseList(std::move(purpose));
    chooser->show();
    chooser->activateWindow();
    return chooser;
}

void EditChooseList::confirm()
{
    QListWidgetItem* item = theLists_->currentItem();
    // Same test as in DeleteList: a current item is not enough unless it is also selected.
    if (!item || !item->isSelected()) {
        ChooseAList::showNotice();
        Services::prompts().beep();
        return;
    }
    // A false result, such as a cancelled export, leaves the chooser open for another try.
    if (purpose_.chosen(item->text(), this))
        closeFromCode();
}
