#include "teacher/make_new_list.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "data/word_list_file.h"
#include "dialogs/accent_strip.h"
#include "platform/data_lock.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/window_style.h"
#include "teacher/change_list_name.h"
#include "teacher/list_file_edits.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

namespace {
const QString HeyTitle = QStringLiteral("Hey!");
}

MakeNewList::MakeNewList(QWidget* parent) : CloseAwareWindow(parent)
{
    AppState& state = appState();
    setObjectName(QStringLiteral("MakeNewList"));
    TeacherControls::setUp(this, state.teacher.NewListName, 8160, 6900, TeacherControls::Frame::Window);

    toolbar_ = TeacherControls::listToolbar(this, QStringLiteral("Quit"), QStringLiteral("Quit"),
                                            {[this] { addWord(); }, [this] { deleteWord(); }, [this] { editWord(); },
                                             [this] { rename(); }, [this] { saveAndQuit(); }, [this] { quit(); }});

    // The fields start below the toolbar, whose pixel height is turned into twips.
    const double top = Twips::fromPixels(toolbar_->height()) + 120;
    wordLabel_ = TeacherControls::label(this, QString(), QStringLiteral("WordLabel"), 240, top, 3600, 330);
    theWord_ = TeacherControls::box(this, QStringLiteral("TheWord"), QStringLiteral("French word"), 240, top + 330, 3600);
    auto* meaningLabel = TeacherControls::label(this, QStringLiteral("The English Meaning of This Word is:"),
                                                QStringLiteral("Label2"), 4080, top, 3840, 330);
    theMeaning_ = TeacherControls::box(this, QStringLiteral("TheMeaning"), QStringLiteral("English meaning"), 4080, top + 330, 3840);
    auto* instructions = TeacherControls::label(
        this,
        QStringLiteral("Hit <Enter> to add the word to the list below. Click \"Save and Quit\" on the toolbar above when "
                       "you are finished."),
        QStringLiteral("Label3"), 240, top + 810, 7680, 420, 8.25);
    totalWordsLabel_ = TeacherControls::label(this, QString(), QStringLiteral("TotalWordsLabel"), 240, top + 1290, 3600, 330);
    auto* hint = TeacherControls::label(this, QStringLiteral("(Double-Click a word to Edit)"), QStringLiteral("Label4"), 4080,
                                        top + 1290, 3840, 330, 8.25, false);
    for (QLabel* l : {wordLabel_, meaningLabel, instructions, totalWordsLabel_, hint})
        WindowStyle::setTextColour(l, TeacherControls::Ink);

    wordList1_ = new QListWidget(this);
    wordList1_->setObjectName(QStringLiteral("WordList1"));
    wordList1_->setAccessibleName(QStringLiteral("French words of this list"));
    wordList1_->setFont(WindowStyle::serif(12, false));
    WindowStyle::setTwipsGeometry(wordList1_, 240, top + 1650, 7680, 2400);
    connect(wordList1_, &QListWidget::itemDoubleClicked, this, &MakeNewList::editWord);

    auto* strip = new AccentStrip(AccentStrip::Layout::Block, this);
    strip->setInstruction(QStringLiteral("To add a \"special character\", click on it above, then click \"Add to French Word\" "
                                         "or \"Add to English Meaning\" below."));
    strip->move(Twips::point(240, top + 4170));
    connect(strip, &AccentStrip::addToFrench, this, [this](QChar c) { TeacherControls::appendAndFocus(theWord_, c); });
    connect(strip, &AccentStrip::addToEnglish, this, [this](QChar c) { TeacherControls::appendAndFocus(theMeaning_, c); });

    // Enter in the French box goes on to the meaning until both are filled; Enter in the meaning box
    // adds the pair, or goes back to the French box when one is empty.
    connect(theWord_, &QLineEdit::returnPressed, this, [this] {
        if (addTypedPair())
            theWord_->setFocus();
        else
            theMeaning_->setFocus();
    });
    connect(theMeaning_, &QLineEdit::returnPressed, this, [this] {
        addTypedPair();
        theWord_->setFocus();
    });

    state.session.CurrentList = state.teacher.NewListName;
    tempList_.append(state.teacher.NewListName);
    refreshLabels();
}

MakeNewList* MakeNewList::showWindow()
{
    auto* window = new MakeNewList;
    window->show();
    window->activateWindow();
    window->theWord_->setFocus();
    return window;
}

void MakeNewList::refreshLabels()
{
    const int pairs = wordList1_->count();
    // The word being typed is one past the pairs already listed. For example, with 3 pairs it is
    // word number 4.
    wordLabel_->setText(QStringLiteral("French Word Number: ") + signSpaced(pairs + 1));
    totalWordsLabel_->setText(QStringLiteral("Total words in this list: ") + signSpaced(pairs));
    wordLabel_->setAccessibleName(wordLabel_->text());
    totalWordsLabel_->setAccessibleName(totalWordsLabel_->text());
}

bool MakeNewList::addTypedPair()
{
    // Both halves are needed; one half typed alone stays in its box and nothing is added.
    if (theWord_->text().isEmpty() || theMeaning_->text().isEmpty())
        return false;
    tempList_ << theWord_->text() << theMeaning_->text();
    wordList1_->addItem(theWord_->text());
    theWord_->clear();
    theMeaning_->clear();
    refreshLabels();
    return true;
}

void MakeNewList::addWord()
{
    if (!addTypedPair())
        Services::prompts().ok(HeyTitle, QStringLiteral("To add a word, you must first type a word and definition in the spaces below."));
    theWord_->setFocus();
}

void MakeNewList::takePairBack(int row)
{
    // Pair `row` sits after the name line: its French line at 1 + 2 * row.
    tempList_.remove(1 + 2 * row, 2);
    // takeItem hands the item over, so it is deleted here.
    delete wordList1_->takeItem(row);
    refreshLabels();
}

void MakeNewList::deleteWord()
{
    QListWidgetItem* item = wordList1_->currentItem();
    // An item can stay current after its selection is cleared, so a selection is required as well.
    if (!item || !item->isSelected()) {
        Services::prompts().ok(HeyTitle, QStringLiteral("You must first choose a word to delete from the list below."));
        return;
    }
    if (Services::prompts().yes(QStringLiteral("Confirm Delete"), QStringLiteral("Are you sure you want to delete the word ") + item->text()))
        takePairBack(wordList1_->row(item));
}

void MakeNewList::editWord()
{
    QListWidgetItem* item = wordList1_->currentItem();
    if (!item || !item->isSelected()) {
        // A double click lands on a word, so only the button can get here without one.
        Services::prompts().ok(HeyTitle, QStringLiteral("You need to choose a word to edit from the list below."));
        return;
    }
    const int row = wordList1_->row(item);
    // The pair goes back into the boxes and out of the list. Adding it again puts it at the end,
    // not back in its old place.
    theWord_->setText(tempList_.at(1 + 2 * row));
    theMeaning_->setText(tempList_.at(2 + 2 * row));
    takePairBack(row);
    theWord_->setFocus();
}

void MakeNewList::rename()
{
    AppState& state = appState();
    // The handler below checks that ActivityName is still "create" before taking the name, so a
    // name chosen after the activity changed is ignored.
    state.session.ActivityName = QStringLiteral("create");
    state.session.CurrentList = windowTitle();
    ChangeListName* dialog = ChangeListName::showDialog(this);
    connect(dialog, &ChangeListName::nameChosen, this, [this](const QString& name) {
        if (appState().session.ActivityName != QLatin1String("create"))
            return;
        setWindowTitle(name);
        // The first line of tempList_ is the name line, so the saved block carries the new name.
        tempList_.first() = name;
    });
}

void MakeNewList::takeInHalfTypedPair()
{
    // A pair typed in both boxes but not yet added is taken in. One with a single box filled is
    // not added. The beep sounds either way.
    addTypedPair();
    Services::prompts().beep();
}

void MakeNewList::saveAndQuit()
{
    takeInHalfTypedPair();
    if (Services::prompts().yes(QStringLiteral("Confirm Save"), QStringLiteral("Are you sure you want to save this list?")))
        save();
}

void MakeNewList::quit()
{
    takeInHalfTypedPair();
    // save returns to the main menu only on success; on failure this window stays open.
    if (Services::prompts().yes(QStringLiteral("Save?"), QStringLiteral("Save this list before leaving?"))) {
        save();
        return;
    }
    // Declining to save leaves without writing anything.
    Services::navigation().showMainMenu();
    closeFromCode();
}

void MakeNewList::save()
{
    const DataLock::WaitAtMost briefly;
    const AppState& state = appState();
    QString error;
    // The change always returns lines, so the file is rewritten every time. Where the new list
    // goes is decided on the lines read under the lock, so lists changed elsewhere meanwhile are
    // kept.
    const bool saved = ListFileEdits::rewriteFile(state.session.DataFolder, WordListFile::pathIn(state.session.DataFolder), [this](QStringList lines) {
        return std::optional(ListFileEdits::appendNewList(std::move(lines), tempList_));
    }, &error);
    // The message is titled with the window's title, which is the list's current name.
    if (!saved) {
        // The list stays on screen, so nothing typed is lost.
        Services::prompts().ok(windowTitle(), error);
        return;
    }
    closeFromCode();
    Services::navigation().showMainMenu();
}
