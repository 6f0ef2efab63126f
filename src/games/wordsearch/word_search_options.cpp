/*
 * Runs the word-search options dialog that sits between the list chooser and the game.
 * openWordSearchOptions creates the dialog and calls load. load disables the chooser and rewrites
 * the shared list in place with only the usable words, then either closes the dialog because the
 * list is too short or caps the word-count bar. Continuez copies the controls into the shared
 * word-search settings, marks a random draw of words as chosen and opens the game, then closes the
 * chooser and the dialog. closeEvent re-enables the chooser whichever way the dialog closes.
 */
#include "games/wordsearch/word_search_options.h"

#include "data/app_state.h"
#include "games/wordsearch/word_search_window.h"
#include "games/wordsearch/word_search_rules.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/clickable_label.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The caption of one of this window's options: a click on it works the option.
ClickableLabel* optionCaption(QWidget* parent, const QString& text, std::function<void()> onClick)
{
    // The click is connected with parent as the context object, so Qt drops the connection when
    // the dialog is destroyed.
    auto* caption = new ClickableLabel(text, parent);
    caption->captionOnly();
    caption->setAccessibleName(text);
    QObject::connect(caption, &ClickableLabel::clicked, parent, std::move(onClick));
    return caption;
}

} // namespace

void openWordSearchOptions(QWidget* chooser)
{
    // The dialog is shown only when load succeeds. On failure, load has already closed it and the
    // chooser is enabled again.
    auto* options = new WordSearchOptions(chooser);
    if (options->load()) {
        options->show();
        options->activateWindow();
    }
}

WordSearchOptions::WordSearchOptions(QWidget* chooser, QWidget* parent) : QWidget(parent, Qt::Dialog), chooser_(chooser)
{
    setObjectName(QStringLiteral("WordSearchOptions"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Recherche De Mot: Options"), 6900, 5700);
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    // Headings centred across the window, small captions at the ends of the scroll bars.
    const Controls::Look heading =
        Controls::Look().withFont(WindowStyle::serif(12)).withColour(0x00000000).aligned(Qt::AlignCenter);
    const Controls::Look scaleEnd = Controls::Look().withFont(WindowStyle::serif(10)).withColour(0x00800000);
    const Controls::Look title = heading.withFont(WindowStyle::serif(14.25)).withColour(0x000000C0);
    Controls::label(this, QStringLiteral("Label1"), QStringLiteral("How would you like the wordbank?"),
                    title.at({300, 150, 6300, 400}));
    wordQuiz_ = new QRadioButton(this);
    wordQuiz_->setObjectName(QStringLiteral("WordQuiz"));
    wordQuiz_->setAccessibleName(QStringLiteral("Give me the French (easy)"));
    // The French bank is the choice selected at the start.
    wordQuiz_->setChecked(true);
    WindowStyle::setTwipsGeometry(wordQuiz_, 900, 660, 300, 300);
    definitionQuiz_ = new QRadioButton(this);
    definitionQuiz_->setObjectName(QStringLiteral("DefinitionQuiz"));
    definitionQuiz_->setAccessibleName(QStringLiteral("Give me the English (harder)"));
    WindowStyle::setTwipsGeometry(definitionQuiz_, 900, 1080, 300, 300);
    auto* french =
        optionCaption(this, QStringLiteral("Give me the French (easy)"), [this] { wordQuiz_->setChecked(true); });
    french->setObjectName(QStringLiteral("Label3(3)"));
    french->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(french, 1260, 640, 4500, 340);
    auto* english = optionCaption(this, QStringLiteral("Give me the English (harder)"),
                                  [this] { definitionQuiz_->setChecked(true); });
    english->setObjectName(QStringLiteral("Label3(4)"));
    english->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(english, 1260, 1060, 4500, 340);

    check1_ = new QCheckBox(this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setAccessibleName(QStringLiteral("Easy word-find. (No diagnal words.)"));
    WindowStyle::setTwipsGeometry(check1_, 900, 1560, 300, 300);
    // The leading spaces move the caption's text clear of the check box, which sits at the same x
    // inside the caption's area.
    auto* easy = optionCaption(this, QStringLiteral("           Easy word-find. (No diagnal words.)"),
                               [this] { check1_->setChecked(!check1_->isChecked()); });
    easy->setObjectName(QStringLiteral("Label3(0)"));
    easy->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(easy, 900, 1540, 5000, 340);
    // The caption overlaps the box and was created after it. Without raise it would sit on top and
    // take the clicks meant for the box.
    check1_->raise();

    Controls::label(this, QStringLiteral("Label2"), QStringLiteral("How many words?"),
                    heading.at({300, 2100, 6300, 360}));
    howMany_ = new QScrollBar(Qt::Horizontal, this);
    howMany_->setObjectName(QStringLiteral("HowManyScroll"));
    howMany_->setAccessibleName(QStringLiteral("How many words?"));
    // The bar runs from 2 to 20 words with 10 selected at the start. A page step of 1 makes a
    // click in the trough move by one word as well.
    howMany_->setRange(2, 20);
    howMany_->setValue(10);
    howMany_->setPageStep(1);
    WindowStyle::setTwipsGeometry(howMany_, 1200, 2520, 4500, 300);
    label9_ = Controls::label(this, QStringLiteral("Label9"), QStringLiteral("10"),
                              Controls::Look()
                                  .withFont(WindowStyle::serif(14.25))
                                  .withColour(0x000000FF)
                                  .aligned(Qt::AlignCenter)
                                  .at({3150, 2880, 600, 360}));
    Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Less"), scaleEnd.at({500, 2520, 650, 300}));
    Controls::label(this, QStringLiteral("Label5"), QStringLiteral("More"), scaleEnd.at({5800, 2520, 650, 300}));
    // Label9 follows the bar's value, and so does its accessible name, so screen readers hear the
    // current count.
    connect(howMany_, &QScrollBar::valueChanged, this, [this](int v) {
        label9_->setText(QString::number(v));
        label9_->setAccessibleName(label9_->text());
    });

    Controls::label(this, QStringLiteral("Label6"), QStringLiteral("Difficult\u00E9"),
                    heading.at({300, 3360, 6300, 360}));
    difficulty_ = new QScrollBar(Qt::Horizontal, this);
    difficulty_->setObjectName(QStringLiteral("DifficultyScroll"));
    difficulty_->setAccessibleName(QStringLiteral("Difficult\u00E9"));
    // The grid size runs from 5 to 20 and is stored in GridSize by continuez. generate then caps
    // it at MaxGrid and may grow it if the words don't fit.
    difficulty_->setRange(5, 20);
    difficulty_->setValue(10);
    difficulty_->setPageStep(1);
    WindowStyle::setTwipsGeometry(difficulty_, 1200, 3780, 4500, 300);
    Controls::label(this, QStringLiteral("Label7"), QStringLiteral("Facile"), scaleEnd.at({400, 3780, 750, 300}));
    Controls::label(this, QStringLiteral("Label8"), QStringLiteral("Difficile"), scaleEnd.at({5760, 3780, 900, 300}));

    auto* go = new QPushButton(QStringLiteral("Continuez"), this);
    go->setObjectName(QStringLiteral("Command1"));
    go->setFont(WindowStyle::serif(14.25));
    go->setDefault(true);  // Return starts, as in the other options windows
    WindowStyle::setTwipsGeometry(go, 3750, 4560, 2100, 600);
    connect(go, &QPushButton::clicked, this, &WordSearchOptions::continuez);
    auto* quit = new QPushButton(QStringLiteral("Quitter"), this);
    quit->setObjectName(QStringLiteral("Command2"));
    quit->setFont(WindowStyle::serif(14.25));
    WindowStyle::setTwipsGeometry(quit, 1050, 4560, 2100, 600);
    connect(quit, &QPushButton::clicked, this, &WordSearchOptions::quitter);
}

bool WordSearchOptions::load()
{
    AppState& state = appState();
    // The chooser is disabled here and enabled again by closeEvent. Because chooser_ is a
    // QPointer, a chooser destroyed in the meantime reads as null and is skipped.
    if (chooser_)
        chooser_->setEnabled(false);

    // The shared list is overwritten in place with the filtered pairs, so the game and drawWords
    // see only usable words. Entries past the new WordCount are left as they were and are hidden
    // only by the count.
    const WordSearch::Filtered filtered = WordSearch::filterList(state.list);
    // The list arrays are 1-based, hence i + 1.
    for (int i = 0; i < filtered.french.size(); ++i) {
        state.list.FrenchWords[i + 1] = filtered.french.at(i);
        state.list.EnglishWords[i + 1] = filtered.english.at(i);
    }
    state.list.WordCount = static_cast<int>(filtered.french.size());

    // When the list is too short, the prompt shows and quitter closes the dialog, which re-enables
    // the chooser through closeEvent. load then returns false, so the caller never shows the
    // dialog.
    if (state.list.WordCount < WordSearch::MinUsableWords) {
        Services::prompts().ok(QStringLiteral("Parlevo"),
                               QStringLiteral("There are not enough usable words on this list for this game. "
                                              "Please choose another list."));
        quitter();
        return false;
    }
    // With 20 or fewer usable words, both the top of the bar and its value become the count: 7
    // words gives a bar from 2 to 7 set at 7. With more than 20, the default of 10 out of 20
    // stays.
    if (state.list.WordCount <= 20) {
        howMany_->setMaximum(state.list.WordCount);
        howMany_->setValue(state.list.WordCount);
    }
    return true;
}

void WordSearchOptions::continuez()
{
    AppState& state = appState();
    state.wordSearch.NoDiagonals = check1_->isChecked();
    state.wordSearch.BankShowsFrench = wordQuiz_->isChecked();
    state.wordSearch.PuzzleWordCount = howMany_->value();
    state.wordSearch.GridSize = difficulty_->value();
    // The flags are cleared first so that no mark from an earlier game remains. drawWords then
    // gives min(PuzzleWordCount, WordCount) distinct 1-based indices.
    state.wordSearch.ChosenWords.fill(false);
    for (int word : WordSearch::drawWords(state.list.WordCount, state.wordSearch.PuzzleWordCount))
        state.wordSearch.ChosenWords[word] = true;
    // showGame comes after the settings are stored, since the game reads the values just written.
    WordSearchForm::showGame();
    if (chooser_)
        chooser_->close();
    close();
}

void WordSearchOptions::quitter() { close(); }

void WordSearchOptions::closeEvent(QCloseEvent* event)
{
    // Whether by "Quitter", by the close box or because the list is too short, the chooser behind is
    // usable again. (After "Continuez" it is already closed.)
    if (chooser_)
        chooser_->setEnabled(true);
    QWidget::closeEvent(event);
}
