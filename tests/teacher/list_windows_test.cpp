/*
 * GUI tests of the teacher's list windows: naming and typing a new list (CreateList, then
 * MakeNewList), choosing and editing one (EditChooseList, then EditList with its AddWord, EditWord
 * and ChangeListName dialogs), and deleting lists (DeleteList). Doubles gives each test a data
 * folder and records prompts, beeps, sound calls and navigation home. An answer for a question is
 * queued with d.prompts.answer before the action that asks it. The checks compare the bytes of
 * thelists.dat with blocks built from the Animaux, Couleurs, Nombres and Sep constants, which
 * spell out three_lists.dat as the program writes it back.
 */
#include "data/app_state.h"
#include "dialogs/choose_a_list.h"
#include "support/doubles.h"
#include "teacher/change_list_name.h"
#include "teacher/create_list.h"
#include "teacher/delete_list.h"
#include "teacher/edit_choose_list.h"
#include "teacher/edit_list.h"
#include "teacher/make_new_list.h"
#include "platform/text_file.h"
#include "support/other_copy_lock.h"
#include "teacher/manager.h"
#include "teacher/word_pair_dialog.h"
#include "window_helpers.h"

#include <QFile>
#include <QLabel>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <tuple>

namespace {

// Reads a fixture as raw bytes. If it cannot be opened, the EXPECT fails the test and the bytes
// returned are empty.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(PARLEVO_SOURCE_DIR "/tests/teacher/fixtures/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Each block ends in CR LF. The fixture file on disk lacks the last one, which is why a list
// appended to the untouched fixture brings a CR LF of its own.
const QByteArray Animaux = "Animaux\r\nle chat\r\ncat\r\nle chien\r\ndog\r\n";
const QByteArray Couleurs = "Couleurs\r\nrouge\r\nred\r\n vert \r\n green\r\n";
// Single-byte accented text, compared byte for byte.
const QByteArray Nombres = "Nombres\r\nun\r\none\r\nd\xe9j\xe0\r\nalready\r\n";
const QByteArray Sep = "<New List>\r\n";

// Gives an empty string when no label has that name, so a renamed label fails the comparison
// instead of crashing the test.
QString labelText(QWidget* window, const QString& name)
{
    auto* l = child<QLabel>(window, name);
    return l ? l->text() : QString();
}

// Lets the activation hand-over between a dialog and the editor run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(CreateListWindows, TypedListIsAppendedAndTheMainMenuShown)
{
    // Run once on the "No Lists" file, which the new list replaces, and once on three lists, which
    // it follows.
    for (const char* file : {"no_lists.dat", "three_lists.dat"}) {
        Doubles d;
        d.writeFile("thelists.dat", fixture(file));
        Manager* manager = Manager::showManager();
        click(manager, "Create New Word List");
        // Starting a new list takes the management window down while the naming dialog is up.
        EXPECT_EQ(findWindow<Manager>(), nullptr);
        auto* naming = findWindow<CreateList>();
        ASSERT_NE(naming, nullptr);
        // Enter on an empty name is refused with a beep and opens nothing.
        pressEnter(naming, "NewName");  // an empty name is refused
        EXPECT_EQ(d.prompts.beeps, 1);
        // The accent tile puts its letter in the name box; the space typed after "cole" is kept,
        // as the window title shows.
        click(naming, "Accent(6)");
        type(naming, "NewName", "cole ");
        click(naming, "OK");

        auto* list = findWindow<MakeNewList>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), "école ");
        // The counter shows the number of the next pair to be typed, not the count so far.
        EXPECT_EQ(labelText(list, "WordLabel"), "French Word Number:  1");
        EXPECT_EQ(labelText(list, "TotalWordsLabel"), "Total words in this list:  0");

        // Enter in the French box with the meaning still empty moves on; Enter there adds the pair.
        type(list, "TheWord", "la craie");
        // Enter in the French box while the meaning is empty only moves the focus; the Enter in
        // the meaning box after it adds the pair.
        pressEnter(list, "TheWord");
        EXPECT_TRUE(child<QLineEdit>(list, "TheMeaning")->hasFocus());
        type(list, "TheMeaning", "chalk");
        pressEnter(list, "TheMeaning");
        type(list, "TheWord", "le stylo");
        type(list, "TheMeaning", "pen");
        triggerTool(list, "Add Word");
        type(list, "TheWord", "la r");
        click(list, "Accent(5)");  // è into the preview, then into the French word
        // "la r", the previewed accent and "gle" make up the French word "la règle".
        click(list, "AddToFrench");
        type(list, "TheWord", "gle");
        type(list, "TheMeaning", "ruler");
        // Enter in the French box with both boxes filled adds the pair, unlike the first Enter
        // above.
        pressEnter(list, "TheWord");
        EXPECT_EQ(items(list, "WordList1"), QStringList({"la craie", "le stylo", "la règle"}));
        EXPECT_EQ(labelText(list, "TotalWordsLabel"), "Total words in this list:  3");
        // Three pairs in the list, so the counter now offers number 4.
        EXPECT_EQ(labelText(list, "WordLabel"), "French Word Number:  4");

        // Delete the second pair; edit the first, which moves it to the end.
        selectItem(list, "WordList1", "le stylo");
        // The Yes is queued before the action, since the confirmation is asked during triggerTool.
        d.prompts.answer(Prompts::Answer::Yes);
        triggerTool(list, "Delete Word");
        EXPECT_EQ(d.prompts.shown.back().text, "Are you sure you want to delete the word le stylo");
        selectItem(list, "WordList1", "la craie");
        // Editing takes the pair out of the list and into the boxes. It comes back only when added
        // again, here by "Save and Quit", so it lands after "la règle".
        triggerTool(list, "Edit Word");
        EXPECT_EQ(boxText(list, "TheWord"), "la craie");
        EXPECT_EQ(boxText(list, "TheMeaning"), "chalk");
        // type appends to what the box holds, giving "chalk (white)".
        type(list, "TheMeaning", " (white)");

        // Renamed twice before saving: the last name is saved.
        for (const QString name : {"Classe", "L'école"}) {
            // Each rename opens a fresh ChangeListName dialog. Only the name given last reaches
            // the window title and the file.
            triggerTool(list, "Rename List");
            auto* rename = findWindow<ChangeListName>();
            ASSERT_NE(rename, nullptr);
            child<QLineEdit>(rename, "TheName")->setText(name);
            click(rename, "OK");
        }
        EXPECT_EQ(list->windowTitle(), "L'école");

        // The pair still in the boxes is taken in by "Save and Quit".
        d.prompts.answer(Prompts::Answer::Yes);
        triggerTool(list, "Save and Quit");
        EXPECT_EQ(d.prompts.shown.back().title, "Confirm Save");
        // Order in the file: name, then "la règle" / "ruler", then the edited pair that was still
        // in the boxes.
        const QByteArray block = "L'\xe9" "cole\r\nla r\xe8gle\r\nruler\r\nla craie\r\nchalk (white)\r\n";
        // The "No Lists" file holds no list, so nothing of it is kept and no separator comes
        // first.
        const QByteArray before = QByteArray(file) == "no_lists.dat" ? QByteArray() : Animaux + Sep + Couleurs + Sep + Nombres + Sep;
        EXPECT_EQ(d.readFile("thelists.dat"), before + block) << file;
        EXPECT_EQ(findWindow<MakeNewList>(), nullptr);
        // Saving closes the window and returns to the main menu.
        EXPECT_TRUE(d.navigation.wentHome());
    }
}

// Another copy holds the data folder's lock (a score being saved, the teacher's other copy): "Save
// and Quit" says which folder is in use by whom and writes nothing; the list stays on screen and is
// saved by the next try once the folder is free.
// A new list "Vide" holding the pair un / one, next to three lists in the file.
static MakeNewList* startNewList(Doubles& d)
{
    // The new list takes its name from appState().teacher.NewListName, so that is set before the
    // window is shown.
    d.writeFile("thelists.dat", fixture("three_lists.dat"));
    appState().teacher.NewListName = "Vide";
    auto* list = MakeNewList::showWindow();
    type(list, "TheWord", "un");
    type(list, "TheMeaning", "one");
    // Enter in the meaning box adds the pair and leaves the boxes empty, so the save below writes
    // exactly one pair.
    pressEnter(list, "TheMeaning");
    return list;
}

TEST(CreateListWindows, AListSavedWhileTheFolderIsInUseIsKeptToSaveAgain)
{
    Doubles d;
    auto* list = startNewList(d);

    // Holds the data folder's lock as another copy would, until release() is called.
    OtherCopyLock other(d.dataFolder());
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(list, "Save and Quit");
    const QString told = d.prompts.shown.back().text;
    // The message names the folder in the platform's native separators, so the comparison uses
    // QDir::toNativeSeparators too.
    EXPECT_TRUE(told.contains(QStringLiteral("\"%1\" is in use by ").arg(QDir::toNativeSeparators(d.dataFolder()))))
        << qPrintable(told);
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("three_lists.dat"));
    // The refused save leaves the editor open with its pair, ready for another try.
    EXPECT_EQ(findWindow<MakeNewList>(), list);

    other.release();
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(list, "Save and Quit");
    // The fixture on disk ends without a line end, so the save adds CR LF before the separator of
    // the new list "Vide".
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("three_lists.dat") + "\r\n" + Sep + "Vide\r\nun\r\none\r\n");
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST(CreateListWindows, QuitWithoutSavingWritesNothing)
{
    Doubles d;
    auto* list = startNewList(d);
    triggerTool(list, "Delete Word");  // nothing selected
    EXPECT_EQ(d.prompts.shown.back().text, "You must first choose a word to delete from the list below.");
    triggerTool(list, "Add Word");  // both boxes empty
    EXPECT_EQ(d.prompts.shown.back().title, "Hey!");
    // No is the answer to "Save this list before leaving?": the window leaves, goes home and
    // writes nothing.
    d.prompts.answer(Prompts::Answer::No);
    triggerTool(list, "Quit");
    EXPECT_EQ(d.prompts.shown.back().text, "Save this list before leaving?");
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("three_lists.dat"));
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST(EditListWindows, EditedListIsSavedAtTheEnd)
{
    Doubles d;
    d.writeFile("thelists.dat", fixture("three_lists.dat"));
    auto* chooser = EditChooseList::showChooser();
    // The chooser lists the names sorted: elsewhere the names come back sorted even where the file
    // has them in another order.
    EXPECT_EQ(items(chooser, "TheLists"), QStringList({"Animaux", "Couleurs", "Nombres"}));
    // OK with nothing chosen opens the ChooseAList reminder and beeps once, and the chooser stays.
    click(chooser, "OK");  // nothing chosen
    EXPECT_NE(findWindow<ChooseAList>(), nullptr);
    EXPECT_EQ(d.prompts.beeps, 1);
    selectItem(chooser, "TheLists", "Animaux");
    click(chooser, "OK");

    auto* editor = findWindow<EditList>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Animaux");
    EXPECT_EQ(items(editor, "WordList"), QStringList({"le chat", "le chien"}));
    // DefLabel shows the meaning of the selected word, here the first one.
    EXPECT_EQ(boxText(editor, "DefLabel"), "cat");
    EXPECT_EQ(labelText(editor, "TotalLabel"), "Total Words In This List:  2");

    // Add a pair through the dialog; the editor takes it in when it is active again.
    triggerTool(editor, "Add Word");
    auto* add = findWindow<AddWord>();
    ASSERT_NE(add, nullptr);
    type(add, "Text1", "l'oiseau");
    click(add, "Add Word");  // the meaning is still empty
    // Beeps add up over the test: the refused chooser click gave the first, the empty meaning here
    // the second.
    EXPECT_EQ(d.prompts.beeps, 2);
    type(add, "Text2", "bird");
    pressEnter(add, "Text2");
    // The pair reaches the editor only once it is active again; settle() lets that activation run
    // before the checks.
    settle();
    EXPECT_EQ(findWindow<AddWord>(), nullptr);
    EXPECT_EQ(items(editor, "WordList"), QStringList({"le chat", "le chien", "l'oiseau"}));
    EXPECT_EQ(boxText(editor, "DefLabel"), "bird");
    EXPECT_EQ(labelText(editor, "TotalLabel"), "Total Words In This List:  3");

    // "Listen" speaks the selected French word, even with the students' speaking switch off, and sits
    // clear of the list, the meaning and the toolbar.
    d.writeFile("parlevo.dat", "pw\r\nx\r\nSound Off\r\nSpeak French Words Off\r\n");
    auto* listen = child<QPushButton>(editor, "Listen");
    EXPECT_EQ(listen->accessibleName(), "Listen");
    // The first click speaks the pair just added, which is the selection then; the second speaks
    // the word chosen after it.
    click(editor, "Listen");
    selectItem(editor, "WordList", "le chien");
    click(editor, "Listen");
    EXPECT_EQ(d.sound.calls, QStringList({"speak l'oiseau", "speak le chien"}));
    // Each of the other widgets is checked against the button's rectangle, and the button must lie
    // wholly inside the window.
    for (const char* other : {"WordList", "DefLabel", "Toolbar1", "TotalLabel"})
        EXPECT_FALSE(child(editor, other)->geometry().intersects(listen->geometry())) << other;
    EXPECT_TRUE(editor->rect().contains(listen->geometry()));

    // Edit the first pair to new texts.
    selectItem(editor, "WordList", "le chat");
    triggerTool(editor, "Edit Word");
    auto* edit = findWindow<EditWord>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(boxText(edit, "TheWord"), "le chat");
    EXPECT_EQ(boxText(edit, "TheMeaning"), "cat");
    child<QLineEdit>(edit, "TheWord")->setText("la chatte");
    // Unlike the new-list window, the editor keeps an edited pair in its place: the changed French
    // word stays first, with the same meanings order.
    click(edit, "Done");
    settle();
    EXPECT_EQ(items(editor, "WordList"), QStringList({"la chatte", "le chien", "l'oiseau"}));
    EXPECT_EQ(editor->meanings(), QStringList({"cat", "dog", "bird"}));

    // Delete the last word: the one before it is selected.
    selectItem(editor, "WordList", "l'oiseau");
    d.prompts.answer(Prompts::Answer::Yes);
    // Deleting the selected last word moves the selection back to the word before it, and DefLabel
    // follows.
    triggerTool(editor, "Delete Word");
    EXPECT_EQ(d.prompts.shown.back().text, "Are you sure you want to delete the word l'oiseau?");
    EXPECT_EQ(child<QListWidget>(editor, "WordList")->currentItem()->text(), "le chien");
    EXPECT_EQ(boxText(editor, "DefLabel"), "dog");

    // Rename, then save: the old block goes and the list lands at the end under its new name.
    triggerTool(editor, "Rename List");
    auto* rename = findWindow<ChangeListName>();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(boxText(rename, "TheName"), "Animaux");
    child<QLineEdit>(rename, "TheName")->setText("Les animaux");
    // Enter in the name box accepts the rename like OK; settle() lets the editor take the new
    // title.
    pressEnter(rename, "TheName");
    settle();
    EXPECT_EQ(editor->windowTitle(), "Les animaux");

    // Cancel at the save question keeps the editor open and writes nothing; the second try answers
    // Yes.
    d.prompts.answer(Prompts::Answer::Cancel);
    triggerTool(editor, "Save and Quit");
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("three_lists.dat"));
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(editor, "Save and Quit");
    // The save question offers Yes, No and Cancel.
    EXPECT_EQ(d.prompts.shown.back().buttons, Prompts::Buttons::YesNoCancel);
    // The "Animaux" block is cut and the list is appended last under its new name, with the pairs
    // left after the delete.
    EXPECT_EQ(d.readFile("thelists.dat"),
              Couleurs + Sep + Nombres + Sep + "Les animaux\r\nla chatte\r\ncat\r\nle chien\r\ndog\r\n");
    EXPECT_EQ(findWindow<EditList>(), nullptr);
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST(EditListWindows, EmptyListRefusesDeleteAndEdit)
{
    Doubles d;
    // "Vide" is a name with no pairs, followed by another list.
    d.writeFile("thelists.dat", "Vide\r\n<New List>\r\nAnimaux\r\nle chat\r\ncat\r\n");
    appState().session.CurrentList = "Vide";
    auto* editor = EditList::showEditor();
    EXPECT_TRUE(items(editor, "WordList").isEmpty());
    EXPECT_FALSE(child<QPushButton>(editor, "Listen")->isEnabled());  // nothing to hear
    triggerTool(editor, "Delete Word");
    triggerTool(editor, "Edit Word");
    // Both tools refuse with their own message and no edit dialog opens.
    EXPECT_EQ(d.prompts.texts(), QStringList({"You must first choose a word to delete from the list below.",
                                              "You need to choose a word to edit from the list below."}));
    EXPECT_EQ(findWindow<EditWord>(), nullptr);
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(editor, "Cancel");
    // Cancel asks before leaving; with Yes the editor leaves and the file keeps its bytes.
    EXPECT_EQ(d.prompts.shown.back().text, "Quit without saving changes?");
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Vide\r\n<New List>\r\nAnimaux\r\nle chat\r\ncat\r\n"));
}

TEST(EditListWindows, ListNamedLikeAnEarlierWordShowsAndSavesItsOwnBlock)
{
    Doubles d;
    d.writeFile("thelists.dat", fixture("name_is_word.dat"));
    // In name_is_word.dat "chat" is also a word line of an earlier list. The editor must open the
    // block whose name line it is, which holds only "le chaton".
    appState().session.CurrentList = "chat";
    auto* editor = EditList::showEditor();
    EXPECT_EQ(items(editor, "WordList"), QStringList({"le chaton"}));
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(editor, "Save and Quit");
    // That block is the last in the file, so saving it unchanged gives back the same bytes.
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("name_is_word.dat"));
}

TEST(DeleteListWindows, DeletesListsOneAfterAnother)
{
    Doubles d;
    d.writeFile("thelists.dat", fixture("three_lists.dat"));
    Manager* manager = Manager::showManager();
    click(manager, "Delete Word List");
    auto* window = findWindow<DeleteList>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(items(window, "TheLists"), QStringList({"Animaux", "Couleurs", "Nombres"}));

    // Delete with nothing chosen opens the ChooseAList reminder instead of asking.
    click(window, "Delete");  // nothing chosen
    EXPECT_NE(findWindow<ChooseAList>(), nullptr);

    selectItem(window, "TheLists", "Couleurs");
    click(window, "Delete");
    // The first Delete only asks: it beeps, hides the Delete button and shows the "Sure" label. No
    // brings the button back and writes nothing.
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_TRUE(child<QLabel>(window, "Sure")->isVisible());
    EXPECT_FALSE(child<QPushButton>(window, "Delete")->isVisible());
    click(window, "No");
    EXPECT_FALSE(child<QLabel>(window, "Sure")->isVisible());
    EXPECT_EQ(d.readFile("thelists.dat"), fixture("three_lists.dat"));

    click(window, "Delete");
    click(window, "Yes");
    // Yes cuts the block at once, refreshes the names shown and offers "Finished".
    EXPECT_EQ(d.readFile("thelists.dat"), Animaux + Sep + Nombres);
    EXPECT_EQ(items(window, "TheLists"), QStringList({"Animaux", "Nombres"}));
    EXPECT_TRUE(child<QPushButton>(window, "Finished")->isVisible());

    for (const char* name : {"Animaux", "Nombres"}) {
        selectItem(window, "TheLists", name);
        click(window, "Delete");
        click(window, "Yes");
    }
    // Deleting the last list leaves the "No Lists" line that stands for a file with no lists.
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("No Lists\r\n"));
    EXPECT_TRUE(items(window, "TheLists").isEmpty());

    // Finished closes the window and brings the management window back.
    click(window, "Finished");
    EXPECT_EQ(findWindow<DeleteList>(), nullptr);
    EXPECT_NE(findWindow<Manager>(), nullptr);
}

TEST(DeleteListWindows, ListGoneMeanwhileIsReported)
{
    Doubles d;
    d.writeFile("thelists.dat", fixture("three_lists.dat"));
    auto* window = DeleteList::showWindow();
    // The file is rewritten while the window still lists "Couleurs", as another copy could do.
    d.writeFile("thelists.dat", Animaux + Sep + Nombres);
    selectItem(window, "TheLists", "Couleurs");
    click(window, "Delete");
    click(window, "Yes");
    // The window rereads the file on Yes, finds the list gone, says so and leaves the file as it
    // is.
    EXPECT_EQ(d.prompts.shown.back().text, "The list \"Couleurs\" is already gone from the word list file.");
    EXPECT_EQ(d.readFile("thelists.dat"), Animaux + Sep + Nombres);
}

TEST(NameDialogs, EmptyOrBlankNameIsRefused)
{
    // An empty name and a name of spaces only are both refused.
    for (const QString typed : {"", "   "}) {
        Doubles d;
        d.writeFile("thelists.dat", fixture("three_lists.dat"));
        // The rename dialog of the editor keeps the old name.
        appState().session.CurrentList = "Animaux";
        auto* editor = EditList::showEditor();
        triggerTool(editor, "Rename List");
        QPointer<ChangeListName> rename = findWindow<ChangeListName>();
        ASSERT_NE(rename, nullptr);
        child<QLineEdit>(rename, "TheName")->setText(typed);
        pressEnter(rename, "TheName");
        // One prompt, the dialog stays open and the name kept in the app state is still the old
        // one.
        EXPECT_EQ(d.prompts.texts(), QStringList{"You need to type a name for the list."});
        EXPECT_EQ(findWindow<ChangeListName>(), rename);
        EXPECT_EQ(appState().teacher.EditListName, "Animaux");
        // The dialog is closed only if still there; the QPointer turns null if it was deleted.
        if (rename)
            rename->close();
        settle();
        EXPECT_EQ(editor->windowTitle(), "Animaux");
        closeAllWindows();

        // So does the naming of a new list.
        QPointer<CreateList> naming = CreateList::showDialog();
        type(naming, "NewName", typed);
        pressEnter(naming, "NewName");
        // The naming dialog adds one more prompt, stays open and starts no new list.
        EXPECT_EQ(d.prompts.texts().size(), 2);
        EXPECT_EQ(findWindow<MakeNewList>(), nullptr);
        EXPECT_EQ(findWindow<CreateList>(), naming.data());
        closeAllWindows();
    }
}

TEST(EditListWindows, LongListAndEveryCharacterAreSavedWhole)
{
    // 650 pairs, with characters Windows-1252 cannot hold, followed by another list.
    QStringList lines{QString::fromUtf8("Grande liste \u2260")};
    // Each French and English line holds characters outside Windows-1252, so the file is written
    // as UTF-8.
    for (int i = 1; i <= 650; ++i)
        lines << QString::fromUtf8("mot %1 \u202F!").arg(i) << QString::fromUtf8("word %1 \u0141").arg(i);
    lines << "<New List>" << "Couleurs" << "rouge" << "red";
    Doubles d;
    d.writeFile("thelists.dat", (lines.join("\r\n") + "\r\n").toUtf8());
    appState().session.CurrentList = lines.first();
    auto* editor = EditList::showEditor();
    EXPECT_EQ(items(editor, "WordList").size(), 650);
    EXPECT_EQ(labelText(editor, "TotalLabel"), "Total Words In This List:  650");
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(editor, "Save and Quit");
    // One name line and 650 × 2 word lines make 1301 lines. They move after "Couleurs", which now
    // starts the file.
    const QStringList expected = QStringList{"Couleurs", "rouge", "red", "<New List>"} + lines.mid(0, 1301);
    // Compared as decoded lines, since the encoding written for these characters is left to
    // TextFile.
    EXPECT_EQ(TextFile::readLines(d.path("thelists.dat")), expected);
}

TEST(EditListWindows, EmptyNameFromElsewhereIsShownAndSavedInPlace)
{
    Doubles d;
    // After the separator comes an empty line, the name of the second list.
    d.writeFile("thelists.dat", "Animaux\r\nle chat\r\ncat\r\n<New List>\r\n\r\nun\r\none\r\n");
    auto* chooser = EditChooseList::showChooser();
    // The empty name is offered and sorts before "Animaux".
    EXPECT_EQ(items(chooser, "TheLists"), QStringList({"", "Animaux"}));
    selectItem(chooser, "TheLists", "");
    click(chooser, "OK");
    auto* editor = findWindow<EditList>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(items(editor, "WordList"), QStringList({"un"}));
    d.prompts.answer(Prompts::Answer::Yes);
    triggerTool(editor, "Save and Quit");
    // The list with the empty name is the last block, so saving it unchanged gives the same bytes,
    // empty name line kept.
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nle chat\r\ncat\r\n<New List>\r\n\r\nun\r\none\r\n"));
}

TEST(CreateListWindows, ListNamedNoListsThenAnother)
{
    Doubles d;
    d.writeFile("thelists.dat", "No Lists\r\n");
    // The first save, under the name "No Lists", replaces the one-line file; the second appends
    // after it, so "No Lists" stays as a real list name.
    for (const auto& [name, french, english] : {std::tuple{"No Lists", "le chat", "cat"}, std::tuple{"Couleurs", "rouge", "red"}}) {
        appState().teacher.NewListName = name;
        auto* window = MakeNewList::showWindow();
        type(window, "TheWord", french);
        type(window, "TheMeaning", english);
        pressEnter(window, "TheMeaning");
        d.prompts.answer(Prompts::Answer::Yes);
        triggerTool(window, "Save and Quit");
        // Closes the window between rounds so the next showWindow starts fresh with the new name.
        closeAllWindows();
    }
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("No Lists\r\nle chat\r\ncat\r\n<New List>\r\nCouleurs\r\nrouge\r\nred\r\n"));
    // The teacher can open it again: it is a list, not the mark of an empty file.
    auto* chooser = EditChooseList::showChooser();
    // Both names are offered, sorted.
    EXPECT_EQ(items(chooser, "TheLists"), QStringList({"Couleurs", "No Lists"}));
}

// A click on "Add to ..." puts the letter at the end of its box and hands the keyboard to that box:
// the teacher types on there, and a Space goes into the text rather than pressing the button again.
TEST(WordPairDialogs, AnAccentAddedByTheMouseLeavesTheKeyboardInItsBox)
{
    Doubles d;
    auto* add = new AddWord(nullptr);
    add->show();
    // Made the active window so focus moves inside it as it would for the teacher.
    QApplication::setActiveWindow(add);
    type(add, "Text1", "s");
    type(add, "Text2", "heart");
    click(add, "Accent(21)");  // the preview shows the last tile, the ligature
    const struct {
        const char* button;
        const char* box;
        const char* typed;
        QString after;
    } cases[] = {{"AddToFrench", "Text1", "ur", QStringLiteral("s\u0153ur")},
                 {"AddToEnglish", "Text2", " x", QStringLiteral("heart\u0153 x")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(child<QPushButton>(add, c.button), Qt::LeftButton);
        auto* box = child<QLineEdit>(add, c.box);
        ASSERT_TRUE(box->hasFocus());
        // Keys go to whatever widget has the focus, so this proves the click moved the keyboard
        // into the box.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), c.after);
    }
    add->close();
}
