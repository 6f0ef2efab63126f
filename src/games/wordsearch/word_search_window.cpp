/*
 * The word search game window: it builds up to 400 letter boxes and a side panel, takes the puzzle
 * from the shared app state through the WordSearch rules, and then runs play. A press, drag or key
 * on a box reaches selectBox through pressBox, dragTo and releaseBox, and selectBox asks the
 * Selection whether the letter goes on with the current bank word. A finished word goes to
 * wordFound, which scores it, removes it from the bank and starts flashTimer_; flashTick blinks
 * the word's boxes, then sets them light blue, and ends the game once allFound_ is set. colours_
 * keeps each box's background so that clearing and flashing can test colours, and load must run
 * after construction before any play.
 */
#include "games/wordsearch/word_search_window.h"

#include "data/app_state.h"
#include "dialogs/high_score_form.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "sound/sound_system.h"
#include "ui/choix_menu.h"
#include "ui/clickable_label.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Sizes in twips. Only row 0 uses kFirstRowHeight; the shapes behind the grid and the grid's
// vertical centring also use it for every row.
constexpr double kBoxWidth = 375;
constexpr double kFirstRowHeight = 350;
constexpr double kRowHeight = 345;
constexpr double kFrameWidth = 1950;
constexpr double kFrameHeight = 7170;
constexpr double kFrameTop = 120;

// One box of the grid: a press starts a selection or a drag, and while the button is held the box
// that was pressed receives the movements, in its own coordinates. From the keyboard the grid is one
// stop of Tab: the arrows move from box to box and Return or Space picks the letter, as a click does.
class LetterBox : public QLabel {
public:
    // index_ is the box number c + 20 r that every call back into the form carries.
    LetterBox(int index, WordSearchForm* form, QWidget* parent) : QLabel(parent), index_(index), form_(form)
    {
        setFocusPolicy(Qt::StrongFocus);
        KeyboardAccess::joinGroup(this, "letters");
    }

protected:
    // A key that activates the box does a press and a release at once, so the letter is picked as
    // a click picks it and no drag stays open.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (KeyboardAccess::activates(event)) {
            form_->pressBox(index_);
            form_->releaseBox();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    // Only the left button starts a selection or a drag.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            form_->pressBox(index_);
    }
    // While the button is held, moves go to the box that was pressed, so the position is relative
    // to the start box. It is passed with this box's index, which dragTo compares with the drag's
    // start.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            form_->dragTo(index_, Twips::fromPixels(event->position().x()), Twips::fromPixels(event->position().y()));
    }
    // Any release ends the drag, whichever button it was.
    void mouseReleaseEvent(QMouseEvent*) override { form_->releaseBox(); }

private:
    int index_;
    WordSearchForm* form_;
};

// The colours are given as the integers that WindowStyle::bgr turns into named colours; the result
// is a style sheet fragment that callers can add borders to.
QString colourSheet(quint32 back, quint32 fore)
{
    return QStringLiteral("background: %1; color: %2;").arg(WindowStyle::bgr(back).name(), WindowStyle::bgr(fore).name());
}

} // namespace

// Returns null when load fails; by then load has shown the error, gone back to the main menu and
// closed the window.
WordSearchForm* WordSearchForm::showGame()
{
    auto* game = new WordSearchForm;
    if (!game->load())
        return nullptr;
    game->show();
    game->activateWindow();
    return game;
}

// The shapes are created before the boxes so that the boxes lie above them. buildPanel must come
// before layOut, which places frame1_ and reads image1_.
WordSearchForm::WordSearchForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WordSearchForm"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Recherche De Mot"), 0x00FFC0C0);

    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    addChoixMenu(bar, this);
    bar_ = bar;

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("PlayArea"));
    background_ = WindowStyle::addBackgroundPicture(area_, QStringLiteral("tessory.jpg"));

    timer1_ = new Timer(this, 1000, true);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &Timer::timeout, this, &WordSearchForm::clockTick);
    flashTimer_ = new Timer(this, 50, false);
    flashTimer_->setObjectName(QStringLiteral("FlashTimer"));
    connect(flashTimer_, &Timer::timeout, this, &WordSearchForm::flashTick);

    shape2_ = new QWidget(area_);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setStyleSheet(QStringLiteral("background: #1D3557;"));
    shape1_ = new QWidget(area_);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setStyleSheet(QStringLiteral("background: #E63946;"));

    // All 400 boxes exist from the start, hidden, numbered i = c + 20 r (row i / 20, column i %
    // 20); layoutGrid shows only the g x g in use, and selectBox ignores hidden ones.
    for (int i = 0; i < 400; ++i) {
        auto* box = new LetterBox(i, this, area_);
        box->setObjectName(QStringLiteral("LetterBox(%1)").arg(i));
        box->setAccessibleDescription(QStringLiteral("ligne %1, colonne %2").arg(i / 20 + 1).arg(i % 20 + 1));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(WindowStyle::font(QStringLiteral("Arial"), 12, true));
        box->setCursor(Qt::PointingHandCursor);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->hide();
        boxes_[i] = box;
        setBoxColour(i, White);
    }
    buildPanel();
    layOut();
}

void WordSearchForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window manager gives the window its real size only after it shows (inside its frame, beside
    // the panel): the play area follows the window.
    layOut();
}

// The panel's right edge stays three box widths from the area's right edge: in an area 12000 twips
// wide it sits at 12000 − 1950 − 1125 = 8925. The win picture, once shown, fills the space left of
// the panel.
void WordSearchForm::layOut()
{
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    area_->setGeometry(0, barHeight, width(), height() - barHeight);
    background_->setGeometry(area_->rect());
    const double screenWidth = Twips::fromPixels(area_->width());
    frame1_->move(Twips::point(screenWidth - kFrameWidth - 3 * kBoxWidth, kFrameTop));
    placeGrid();
    if (!image1_->isHidden())
        image1_->setGeometry(0, frame1_->y(), frame1_->x(), frame1_->height());
}

void WordSearchForm::buildPanel()
{
    frame1_ = new QWidget(area_);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    WindowStyle::setBackgroundColour(frame1_, 0x00FF8080);
    // A style sheet replaces the palette's fill, so the panel's blue is given here too.
    frame1_->setStyleSheet(QStringLiteral("#Frame1 { background: %1; border: 2px solid #2B2D42; }")
                               .arg(WindowStyle::bgr(0x00FF8080).name()));
    frame1_->resize(Twips::size(kFrameWidth, kFrameHeight));

    // Each label spans the panel's width less a 60-twip margin on each side; top and height are in
    // twips.
    auto makeLabel = [this](const char* name, double top, double height, double points) {
        auto* label = new QLabel(frame1_);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(WindowStyle::serif(points));
        WindowStyle::setTwipsGeometry(label, 60, top, kFrameWidth - 120, height);
        return label;
    };
    // The serif font set by makeLabel is replaced here.
    directLabel_ = makeLabel("Directlabel", 60, 2100, 8.25);
    directLabel_->setFont(WindowStyle::font(QStringLiteral("Arial"), 7.5, true));
    WindowStyle::setTextColour(directLabel_, 0x00FFFFFF);
    label1_ = makeLabel("Label1", 2160, 690, 9);
    label1_->setText(QStringLiteral("Click the left or right arrows to change the word"));
    WindowStyle::setTextColour(label1_, 0x0000FFFF);

    showScroll_ = new QScrollBar(Qt::Horizontal, frame1_);
    showScroll_->setObjectName(QStringLiteral("ShowScroll"));
    showScroll_->setAccessibleName(QStringLiteral("changer de mot"));
    showScroll_->setPageStep(1);
    // The arrows turn the word bank's pages from the keyboard too.
    showScroll_->setFocusPolicy(Qt::StrongFocus);
    WindowStyle::setTwipsGeometry(showScroll_, 120, 2880, kFrameWidth - 240, 280);
    // Turning to another bank entry drops a partial selection, except while a found word flashes,
    // since clearing would turn its boxes that are pink at that moment white.
    connect(showScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        bankIndex_ = value;
        if (!flashTimer_->isEnabled())
            clearSelection();
        showBankEntry(bankIndex_);
    });

    cardLabel_ = makeLabel("CardLabel(0)", 3220, 1410, 12);
    cardLabel_->setStyleSheet(colourSheet(0x00FFC0FF, 0x00000000) + QStringLiteral("border: 1px solid #2B2D42;"));

    wlLabel_ = makeLabel("WLLabel", 4700, 360, 12);
    wlLabel_->setStyleSheet(colourSheet(0x0000FFFF, 0x000000FF));

    auto makeButton = [this](const char* name, const QString& text, double top) {
        auto* b = new QPushButton(text, frame1_);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(WindowStyle::serif(11));
        WindowStyle::setTwipsGeometry(b, 180, top, kFrameWidth - 360, 400);
        return b;
    };
    clearButton_ = makeButton("ClearButton", QStringLiteral("Clear"), 5120);
    clearButton_->setEnabled(false);
    connect(clearButton_, &QPushButton::clicked, this, &WordSearchForm::clearSelection);
    hintButton_ = makeButton("HintButton", QStringLiteral("Aide"), 5560);
    connect(hintButton_, &QPushButton::clicked, this, &WordSearchForm::hint);
    helpButton_ = makeButton("Command1", QStringLiteral("Aidez-moi!"), 6000);
    connect(helpButton_, &QPushButton::clicked, this, &WordSearchForm::helpMe);

    scoreLabel_ = makeLabel("ScoreLabel", 6480, 300, 11);
    scoreLabel_->setText(QStringLiteral("Score: 0000"));
    setScoreColour(Pink);
    timeLabel_ = makeLabel("TimeLabel", 6810, 300, 11);
    timeLabel_->setText(QStringLiteral("Time: 000"));
    WindowStyle::setTextColour(timeLabel_, 0x00FFFFFF);

    oopsLabel_ = new QLabel(QStringLiteral("Click the \"Clear\" button if you make a mistake."), area_);
    oopsLabel_->setObjectName(QStringLiteral("OopsLabel"));
    oopsLabel_->setFont(WindowStyle::serif(12));
    WindowStyle::setTextColour(oopsLabel_, 0x00800000);
    oopsLabel_->adjustSize();

    // The win picture: a click goes back to the main menu.
    auto* winPicture = new ClickableLabel(area_);
    connect(winPicture, &ClickableLabel::clicked, this, [this] {
        Services::navigation().showMainMenu();
        close();
    });
    image1_ = winPicture;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAccessibleName(QStringLiteral("tous les mots trouv\u00E9s"));
    image1_->setScaledContents(true);
    image1_->hide();

    // Each accessible name is copied from the label's text as it is now; the labels whose text
    // changes later have their names set again where that happens.
    for (QLabel* l : {directLabel_, label1_, cardLabel_, wlLabel_, scoreLabel_, timeLabel_, oopsLabel_})
        l->setAccessibleName(l->text());
}

// Resets the per-game state, reorders the list, builds the grid and fills the bank. The list
// arrays in state are read from 1 to WordCount.
bool WordSearchForm::load()
{
    AppState& state = appState();
    helpUsed_ = false;
    allFound_ = false;
    seconds_ = 0;
    state.scores.Score = 0;

    // The chosen words go to the front, in list order, then the grid is built.
    QStringList french, english;
    for (int i = 1; i <= state.list.WordCount; ++i) {
        french.append(state.list.FrenchWords[i]);
        english.append(state.list.EnglishWords[i]);
    }
    QList<int> chosen;
    // ChosenWords is indexed by word number, and words past its end count as not chosen.
    for (int i = 1; i <= state.list.WordCount && i < static_cast<int>(state.wordSearch.ChosenWords.size()); ++i)
        if (state.wordSearch.ChosenWords[i])
            chosen.append(i);
    // The reordered list is written back into state, so the list keeps its new order after this
    // game.
    WordSearch::moveChosenToFront(french, english, chosen);
    for (int i = 0; i < french.size(); ++i) {
        state.list.FrenchWords[i + 1] = french.at(i);
        state.list.EnglishWords[i + 1] = english.at(i);
    }
    // The puzzle uses the first PuzzleWordCount words, chosen ones first; a shorter list gives all
    // its words.
    const QStringList words = french.mid(0, state.wordSearch.PuzzleWordCount);
    const WordSearch::Outcome outcome = WordSearch::generate(grid_, words, state.wordSearch.GridSize, state.wordSearch.NoDiagonals);
    if (!outcome.ok) {
        Services::prompts().ok(QStringLiteral("Error!"), QStringLiteral("Unable to create this puzzle. Try using less words."));
        Services::navigation().showMainMenu();
        close();
        return false;
    }
    // generate may have grown the grid by rebuilding, and the size it ended with is the one kept.
    state.wordSearch.GridSize = outcome.gridSize;

    for (int i = 0; i < words.size(); ++i) {
        wordList_.append(words.at(i));
        // answerList_ holds what the bank card shows: the French word itself when the bank shows
        // French, otherwise the English meaning at the same position.
        answerList_.append(state.wordSearch.BankShowsFrench ? words.at(i) : english.value(i));
    }
    directLabel_->setText(WordSearch::directions(state.wordSearch.BankShowsFrench, state.wordSearch.NoDiagonals));
    directLabel_->setAccessibleName(directLabel_->text());
    wordsLeft_ = static_cast<int>(words.size());
    wlLabel_->setText(QStringLiteral("Words Left: ") + QString::number(wordsLeft_));
    layoutGrid();

    // The card shrinks to 420 twips, and Aide is hidden, since its prompt would only repeat the
    // word the card already shows.
    if (state.wordSearch.BankShowsFrench) {
        const QRect r = cardLabel_->geometry();
        cardLabel_->setGeometry(r.x(), r.y(), r.width(), Twips::toPixels(420));
        hintButton_->hide();
    }
    {
        // Signals are blocked so that setting the range and value does not run the valueChanged
        // handler; the first entry is shown just below instead. The range is 1..wordsLeft_, so
        // each value is a 1-based bank index.
        const QSignalBlocker block(showScroll_);
        showScroll_->setRange(1, wordsLeft_);
        showScroll_->setValue(1);
    }
    bankIndex_ = 1;
    showBankEntry(bankIndex_);
    return true;
}

// Box c + 20 r shows grid cell (c + 1, r + 1), because the grid is addressed from 1.
void WordSearchForm::layoutGrid()
{
    const int g = grid_.size();
    for (int r = 0; r < g; ++r) {
        for (int c = 0; c < g; ++c) {
            QLabel* box = boxes_[c + 20 * r];
            box->setText(QString(grid_.at(c + 1, r + 1)));
            box->setAccessibleName(box->text());
            box->show();
        }
    }
    placeGrid();
}

// Centres the grid in the space left of the panel, at 40% of the area's height. With g = 10 and
// the panel at 8925: left0 = 4462.5 − 1875 = 2587.5; in an area 9000 twips high, top0 = 3600 −
// 1750 = 1850.
void WordSearchForm::placeGrid()
{
    const int g = grid_.size();
    const double frameLeft = Twips::fromPixels(frame1_->x());
    const double screenHeight = Twips::fromPixels(area_->height());
    const double left0 = frameLeft / 2 - kBoxWidth * g / 2;
    const double top0 = 0.4 * screenHeight - kFirstRowHeight * g / 2;
    double top = top0;
    for (int r = 0; r < g; ++r) {
        const double h = r == 0 ? kFirstRowHeight : kRowHeight;
        for (int c = 0; c < g; ++c)
            boxes_[c + 20 * r]->setGeometry(Twips::rect(left0 + c * kBoxWidth, top, kBoxWidth, h));
        top += h;
    }
    oopsLabel_->move(Twips::toPixels(frameLeft / 2) - oopsLabel_->width() / 2, Twips::toPixels(0.8 * screenHeight));
    shape1_->setGeometry(Twips::rect(left0 - kBoxWidth / 2, top0 - kFirstRowHeight / 2, kBoxWidth * g, kFirstRowHeight * g));
    shape2_->setGeometry(Twips::rect(left0 - kBoxWidth / 6, top0 - kFirstRowHeight / 6, kBoxWidth / 3 + kBoxWidth * g,
                                     kFirstRowHeight / 4 + kFirstRowHeight * g));
    // Each lower() sends a widget to the bottom, so the order from the bottom up is background,
    // shape2_, shape1_, then the boxes and the rest.
    shape1_->lower();
    shape2_->lower();
    area_->findChild<QLabel*>(QStringLiteral("BackgroundPicture"))->lower();
}

// index is 1-based, and out-of-range values are ignored. The upper-cased French word becomes
// CurrentFrench, which Selection, helpMe and hint all use.
void WordSearchForm::showBankEntry(int index)
{
    if (index < 1 || index > wordList_.size())
        return;
    AppState& state = appState();
    cardLabel_->setText(appState().wordSearch.BankShowsFrench ? wordList_.at(index - 1) : answerList_.at(index - 1));
    cardLabel_->setAccessibleName(cardLabel_->text());
    state.list.CurrentFrench = wordList_.at(index - 1).toUpper();
    state.list.CurrentEnglish = answerList_.at(index - 1);
    selection_.setWord(state.list.CurrentFrench);
}

// Every colour change of a box must come through here so that colours_ matches what is shown.
void WordSearchForm::setBoxColour(int box, quint32 colour)
{
    colours_[box] = colour;
    boxes_[box]->setStyleSheet(colourSheet(colour, 0x00000000) + QStringLiteral("border: 1px solid #8D99AE;"));
}

void WordSearchForm::setScoreColour(quint32 colour)
{
    scoreColour_ = colour;
    scoreLabel_->setStyleSheet(colourSheet(colour, 0x00FF0000));
}

// Box b reads cell (b % 20 + 1, b / 20 + 1): box 43 is column 4, row 3. Only a Selected or Found
// result turns the box pink.
void WordSearchForm::selectBox(int box)
{
    // Once the last word is found the bank is empty; its letters, still flashing, are not a new find.
    if (allFound_ || box < 0 || box >= 400 || !boxes_[box]->isVisible())
        return;
    bool stopDragging = false;
    const auto result = selection_.select(box, grid_.at(box % 20 + 1, box / 20 + 1), &stopDragging);
    if (stopDragging)
        dragging_ = false;
    if (result == WordSearch::Selection::Result::Ignored)
        return;
    setBoxColour(box, Pink);
    clearButton_->setEnabled(true);
    if (result == WordSearch::Selection::Result::Found)
        wordFound();
}

// A new drag starts and ends on the pressed box, with no diagonal steps yet.
void WordSearchForm::pressBox(int box)
{
    dragging_ = true;
    drag_ = {box, box, 0};
    selectBox(box);
}

// The start box's size is converted to twips so that dragMove works in the same unit as the
// pointer; -1 means no new box.
void WordSearchForm::dragTo(int startBox, double xTwips, double yTwips)
{
    if (!dragging_ || startBox != drag_.start)
        return;
    const QSize size = boxes_[startBox]->size();
    const int moved = WordSearch::dragMove(drag_, xTwips, yTwips, Twips::fromPixels(size.width()),
                                           Twips::fromPixels(size.height()), grid_.size());
    if (moved >= 0)
        selectBox(moved);
}

// start and current are left as they are; the next press replaces them.
void WordSearchForm::releaseBox()
{
    dragging_ = false;
    drag_.diagonalSteps = 0;
}

// Only pink boxes turn white, so the light blue of words already found stays.
void WordSearchForm::clearSelection()
{
    selection_.clear();
    for (int i = 0; i < 400; ++i)
        if (colours_[i] == Pink)
            setBoxColour(i, White);
    clearButton_->setEnabled(false);
}

// The flash starts and the selection is reset before the bank changes. Once the last word is
// removed the method returns early, and flashTick then ends the game.
void WordSearchForm::wordFound()
{
    AppState& state = appState();
    dragging_ = false;
    flashTicks_ = 0;
    flashTimer_->start();
    selection_.clear();
    clearButton_->setEnabled(false);

    if (bankIndex_ < 1 || bankIndex_ > wordList_.size())
        return;
    if (state.session.SoundOn == 1)
        SpeakFrench(wordList_.at(bankIndex_ - 1));  // as the list writes it, not as the grid does
    // After removal the index may step back; removing entry 3 of 3 leaves two entries and moves it
    // to 2.
    wordList_.removeAt(bankIndex_ - 1);
    answerList_.removeAt(bankIndex_ - 1);
    if (bankIndex_ > wordList_.size() - 1)
        --bankIndex_;
    if (--wordsLeft_ == 0) {
        allFound_ = true;
        return;
    }
    // Removing entry 1 of 2 moves the index to 0, and this puts it back on 1.
    if (bankIndex_ <= 0)
        bankIndex_ = 1;
    {
        const QSignalBlocker block(showScroll_);
        showScroll_->setMaximum(wordsLeft_);
        showScroll_->setValue(bankIndex_);
    }
    wlLabel_->setText(QStringLiteral("Words Left: ") + QString::number(wordsLeft_));
    wlLabel_->setAccessibleName(wlLabel_->text());
    // A word found after Aidez-moi scores nothing and only clears the flag. Otherwise the points
    // depend on the puzzle's size and on seconds_, the time since load, not since the last word.
    if (helpUsed_) {
        helpUsed_ = false;
    } else {
        state.scores.Score += WordSearch::wordPoints(state.wordSearch.PuzzleWordCount, seconds_);
        showScore();
    }
    showBankEntry(bankIndex_);
}

void WordSearchForm::showScore()
{
    scoreLabel_->setText(QStringLiteral("Score: ") + QString::number(appState().scores.Score));
    scoreLabel_->setAccessibleName(scoreLabel_->text());
}

// Runs every 50 ms. On ticks 1 to 10 pink and light-green boxes swap colours; on tick 11 the timer
// stops, every visible box that is not white becomes light blue, and after the last word the game
// ends.
void WordSearchForm::flashTick()
{
    if (++flashTicks_ > 10) {
        flashTimer_->stop();
        for (int i = 0; i < 400; ++i)
            if (boxes_[i]->isVisible() && colours_[i] != White)
                setBoxColour(i, LightBlue);
        setScoreColour(Pink);
        if (allFound_)
            endGame();
    }
    for (int i = 0; i < 400; ++i) {
        if (!boxes_[i]->isVisible())
            continue;
        if (colours_[i] == Pink)
            setBoxColour(i, LightGreen);
        else if (colours_[i] == LightGreen)
            setBoxColour(i, Pink);
    }
    setScoreColour(scoreColour_ == Pink ? LightGreen : (scoreColour_ == LightGreen ? Pink : scoreColour_));
}

// Once the win picture is visible the clock stops, though this last tick still counts.
void WordSearchForm::clockTick()
{
    if (image1_->isVisible())
        timer1_->stop();
    ++seconds_;
    timeLabel_->setText(QStringLiteral("Temps: ") + QString::number(seconds_));
    timeLabel_->setAccessibleName(timeLabel_->text());
}

// The flag is set even when no box is found, so the next word found scores nothing. Only the
// word's first box gets selected.
void WordSearchForm::helpMe()
{
    helpUsed_ = true;
    const int box = WordSearch::helpBox(grid_, appState().list.CurrentFrench);
    if (box >= 0)
        selectBox(box);
}

// The 5000 points come off the score at once, but the label shows the new total only when
// showScore runs again.
void WordSearchForm::hint()
{
    Services::prompts().ok(QStringLiteral("You are looking for:"), appState().list.CurrentFrench);
    appState().scores.Score -= 5000;
}

// The grid and panel controls are hidden except the directions, score and time; the win picture
// fills the space left of the panel, and the final score goes to the high scores.
void WordSearchForm::endGame()
{
    image1_->setPixmap(QPixmap(Folders::imagePath(QStringLiteral("winpic.jpg"))));
    for (QLabel* box : boxes_)
        box->hide();
    shape1_->hide();
    shape2_->hide();
    image1_->setGeometry(0, frame1_->y(), frame1_->x(), frame1_->height());
    image1_->show();
    image1_->raise();
    image1_->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : std::initializer_list<QWidget*>{wlLabel_, showScroll_, cardLabel_, label1_, oopsLabel_, clearButton_,
                                                      hintButton_, helpButton_})
        w->hide();
    Services::navigation().insertHighScore(appState().scores.Score);
}
