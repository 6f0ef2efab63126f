// Every window of the program, opened in turn with a small data folder, is walked control by control
// through Qt's accessibility interfaces, the way a screen reader meets it: each control a person can
// use or read must have a name to announce.

#include "app/list_chooser.h"
#include "app/main_menu.h"
#include "app/start_up.h"
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/about_form.h"
#include "dialogs/choose_a_list.h"
#include "dialogs/error_notice.h"
#include "dialogs/give_hint.h"
#include "dialogs/high_score_form.h"
#include "games/asteroids/asteroids_window.h"
#include "games/asteroids/asteroids_options.h"
#include "games/concentration/concentration_options.h"
#include "games/concentration/concentration_window.h"
#include "games/hangman/hangman_window.h"
#include "games/hangman/hangman_lose.h"
#include "games/hangman/hangman_win.h"
#include "games/letterdrop/letter_drop_options.h"
#include "games/letterdrop/letter_drop_window.h"
#include "games/letterdrop/letter_drop_result.h"
#include "games/safecracker/safe_cracker_window.h"
#include "games/scramble/scramble_lose.h"
#include "games/scramble/scramble_win.h"
#include "games/scramble/scramble_window.h"
#include "games/wordsearch/word_search_window.h"
#include "games/wordsearch/word_search_options.h"
#include "games/wordzap/word_zap_window.h"
#include "games/wordzap/word_zap_result.h"
#include "games/wordzap/word_zap_options.h"
#include "ui/qt_prompts.h"
#include "platform/timer.h"
#include "sound/sound_options.h"
#include "study/flashcards/flash_cards_options.h"
#include "study/flashcards/flash_cards_window.h"
#include "study/quiz/quiz_options.h"
#include "study/quiz/quiz_result.h"
#include "study/quiz/quiz_window.h"
#include "support/doubles.h"
#include "teacher/change_list_name.h"
#include "teacher/change_password.h"
#include "teacher/create_list.h"
#include "teacher/delete_list.h"
#include "teacher/edit_choose_list.h"
#include "teacher/edit_list.h"
#include "teacher/enable_disable.h"
#include "teacher/make_new_list.h"
#include "teacher/manager.h"
#include "teacher/password_form.h"
#include "teacher/word_pair_dialog.h"
#include "support/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Short words every game accepts, enough of them for the games that need several.
const QStringList kAnimals{"chat", "cat", "chien", "dog", "lapin", "rabbit", "vache", "cow", "poule", "hen",
                           "ours", "bear", "loup", "wolf", "lion", "lion", "singe", "monkey", "tigre", "tiger"};

void seed(Doubles& d)
{
    d.writeLines("thelists.dat", QStringList{"Animaux"} + kAnimals + QStringList{"<New List>", "Couleurs", "rouge", "red"});
    d.writeLines("parlevo.dat", {"Secret", "x", "Sound On"});
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    AppState& s = appState();
    s.session.CurrentList = "Animaux";
    LoadCurrentList();
    s.list.WordCount = static_cast<double>(kAnimals.size() / 2);
    s.list.CurrentFrench = "chat";
    s.list.CurrentEnglish = "cat";
    s.teacher.NewListName = "Nouvelle";
    s.session.SoundOn = 1;
    s.asteroids.GameSoundOn = false;  // the asteroid game then opens no mixer
    s.asteroids.ShowEnglish = true;
    s.concentration.CardCount = 4;
    // Varied draws, so that every game that draws until it finds something new finds it.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0.0, 0.999);
    for (int i = 0; i < 5000; ++i)
        d.random.push(unit(gen));
}

void activity(int index, const char* name)
{
    appState().session.ActivityIndex = index;
    appState().session.ActivityName = QString::fromLatin1(name);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list chooser every activity's first window opens over, its list chosen.
QWidget* chooser()
{
    QWidget* window = ChooseList::showChooser();
    appState().session.CurrentList = "Animaux";
    return window;
}

struct Screen {
    const char* name;
    const char* window;          // the class of the window the screen is about
    std::function<void()> open;  // opens the screen's windows; every visible one is then walked
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const Screen kScreens[] = {
    // The program's own screens.
    {"Banner", "Splash", [] {
         StartUp::begin();
         Splash* banner = findWindow<BlackBack>()->banner();
         // Until the name has turned and its letters have come in.
         for (int i = 0; i < 200; ++i)
             child<Timer>(banner, "TextTimer")->trigger();
         for (int i = 0; i < 8; ++i)
             child<Timer>(banner, "LetterTimer")->trigger();
     }},
    {"MainMenu", "First", [] { First::showMainMenu(); }},
    {"ListChooser", "ChooseList", [] { chooser(); }},
    {"About", "AboutForm", [] { AboutForm::showAbout(); }},
    {"SoundOptions", "SoundOptions", [] { SoundOptions::showOptions(); }},
    // The shared dialogs.
    {"Hint", "GiveHint", [] { GiveHint::showHint(); }},
    {"ErrorNotice", "Error", [] { Error::showNotice(); }},
    {"ChooseAListNotice", "ChooseAList", [] { ChooseAList::showNotice(); }},
    {"HighScores", "HighScoreForm", [] {
         activity(2, "Scramble");
         HighScoreForm::showTable();
     }},
    // The teacher's windows.
    {"PasswordGate", "PasswordForm", [] { PasswordForm::showGate({}); }},
    {"Manager", "Manager", [] { Manager::showManager(); }},
    {"EnableDisable", "EnableDisable", [] { EnableDisable::showSwitches(Manager::showManager()); }},
    {"CreateList", "CreateList", [] { CreateList::showDialog(); }},
    {"MakeNewList", "MakeNewList", [] { MakeNewList::showWindow(); }},
    {"EditChooseList", "EditChooseList", [] { EditChooseList::showChooser(); }},
    {"EditList", "EditList", [] { EditList::showEditor(); }},
    {"AddWord", "AddWord", [] { (new AddWord(EditList::showEditor()))->show(); }},
    {"EditWord", "EditWord", [] { (new EditWord("chat", "cat", EditList::showEditor()))->show(); }},
    {"ChangeListName", "ChangeListName", [] { ChangeListName::showDialog(EditList::showEditor()); }},
    {"ChangePassword", "ChangePassword", [] { ChangePassword::showDialog(); }},
    {"DeleteList", "DeleteList", [] { DeleteList::showWindow(); }},
    // The games, each with its options and result windows.
    {"Hangman", "Hangman", [] {
         activity(1, "Hangman");
         Hangman* game = Hangman::startGame();
         // A letter the word does not hold: the scaffold starts to show.
         auto* guess = child<QLineEdit>(game, "GuessLetter");
         guess->setText("x");
         QTest::keyClick(guess, Qt::Key_Return);
     }},
    {"HangmanWon", "youwin", [] {
         activity(1, "Hangman");
         (new youwin(Hangman::startGame()))->show();
     }},
    {"HangmanLost", "LoseForm", [] {
         activity(1, "Hangman");
         (new LoseForm(Hangman::startGame()))->show();
     }},
    {"Scramble", "Scramble", [] {
         activity(2, "Scramble");
         Scramble::startTurn();
     }},
    {"ScrambleWon", "ScrambleWin", [] {
         activity(2, "Scramble");
         (new ScrambleWin(Scramble::startTurn()))->show();
     }},
    {"ScrambleLost", "ScrambleLose", [] {
         activity(2, "Scramble");
         (new ScrambleLose(Scramble::startTurn()))->show();
     }},
    {"ConcentrationSkill", "ConSkill", [] {
         activity(3, "Concentration");
         ConSkill::showSkill(chooser());
     }},
    {"Concentration", "Concentration", [] {
         activity(3, "Concentration");
         Concentration* game = Concentration::openGame();
         // Two cards turned: their faces and the verdict show.
         child<QPushButton>(game, "Card(0)")->click();
         child<QPushButton>(game, "Card(1)")->click();
     }},
    {"SafeCracker", "SafeCracker", [] {
         activity(4, "Safe Cracker");
         SafeCracker::openGame();
     }},
    {"LetterDropOptions", "LetterDropOptions", [] {
         activity(5, "Letter Drop");
         LetterDropOptions::showOptions(chooser());
     }},
    {"LetterDrop", "LetterFall", [] {
         activity(5, "Letter Drop");
         LetterFall::showGame();
     }},
    {"LetterDropWon", "YouWin2", [] {
         activity(5, "Letter Drop");
         YouWin2::showWin(LetterFall::showGame());
     }},
    {"WordZapOptions", "ZapOptions", [] {
         activity(6, "Word Zap");
         ZapOptions::showOptions(chooser());
     }},
    {"WordZap", "Zap", [] {
         activity(6, "Word Zap");
         // Past "Cliquez ici pour continuer": the targets show.
         QTest::mouseClick(child(Zap::showGame(), "ReadyLabel"), Qt::LeftButton);
     }},
    {"WordZapDone", "ZapDone", [] {
         activity(6, "Word Zap");
         ZapDone::showDone(Zap::showGame());
     }},
    {"AsteroidsOptions", "RockCrusherOptions", [] {
         activity(7, "Asteroids");
         openAsteroidsOptions(chooser());
     }},
    {"Asteroids", "RockCrusher", [] {
         activity(7, "Asteroids");
         RockCrusher::HaltLoop = false;
         (new RockCrusher)->StartAsteroids();
     }},
    {"WordSearchOptions", "WordSearchOptions", [] {
         activity(8, "Word Search");
         openWordSearchOptions(chooser());
     }},
    {"WordSearch", "WordSearchForm", [] {
         activity(8, "Word Search");
         openWordSearchOptions(nullptr);
         child<QPushButton>(findWindow<WordSearchOptions>(), "Command1")->click();
     }},
    // The two study activities.
    {"FlashCardOptions", "frmTitle", [] { openFlashCards(chooser()); }},
    {"FlashCards", "Main", [] {
         openFlashCards(chooser());
         child<QPushButton>(findWindow<frmTitle>(), "Commencent")->click();
         settle();
         child<QPushButton>(findWindow<Main>(), "ShowMe")->click();  // both sides of the card
     }},
    {"QuizOptions", "QuizOptions", [] { openQuiz(chooser()); }},
    {"Quiz", "Quiz", [] {
         openQuiz(chooser());
         child<QPushButton>(findWindow<QuizOptions>(), "Commencent")->click();
         settle();
         // An answer given: the feedback and "Continuer" show.
         QTest::mouseClick(child(findWindow<Quiz>(), "Answer(1)"), Qt::LeftButton);
     }},
    // The program's message and input boxes, each walked while it is open.
    {"MessageBox", "QMessageBox", [] {
         QtPrompts().message("Hey!", "You need to choose a starting letter!", Prompts::Buttons::YesNoCancel);
     }},
    {"InputBox", "QInputDialog", [] { QtPrompts().input("Parlevo", "Enter your initials."); }},
    {"QuizResults", "summary", [] {
         openQuiz(chooser());
         child<QPushButton>(findWindow<QuizOptions>(), "Commencent")->click();
         summary::showResults(findWindow<Quiz>());
     }},
};

QString roleName(QAccessible::Role role)
{
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

// Parts Qt adds and names "qt_..." itself (a list's viewport, a message box's icon and button row)
// and the scroll bars of a list are announced with the control they belong to. What they hold (the
// buttons of a message box) is checked as usual.
bool qtInnerPart(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return w->objectName().startsWith(QLatin1String("qt_")) ||
           (parent && parent->objectName().startsWith(QLatin1String("qt_scrollarea_")));
}

// Whether a screen reader must have a name for this widget. A person uses or reads:
//  - a widget of one of the program's own classes: it exists because it paints itself or answers
//    the mouse (a tile, a card, a dial, a falling letter);
//  - a widget that shows a cursor of its own: the program marks what a click acts on that way;
//  - a control by its role: buttons, check and option boxes, text boxes, lists, bars, pictures;
//  - a label that shows some text or a picture (a blank label shows nothing to read).
// Everything else is a plain Qt container or a drawn frame, which only holds or decorates these.
bool needsName(QWidget* w, QAccessibleInterface* a)
{
    if (qtInnerPart(w))
        return false;
    if (!QByteArray(w->metaObject()->className()).startsWith('Q') || w->testAttribute(Qt::WA_SetCursor))
        return true;
    switch (a->role()) {
    case QAccessible::StaticText:
        if (auto* label = qobject_cast<QLabel*>(w))
            return !label->text().trimmed().isEmpty() || !label->pixmap().isNull() || label->movie();
        return true;
    case QAccessible::Graphic:
    case QAccessible::Animation:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::Dial:
    case QAccessible::ProgressBar:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QString nameOf(QAccessibleInterface* a) { return a->text(QAccessible::Name).trimmed(); }

// One line per unnamed control of every visible window: window, object name, class and role.
QStringList unnamedControls()
{
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
        const QString where = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                                              top ? nameOf(top) : QString());
        if (!top || nameOf(top).isEmpty())
            found << where + QStringLiteral(": the window has no caption");
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a)
                continue;
            if (needsName(w, a) && nameOf(a).isEmpty())
                found << QStringLiteral("%1: %2 (%3) role %4")
                             .arg(where, w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                  roleName(a->role()));
            // A menu bar's titles are not widgets of their own.
            if (a->role() == QAccessible::MenuBar)
                for (int i = 0; i < a->childCount(); ++i)
                    if (QAccessibleInterface* item = a->child(i); item && nameOf(item).isEmpty())
                        found << QStringLiteral("%1: %2 menu title %3").arg(where, w->objectName()).arg(i);
        }
    }
    found.removeDuplicates();
    return found;
}

class AccessibleNames : public testing::TestWithParam<Screen> {};

TEST_P(AccessibleNames, EveryControlOfEveryWindowHasAName)
{
    Doubles d;
    seed(d);
    // A window closed by an earlier screen may have ended the program, after which Qt lets every
    // event loop, a modal box's too, return at once until the application's own loop has run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const auto screenIsOpen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qstrcmp(w->metaObject()->className(), GetParam().window) == 0)
                return true;
        return false;
    };
    // A modal box does not let open() return until it closes: it is walked, then closed, from
    // inside its own event loop.
    std::optional<QStringList> walkedModal;
    QTimer modalWatch;
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && !walkedModal && screenIsOpen()) {
            walkedModal = unnamedControls();
            box->close();
        }
    });
    modalWatch.start(0);
    GetParam().open();
    modalWatch.stop();
    settle();
    ASSERT_TRUE(walkedModal || screenIsOpen()) << GetParam().window << " did not open";
    const QStringList unnamed = walkedModal ? *walkedModal : unnamedControls();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " unnamed:\n" << qPrintable(unnamed.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessibleNames, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
