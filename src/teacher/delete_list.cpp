/*
 * Shows every list name in the order the word list file holds them, and deletes the chosen one
 * after a question asked inside the window. The constructor reads the file into data_ once.
 * askToDelete uses showQuestion to swap the Delete and Finished buttons for the Sure label and the
 * Yes and No buttons. yes rewrites the file under the data lock, removes the row from the box, and
 * sets data_ to the new lines. That keeps row numbers matching list blocks for the next deletion
 * in the same visit.
 */
#include "teacher/delete_list.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/choose_a_list.h"
#include "platform/data_lock.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "teacher/list_file_edits.h"
#include "teacher/manager.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

DeleteList::DeleteList(QWidget* parent) : CloseAwareWindow(parent)
{
    setObjectName(QStringLiteral("DeleteList"));
    TeacherControls::setUp(this, QStringLiteral("Delete A List"), 6600, 6240);

    auto* title = TeacherControls::label(this, QStringLiteral("To Delete A List:"), QStringLiteral("Label1"), 240, 120, 6120, 540, 18);
    title->setFont(WindowStyle::serif(18, true, false, true));
    title->setAlignment(Qt::AlignCenter);
    auto* instruction = TeacherControls::label(
        this, QStringLiteral("Choose the List Name in the Box Below and Click the \"Delete\" Button."), QStringLiteral("Label2"),
        240, 720, 6120, 480, 9.75);
    instruction->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {title, instruction})
        WindowStyle::setTextColour(l, TeacherControls::Ink);

    theLists_ = new QListWidget(this);
    theLists_->setObjectName(QStringLiteral("TheLists"));
    theLists_->setAccessibleName(QStringLiteral("word lists"));
    theLists_->setFont(WindowStyle::serif(12, false));
    WindowStyle::setTwipsGeometry(theLists_, 1200, 1320, 4200, 2640);

    sure_ = TeacherControls::label(this, QStringLiteral("Are you sure you want to permenantly delete this list?"),
                                   QStringLiteral("Sure"), 240, 4080, 6120, 900, 15.75);
    sure_->setFont(WindowStyle::serif(15.75));
    sure_->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(sure_, 0x000000FF);
    sure_->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 200); }"));

    delete_ = TeacherControls::button(this, QStringLiteral("Delete"), QStringLiteral("Delete"), 1200, 4320, 1800, 480);
    finished_ = TeacherControls::button(this, QStringLiteral("Finished"), QStringLiteral("Finished"), 3600, 4320, 1800, 480);
    yes_ = TeacherControls::button(this, QStringLiteral("Yes"), QStringLiteral("Yes"), 1200, 5160, 1800, 480);
    no_ = TeacherControls::button(this, QStringLiteral("No"), QStringLiteral("No"), 3600, 5160, 1800, 480);
    connect(delete_, &QPushButton::clicked, this, &DeleteList::askToDelete);
    connect(finished_, &QPushButton::clicked, this, &QWidget::close);
    connect(yes_, &QPushButton::clicked, this, &DeleteList::yes);
    connect(no_, &QPushButton::clicked, this, &DeleteList::no);
    // The window starts with the question hidden, so only Delete and Finished are visible.
    showQuestion(false);

    // data_ keeps the lines exactly as read; yes compares them with the file's current lines to
    // decide whether a row number still points at the right block.
    data_ = WordListFile::read(WordListFile::pathIn(appState().session.DataFolder));
    const WordListFile::ListIndex index = WordListFile::readIndex(data_);
    // Names are added in file order and never sorted, so row k stands for the k-th name line that
    // nameLines returns.
    theLists_->addItems(index.names);
    // This notice comes from inside the constructor, before showWindow has shown the window.
    if (const QString message = WordListFile::longNamesMessage(index); !message.isEmpty())
        Services::prompts().ok(windowTitle(), message);
}

DeleteList* DeleteList::showWindow()
{
    auto* window = new DeleteList;
    window->show();
    window->activateWindow();
    return window;
}

void DeleteList::showQuestion(bool shown)
{
    delete_->setVisible(!shown);
    finished_->setVisible(!shown);
    sure_->setVisible(shown);
    yes_->setVisible(shown);
    no_->setVisible(shown);
}

void DeleteList::askToDelete()
{
    const QListWidgetItem* item = theLists_->currentItem();
    // A current item can remain after its selection is cleared, so both are checked; with nothing
    // chosen the notice appears and the question stays hidden.
    if (!item || !item->isSelected()) {
        ChooseAList::showNotice();
        return;
    }
    showQuestion(true);
    Services::prompts().beep();
}

void DeleteList::no() { showQuestion(false); }

void DeleteList::yes()
{
    // The question is hidden first, so every early return below leaves the window in its normal
    // Delete/Finished state.
    showQuestion(false);
    const int row = theLists_->currentRow();
    // currentRow is -1 when the box has no current item.
    if (row < 0)
        return;
    const QString name = theLists_->item(row)->text();
    const QString path = WordListFile::pathIn(appState().session.DataFolder);

    const DataLock::WaitAtMost briefly;
    QString error;
    bool found = false;
    QStringList after;
    const bool ok = ListFileEdits::rewriteFile(appState().session.DataFolder, path, [&](const QStringList& lines) -> std::optional<QStringList> {
        // While the file is as this window read it, the selected row names exactly one block, even
        // when two lists share a name; a file changed meanwhile is searched by name.
        const QList<int> nameLines = WordListFile::nameLines(data_);
        // Example: the file holds lists "A", "B", "A" and is unchanged since it was read; row 2
        // then picks the name line of the second "A". If the file was changed meanwhile, -1 makes
        // deleteList search by name instead.
        const int nameLine = lines == data_ && row < nameLines.size() ? nameLines.at(row) : -1;
        const auto result = ListFileEdits::deleteList(lines, name, nameLine);
        found = result.found;
        after = result.lines;
        // When the list is not found no lines are returned, and found stays false for the notice
        // below.
        return found ? std::optional(result.lines) : std::nullopt;
    }, &error);
    if (!ok) {
        Services::prompts().ok(windowTitle(), error);
        return;
    }
    if (!found)
        Services::prompts().ok(windowTitle(), QStringLiteral("The list \"%1\" is already gone from the word list file.").arg(name));
    // data_ takes the lines the edit produced, so the next deletion compares against the file as
    // it now is.
    data_ = after;
    // takeItem hands the item back to the caller, so it is deleted here; the row goes even when
    // the list was already gone from the file.
    delete theLists_->takeItem(row);
    // With no current row left, another Delete click asks for a new choice instead of reusing a
    // neighbouring row.
    theLists_->setCurrentRow(-1);
}

void DeleteList::closedByUser() { Manager::showManager(); }
