/*
 * Runs the Concentration board window and leaves every rule to the ConcentrationGame in game_. The
 * window holds a menu bar, a board of card backs over face labels, the tries and time labels, a
 * feedback button and a win picture. A card click goes through backClicked to game_.clickBack, and
 * its answer decides whether showCards, showFeedback or dismissFeedback runs. Dismissing the
 * feedback after the game is finished leads to finish. loadAndDeal reads the list from appState,
 * fixes the card count, deals and starts the clock; it runs on opening and again through
 * resetInPlace. layout places everything in twips from the board's size on construction, on each
 * deal and on each resize.
 */
#include "games/concentration/concentration_window.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "dialogs/high_score_form.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("Concentration");
const QString Bravo = QStringLiteral("Bravo!");
const QString Non = QStringLiteral("Non...");
const QString Won = QStringLiteral("Vous avez gagn\u00E9!");
const QString TriesStart = QStringLiteral("Tentatives: 0");

// Sizes in twips for the feedback button and the tries and time labels. layout centres the labels
// on the button's middle row, so the three share one vertical centre.
constexpr double FeedbackWidth = 3000;
constexpr double FeedbackHeight = 615;
constexpr double LabelWidth = 2400;
constexpr double LabelHeight = 450;

} // namespace

// Makes the window before dealing because loadAndDeal fills its widgets. When the list is too
// short, the window is closed again without being shown, and the caller gets nullptr.
Concentration* Concentration::openGame()
{
    auto* window = new Concentration;
    if (!window->loadAndDeal()) {
        Services::prompts().ok(Caption, TooShortText);
        Services::navigation().showMainMenu();
        window->closeFromCode();
        return nullptr;
    }
    window->show();
    window->activateWindow();
    return window;
}

// Builds every widget for all ConcentrationRules::Slots slots whatever the card count. Widgets
// stay hidden until loadAndDeal and showCards decide what each slot shows.
Concentration::Concentration(QWidget* parent) : CloseAwareWindow(parent)
{
    setObjectName(QStringLiteral("Concentration"));
    WindowStyle::makePlayWindow(this, Caption, 0x00FF8080);

    menu_ = new QMenuBar(this);
    menu_->setObjectName(QStringLiteral("MenuBar"));
    menu_->setStyleSheet(QStringLiteral("QMenuBar { background: #F1FAEE; color: #1D3557; }"));
    // The "Choix" menu's home entry shows the main menu first and only then closes this window.
    addChoixMenu(menu_, this, [this] {
        Services::navigation().showMainMenu();
        closeFromCode();
    });

    board_ = new QWidget(this);
    board_->setObjectName(QStringLiteral("Board"));
    // The board's own mouse presses reach eventFilter, which turns them into a dismissal of the
    // feedback.
    board_->installEventFilter(this);
    background_ = WindowStyle::addBackgroundPicture(board_, QStringLiteral("tessory.jpg"));

    directions_ = new QLabel(
        QStringLiteral("Directions: Click on a card to flip it. Match each word with its correct definition."), board_);
    directions_->setObjectName(QStringLiteral("Directions"));
    directions_->setAccessibleName(directions_->text());
    directions_->setAlignment(Qt::AlignCenter);
    directions_->setWordWrap(true);
    directions_->setFont(WindowStyle::serif(14.25));
    directions_->setStyleSheet(QStringLiteral(
        "QLabel { background: #F1FAEE; color: #1D3557; border: 3px solid #2B2D42; border-radius: 10px; padding: 4px; }"));

    // The back picture is loaded once and becomes the icon of every card button.
    const QPixmap back(Folders::imagePath(QStringLiteral("conback.gif")));
    for (int s = 0; s < ConcentrationRules::Slots; ++s) {
        auto* face = new QLabel(board_);
        face->setObjectName(QStringLiteral("Face(%1)").arg(s));
        // Read by the word it shows; the description says which card it is.
        face->setAccessibleDescription(QStringLiteral("carte %1").arg(s + 1));
        face->setAlignment(Qt::AlignCenter);
        face->setWordWrap(true);
        face->setFont(WindowStyle::serif(12));
        face->setStyleSheet(QStringLiteral("QLabel { background: #FFC0CB; color: #1D3557; border: 2px solid #2B2D42; }"));
        face->hide();
        faces_[s] = face;

        auto* card = new QPushButton(board_);
        card->setObjectName(QStringLiteral("Card(%1)").arg(s));
        card->setAccessibleName(QStringLiteral("carte %1").arg(s + 1));
        // The cards are one stop of Tab; the arrows walk the board and Return or Space turns a card.
        KeyboardAccess::joinGroup(card, "cards");
        card->setCursor(Qt::PointingHandCursor);
        card->setFlat(true);
        card->setIcon(QIcon(back));
        card->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        card->hide();
        // The slot number is captured by value, so each button reports its own slot to
        // backClicked.
        connect(card, &QPushButton::clicked, this, [this, s] { backClicked(s); });
        backs_[s] = card;
    }

    tries_ = new QLabel(TriesStart, board_);
    tries_->setObjectName(QStringLiteral("Tries"));
    timeLabel_ = new QLabel(QStringLiteral("Time:"), board_);
    timeLabel_->setObjectName(QStringLiteral("TimeLabel"));
    timeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {tries_, timeLabel_}) {
        label->setFont(WindowStyle::serif(15.75));
        label->setAccessibleName(label->text());
        label->setStyleSheet(QStringLiteral("QLabel { color: #1D3557; }"));
    }

    winPicture_ = new QLabel(board_);
    winPicture_->setObjectName(QStringLiteral("WinPicture"));
    winPicture_->setAccessibleName(QStringLiteral("image de victoire"));
    winPicture_->setScaledContents(true);
    winPicture_->setPixmap(QPixmap(Folders::imagePath(QStringLiteral("winpic.jpg"))));
    winPicture_->hide();

    feedbackButton_ = new QPushButton(board_);
    feedbackButton_->setObjectName(QStringLiteral("FeedbackButton"));
    feedbackButton_->hide();
    connect(feedbackButton_, &QPushButton::clicked, this, &Concentration::dismissFeedback);

    // clock_ fires once a second and drives tick. winTimer_ calls hideLastFaces once after a win,
    // because hideLastFaces stops it on its first timeout.
    clock_ = new Timer(this, 1000, false);
    clock_->setObjectName(QStringLiteral("Clock"));
    connect(clock_, &Timer::timeout, this, &Concentration::tick);
    winTimer_ = new Timer(this, 1000, false);
    winTimer_->setObjectName(QStringLiteral("WinTimer"));
    connect(winTimer_, &Timer::timeout, this, &Concentration::hideLastFaces);

    // The high-score table's "OK" comes back to the newest game window for "Encore?".
    QPointer<Concentration> self(this);
    // The action runs when the high-score table's OK is pressed. openGame builds the next window
    // before this one closes, and that new window's constructor registers its own action for the
    // same caption. The QPointer skips the close if this window is already gone.
    HighScoreForm::setOkAction(Caption, [self] {
        if (Services::prompts().yes(QStringLiteral("Another Round?"), QStringLiteral("Encore?")))
            Concentration::openGame();
        else
            Services::navigation().showMainMenu();
        if (self)
            self->closeFromCode();
    });

    layout();
}

void Concentration::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout();
}

// Works in twips from the board's size. For a board 9000 twips high, the directions run from 200
// to 1600, the feedback button's top is 7200, and the labels' top is 7200 + 307.5 - 225 = 7282.5.
void Concentration::layout()
{
    const int menuHeight = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), menuHeight);
    board_->setGeometry(0, menuHeight, width(), height() - menuHeight);
    background_->setGeometry(board_->rect());

    const double w = Twips::fromPixels(board_->width());
    const double h = Twips::fromPixels(board_->height());
    // The slot rectangles depend on the current card count, so layout is run again once a deal has
    // fixed it.
    const auto rects = ConcentrationRules::slotLayout(w, h, game_.cardCount());
    for (int s = 0; s < ConcentrationRules::Slots; ++s) {
        const QRect r = Twips::rect(rects[s].left(), rects[s].top(), rects[s].width(), rects[s].height());
        faces_[s]->setGeometry(r);
        backs_[s]->setGeometry(r);
        // The back icon is stretched to the slot, so the card picture scales with the window.
        backs_[s]->setIconSize(r.size());
    }

    // The first slot's left edge becomes the margin on both sides for the directions and the win
    // picture.
    const double slotLeft = rects[0].left();
    WindowStyle::setTwipsGeometry(directions_, slotLeft, 200, w - 2 * slotLeft, h / 5 - 400);

    const double buttonTop = h - h / 5;
    WindowStyle::setTwipsGeometry(feedbackButton_, (w - FeedbackWidth) / 2, buttonTop, FeedbackWidth, FeedbackHeight);
    const double labelTop = buttonTop + FeedbackHeight / 2 - LabelHeight / 2;
    WindowStyle::setTwipsGeometry(tries_, w / 5, labelTop, LabelWidth, LabelHeight);
    WindowStyle::setTwipsGeometry(timeLabel_, w - w / 5 - LabelWidth, labelTop, LabelWidth, LabelHeight);

    // The picture starts where the directions end (200 + h/5 - 400). It stops a tenth of the
    // button's height above the button; with h = 9000 that gives a height of 7200 - 61.5 - 1600 =
    // 5538.5.
    const double pictureTop = 200 + h / 5 - 400;
    WindowStyle::setTwipsGeometry(winPicture_, slotLeft, pictureTop, w - 2 * slotLeft,
                                  buttonTop - 0.1 * FeedbackHeight - pictureTop);
}

// Returns false, changing nothing, when the list has fewer than ConcentrationRules::MinPairs
// words.
bool Concentration::loadAndDeal()
{
    AppState& state = appState();
    if (state.list.WordCount < ConcentrationRules::MinPairs)
        return false;

    // The skill dialog never offers more cards than the list has pairs for; a count kept from a
    // longer list is brought down so that the deal always finds enough distinct words.
    int cardCount = std::clamp(state.concentration.CardCount, ConcentrationRules::MinCards, ConcentrationRules::MaxCards);
    // Order matters: first the stored count is clamped to the allowed range, then it is capped by
    // what the list can fill, then evenSkill is applied. The result is written back so the next
    // deal starts from it.
    cardCount = ConcentrationRules::evenSkill(std::min(cardCount, ConcentrationRules::skillMaximum(state.list.WordCount)));
    state.concentration.CardCount = cardCount;

    game_.start(cardCount, DealCards(cardCount, state.list.WordCount));
    for (int s = 0; s < ConcentrationRules::Slots; ++s) {
        const DealtCard& card = game_.deal()[s];
        // Slots past the card count get empty text. A dealt card shows the English or the French
        // entry for its word index, as its english flag says.
        const QString text = s >= cardCount ? QString()
                             : card.english ? state.list.EnglishWords[card.word]
                                            : state.list.FrenchWords[card.word];
        faces_[s]->setText(text);
        faces_[s]->setAccessibleName(text);
    }
    layout();
    // The deal is shown only after layout has sized the slots for the new count, and the clock
    // starts last.
    showCards();
    clock_->start();
    return true;
}

void Concentration::showCards()
{
    for (int s = 0; s < ConcentrationRules::Slots; ++s) {
        const auto card = game_.card(s);
        // Down shows the back and Up shows the face; any other state hides both widgets of the
        // slot.
        backs_[s]->setVisible(card == ConcentrationGame::Card::Down);
        faces_[s]->setVisible(card == ConcentrationGame::Card::Up);
    }
}

void Concentration::backClicked(int slot)
{
    // Each answer of the game maps to one screen update. Judged means a second card was turned, so
    // the cards are redrawn and the feedback appears.
    switch (game_.clickBack(slot)) {
    case ConcentrationGame::BackClick::Dismissed:
        dismissFeedback();
        break;
    case ConcentrationGame::BackClick::Turned:
        showCards();
        break;
    case ConcentrationGame::BackClick::Judged:
        showCards();
        showFeedback();
        break;
    case ConcentrationGame::BackClick::Ignored:
        break;
    }
}

void Concentration::showFeedback()
{
    // The tries label and its accessible name are kept equal, so a screen reader hears the current
    // count.
    const QString tries = QStringLiteral("Tentatives: ") + signSpaced(game_.tryCount());
    tries_->setText(tries);
    tries_->setAccessibleName(tries);

    // A win shows the win text and picture and starts winTimer_. The score is copied into appState
    // as soon as the game is won.
    if (game_.won()) {
        // The time shown is final: the clock has nothing more to count until the next deal.
        clock_->stop();
        feedbackButton_->setText(Won);
        feedbackButton_->setFont(WindowStyle::serif(12));
        winPicture_->show();
        // The button is raised after the picture so that it stays clickable on top of it.
        winPicture_->raise();
        feedbackButton_->raise();
        winTimer_->start();
        appState().scores.Score = game_.score();
    } else {
        // A judged pair that is not the last shows "Bravo!" for a match and "Non..." otherwise.
        feedbackButton_->setText(game_.feedback() == ConcentrationGame::Feedback::Match ? Bravo : Non);
        feedbackButton_->setFont(WindowStyle::serif(15.75));
    }
    feedbackButton_->setAccessibleName(feedbackButton_->text());
    feedbackButton_->show();
}

void Concentration::hideLastFaces()
{
    winTimer_->stop();
    // Only the faces of the last judged pair are hidden; a slot equal to ConcentrationGame::None
    // is skipped.
    for (int s : {game_.firstCard(), game_.secondCard()}) {
        if (s != ConcentrationGame::None)
            faces_[s]->hide();
    }
}

void Concentration::dismissFeedback()
{
    // Card clicks, board clicks and the button can all call this, so without visible feedback it
    // does nothing.
    if (!game_.feedbackShown())
        return;
    // The game's dismiss answer says whether the game is over. The board is redrawn and the button
    // hidden before finish may prompt.
    const bool finished = game_.dismiss();
    showCards();
    feedbackButton_->hide();
    if (finished)
        finish();
}

void Concentration::finish()
{
    AppState& state = appState();
    state.scores.Score = game_.score();
    // When the score enters the high-score table, the window is disabled and waits for the table's
    // OK action registered in the constructor.
    if (Services::navigation().insertHighScore(state.scores.Score)) {
        // The table's "OK" asks "Encore?" (registered when the window loaded).
        setEnabled(false);
        return;
    }
    const QString text = QStringLiteral("Score:") + signSpaced(state.scores.Score) + QStringLiteral("!  Voulez-vous jouer encore?");
    // Yes deals again in this same window; no goes back to the main menu and closes it.
    if (Services::prompts().yes(Caption, text)) {
        resetInPlace();
    } else {
        Services::navigation().showMainMenu();
        closeFromCode();
    }
}

void Concentration::resetInPlace()
{
    // Everything a finished game changed is cleared before the new deal, so nothing from the old
    // game is left on screen.
    for (QLabel* face : faces_)
        face->clear();
    winPicture_->hide();
    feedbackButton_->hide();
    winTimer_->stop();
    tries_->setText(TriesStart);
    tries_->setAccessibleName(TriesStart);
    // The list may have changed since the last deal, so this can fail as on opening.
    if (!loadAndDeal()) {
        Services::prompts().ok(Caption, TooShortText);
        Services::navigation().showMainMenu();
        closeFromCode();
    }
}

void Concentration::tick()
{
    // The label changes only when game_.tick reports a change.
    if (!game_.tick())
        return;
    const QString text = QStringLiteral("Temps: ") + signSpaced(game_.elapsedSeconds());
    timeLabel_->setText(text);
    timeLabel_->setAccessibleName(text);
}

bool Concentration::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere on the board that is not a card back (a face-up card, the background, the win
    // picture) only dismisses the feedback.
    if (watched == board_ && event->type() == QEvent::MouseButtonPress) {
        // Card backs are buttons and take their own presses. Labels such as faces, the background
        // and the win picture ignore presses, which then pass up to board_ and arrive here.
        // Returning true ends the press.
        dismissFeedback();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Concentration::closeEvent(QCloseEvent* event)
{
    // However the board goes, its clock stops; the title-bar close box ends the program.
    clock_->stop();
    CloseAwareWindow::closeEvent(event);
}
