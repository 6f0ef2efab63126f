/*
 * Edits one list in memory. The French words live in wordList_ and their meanings in the parallel
 * defList_. Every add, delete and replace changes both at the same row, updates WordCount and the
 * total label, and reselects through select. The add and edit dialogs report back through
 * pairGiven. rename lets another dialog set EditListName, which event picks up when the editor is
 * active again. Saving rewrites the file under the data lock, passing both the name that was
 * opened and the current name, then returns to the main menu.
 */
#include "teacher/edit_list.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "data/word_list_file.h"
#include "platform/data_lock.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "sound/sound_system.h"
#include "ui/window_style.h"
#include "teacher/change_list_name.h"
#include "teacher/list_file_edits.h"
#include "teacher/word_pair_dialog.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {
const QString HeyTitle = QStringLiteral("Hey!");
}

EditList::EditList(QWidget* parent) : CloseAwareWindow(parent)
{
    AppState& state = appState();
    setObjectName(QStringLiteral("EditList"));
    // The caption starts as the list's name; collectResults later replaces it with EditListName.
    TeacherControls::setUp(this, state.session.CurrentList, 8400, 6000, TeacherControls::Frame::Window);

    toolbar_ = TeacherControls::listToolbar(this, QStringLiteral("Cancel"), QStringLiteral("Quit without saving changes"),
                                            {[this] { addWord(); }, [this] { deleteWord(); }, [this] { editWord(); },
                                             [this] { rename(); }, [this] { saveAndQuit(); }, [this] { cancel(); }});

    // Everything below is laid out under the toolbar: its pixel height converted to twips, plus a
    // 120-twip gap.
    const double top = Twips::fromPixels(toolbar_->height()) + 120;
    totalLabel_ = TeacherControls::label(this, QString(), QStringLiteral("TotalLabel"), 240, top, 7920, 360, 12);
    WindowStyle::setTextColour(totalLabel_, TeacherControls::Ink);
    wordList_ = new QListWidget(this);
    wordList_->setObjectName(QStringLiteral("WordList"));
    wordList_->setAccessibleName(QStringLiteral("French words of this list"));
    wordList_->setFont(WindowStyle::serif(12, false));
    // The height is 5760 - top - 480, so the box always ends at 5760 twips. For example, with top
    // = 600 it starts at 1080 and is 4680 tall.
    WindowStyle::setTwipsGeometry(wordList_, 240, top + 480, 3840, 5760 - top - 480);
    connect(wordList_, &QListWidget::currentRowChanged, this, &EditList::select);
    connect(wordList_, &QListWidget::itemDoubleClicked, this, &EditList::editWord);
    defLabel_ = TeacherControls::box(this, QStringLiteral("DefLabel"), QStringLiteral("English meaning"), 4320, top + 480, 3840, 390);
    defLabel_->setReadOnly(true);
    // Under the meaning, in the room the right column leaves. It speaks whatever the students' switch
    // says: the teacher may want to hear the voice before letting the students hear it.
    listen_ = TeacherControls::button(this, QStringLiteral("Listen"), QStringLiteral("Listen"), 4320, top + 1110, 1500, 450);
    listen_->setIcon(QIcon(WindowStyle::picture(QStringLiteral("speaker.png"))));
    listen_->setToolTip(QStringLiteral("Hear the selected French word"));
    connect(listen_, &QPushButton::clicked, this, &EditList::listen);
    listen_->setEnabled(false);  // until a word is selected

    // EditListName starts equal to the opened name, so a save without a rename passes the same
    // name twice to saveEditedList.
    state.teacher.EditListName = state.session.CurrentList;
    openedListName_ = state.session.CurrentList;

    // The list's own block: its name line, never a word line of an earlier list with the same text,
    // so what is shown is what saving replaces.
    const QStringList lines = WordListFile::read(WordListFile::pathIn(state.session.DataFolder));
    // findNameLine gives -1 when the list is not in the file; the editor then starts empty.
    const int nameLine = ListFileEdits::findNameLine(lines, openedListName_);
    // Every pair of it: the activities' 600 slots do not bound what the teacher keeps.
    if (nameLine >= 0) {
        const auto pairs = WordListFile::readBlock(lines, nameLine);
        wordList_->addItems(pairs.french);
        defList_ = pairs.english;
    }
    state.list.WordCount = wordList_->count();
    refreshTotal();
    // Setting row 0 fires currentRowChanged, so select shows the first meaning and enables Listen.
    if (wordList_->count() > 0)
        wordList_->setCurrentRow(0);
}

EditList* EditList::showEditor()
{
    auto* editor = new EditList;
    editor->show();
    editor->activateWindow();
    return editor;
}

bool EditList::event(QEvent* event)
{
    // Activation also happens on returning from the rename dialog, so the caption follows
    // EditListName after each visit.
    if (event->type() == QEvent::WindowActivate)
        collectResults();
    return CloseAwareWindow::event(event);
}

void EditList::select(int row)
{
    // Listen is enabled only for a row that has a meaning; -1 from an emptied list disables it.
    listen_->setEnabled(row >= 0 && row < defList_.size());
    if (row < 0 || row >= defList_.size()) {
        defLabel_->clear();
        return;
    }
    // select is also called directly, so it moves the current row itself; when called from the
    // signal the rows already agree and no second signal fires.
    if (wordList_->currentRow() != row)
        wordList_->setCurrentRow(row);
    defLabel_->setText(defList_.at(row));
    appState().teacher.SelectedWordIndex = row;
}

void EditList::listen()
{
    if (const QListWidgetItem* item = wordList_->currentItem())
        Services::sound().speak(item->text());
}

void EditList::refreshTotal()
{
    totalLabel_->setText(QStringLiteral("Total Words In This List: ") + signSpaced(appState().list.WordCount));
    totalLabel_->setAccessibleName(totalLabel_->text());
}

bool EditList::hasSelection() const
{
    const QListWidgetItem* item = wordList_->currentItem();
    return item && item->isSelected();
}

void EditList::collectResults() { setWindowTitle(appState().teacher.EditListName); }

// The row was captured when the edit dialog opened. A reply whose row no longer exists, for
// example row 5 after the list has shrunk to four words, is ignored.
void EditList::replacePair(int row, const QString& french, const QString& english)
{
    if (row < 0 || row >= defList_.size())
        return;
    wordList_->item(row)->setText(french);
    defList_[row] = english;
    select(row);
}

void EditList::appendPair(const QString& french, const QString& english)
{
    // The item is added before select, so count - 1 is the new pair's row.
    wordList_->addItem(french);
    defList_.append(english);
    appState().list.WordCount = wordList_->count();
    refreshTotal();
    select(wordList_->count() - 1);
}

void EditList::addWord()
{
    auto* dialog = new AddWord(this);
    connect(dialog, &WordPairDialog::pairGiven, this, &EditList::appendPair);
    dialog->show();
    dialog->activateWindow();
}

void EditList::deleteWord()
{
    AppState& state = appState();
    if (!hasSelection()) {
        Services::prompts().ok(HeyTitle, QStringLiteral("You must first choose a word to delete from the list below."));
        return;
    }
    const QString french = wordList_->currentItem()->text();
    if (!Services::prompts().yes(QStringLiteral("Confirm Delete"),
                                 QStringLiteral("Are you sure you want to delete the word ") + french + QLatin1Char('?')))
        return;
    const int k = wordList_->currentRow();
    {
        // Signals are blocked while the item goes, because for a moment defList_ still holds the
        // removed meaning, and select would show the wrong one.
        const QSignalBlocker quiet(wordList_);
        delete wordList_->takeItem(k);
    }
    defList_.removeAt(k);
    state.list.WordCount = wordList_->count();
    // Example: deleting row 2 of 5 selects the new row 2 (the next word), deleting row 4 of 5
    // selects row 3, and deleting the only word selects -1, which clears the meaning.
    if (k < wordList_->count())
        select(k);
    else if (wordList_->count() > 0)
        select(k - 1);
    else
        select(-1);
    refreshTotal();
}

void EditList::editWord()
{
    AppState& state = appState();
    if (!hasSelection()) {
        Services::prompts().ok(HeyTitle, QStringLiteral("You need to choose a word to edit from the list below."));
        return;
    }
    const int row = wordList_->currentRow();
    state.teacher.SelectedWordIndex = row;
    // The dialog gets the current French word and meaning; the row is kept in the lambda, which is
    // why replacePair checks the bounds.
    auto* dialog = new EditWord(wordList_->currentItem()->text(), defList_.at(row), this);
    connect(dialog, &WordPairDialog::pairGiven, this,
            [this, row](const QString& french, const QString& english) { replacePair(row, french, english); });
    dialog->show();
    dialog->activateWindow();
}

void EditList::rename()
{
    // CurrentList takes the caption, which may already be an earlier rename, so the rename dialog
    // starts from the name the editor now shows.
    appState().session.CurrentList = windowTitle();
    ChangeListName::showDialog(this);
}

void EditList::cancel()
{
    if (!Services::prompts().yes(QStringLiteral("Quit?"), QStringLiteral("Quit without saving changes?")))
        return;
    // Quitting goes to the main menu, not the management menu.
    Services::navigation().showMainMenu();
    closeFromCode();
}

void EditList::saveAndQuit()
{
    switch (Services::prompts().message(QStringLiteral("Save and quit?"), QStringLiteral("Save changes to list?"),
                                        Prompts::Buttons::YesNoCancel)) {
    // On Yes, save decides whether the editor closes; a failed write leaves it open. Cancel, or
    // any other answer, does nothing.
    case Prompts::Answer::Yes:
        save();
        break;
    case Prompts::Answer::No:
        Services::navigation().showMainMenu();
        closeFromCode();
        break;
    default:
        break;
    }
}

void EditList::save()
{
    // The data lock is held for the whole save, including the rewrite.
    const DataLock::WaitAtMost briefly;
    AppState& state = appState();
    QStringList french;
    for (int k = 0; k < wordList_->count(); ++k)
        french.append(wordList_->item(k)->text());

    QString error;
    bool found = false;
    // The lambda always returns lines, so the file is written even when the list was not found;
    // found then drives the notice below.
    const bool saved = ListFileEdits::rewriteFile(state.session.DataFolder, WordListFile::pathIn(state.session.DataFolder), [&](QStringList lines) {
        auto result = ListFileEdits::saveEditedList(std::move(lines), openedListName_, state.teacher.EditListName, french, defList_);
        found = result.found;
        return std::optional(result.lines);
    }, &error);
    if (!saved) {
        Services::prompts().ok(windowTitle(), error);
        return;
    }
    if (!found) {
        Services::prompts().ok(windowTitle(),
                               QStringLiteral("The list \"%1\" was no longer in the word list file, so it was added at the end.")
                                   .arg(openedListName_));
    }
    closeFromCode();
    Services::navigation().showMainMenu();
}
