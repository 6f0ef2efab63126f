/*
 * Runs the shooting window of the word game: a field widget whose background and burst overlay are
 * painted by hand, with word labels, their backdrops and the message labels laid over it, while a
 * WordZapGame holds the score, the clock and the word choice. A turn goes through startTurn, then
 * a click on the ready label (readyClicked) shows the words and starts the vanish clock, then a
 * shot or a lost word shows the result through scoreHit or scoreMiss, and dismissing the result
 * starts the next turn. Every click and key reaches these steps through eventFilter on the child
 * widgets. The one-second game clock, started at the first ready click, ends the game through
 * timeUp, which stores the final score and opens the result window.
 */
#include "games/wordzap/word_zap_window.h"

#include "data/app_state.h"
#include "games/wordzap/word_zap_result.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"
#include "sound/sound_system.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

constexpr quint32 kCyan = 0x00FFFF00;
constexpr quint32 kRose = 0x008080FF;
constexpr double kBackdropHeight = 795;
constexpr double kPopWidth = 3840;
constexpr double kPopHeight = 2685;

} // namespace

Zap* Zap::showGame()
{
    auto* zap = new Zap;
    zap->show();
    zap->activateWindow();
    return zap;
}

Zap::Zap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Zap"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Mot Zap"), 0x00573D1D);
    AppState& state = appState();

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    const ChoixMenu choix = addChoixMenu(menuBar_, this);
    choix.home->setObjectName(QStringLiteral("Back"));
    choix.quit->setObjectName(QStringLiteral("Quit"));

    field_ = new QWidget(this);
    field_->setObjectName(QStringLiteral("Field"));
    field_->setAccessibleName(QStringLiteral("champ de tir"));
    field_->setCursor(Qt::CrossCursor);
    // The field's paint events are drawn by paintField from eventFilter, and a left-button release
    // on it with no child under the pointer counts as a shot at the background.
    field_->installEventFilter(this);
    background_ = QPixmap(Folders::imagePath(QStringLiteral("zapback.jpg")));

    const QPixmap backdrop(Folders::imagePath(QStringLiteral("zaptarget.gif")));
    // The backdrops are made before the words because later siblings stack above earlier ones, so
    // each word is drawn over its backdrop.
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        QLabel* shape = Controls::label(field_, QStringLiteral("BackShape1(%1)").arg(k), QString(),
                                        Controls::Look().readByItsText());
        shape->setAccessibleName(QStringLiteral("fond de la cible %1").arg(k + 1));
        shape->setPixmap(backdrop);
        shape->setScaledContents(true);
        // eventFilter takes a press on a backdrop as a press on the word of the same index.
        shape->installEventFilter(this);
        shape->hide();
        backdrops_[k] = shape;
    }
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        QLabel* target =
            Controls::label(field_, QStringLiteral("Target(%1)").arg(k), QString(), Controls::Look().readByItsText());
        target->setAccessibleDescription(QStringLiteral("cible %1").arg(k + 1));
        target->setFont(WindowStyle::font(QStringLiteral("Comic Sans MS"), 12, true));
        WindowStyle::setTextColour(target, 0x00573D1D);
        target->installEventFilter(this);
        // The words are one stop of Tab: the arrows aim from word to word, Return or Space shoots.
        target->setFocusPolicy(Qt::StrongFocus);
        KeyboardAccess::joinGroup(target, "targets");
        target->hide();
        targets_[k] = target;
    }

    frame_ = new QGroupBox(QStringLiteral("Anglais:"), field_);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setAccessibleName(frame_->title());
    frame_->setFont(WindowStyle::serif(12));
    frame_->setStyleSheet(QStringLiteral("QGroupBox { background: #F1FAEE; border: 3px solid #2B2D42; border-radius: 8px;"
                                         " margin-top: 14px; color: #1D3557; }"
                                         "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; background: #F1FAEE;"
                                         " border: 2px solid #2B2D42; border-radius: 4px; }"));
    definition_ = Controls::label(frame_, QStringLiteral("DefLabel"), QString(), Controls::Look().readByItsText());
    definition_->setAlignment(Qt::AlignCenter);
    definition_->setFont(WindowStyle::serif(18));
    WindowStyle::setTextColour(definition_, 0x00573D1D);

    pop_ = Controls::label(field_, QStringLiteral("BackShape2"), QString(), Controls::Look().readByItsText());
    pop_->setAccessibleName(QStringLiteral("image de d\u00E9part"));
    pop_->setPixmap(QPixmap(Folders::imagePath(QStringLiteral("pop.gif"))));
    pop_->setScaledContents(true);

    ready_ = Controls::label(field_, QStringLiteral("ReadyLabel"), QStringLiteral(" Cliquez ici pour continuer"),
                             Controls::Look().readByItsText());
    ready_->setFont(WindowStyle::serif(15.75));
    ready_->setStyleSheet(QStringLiteral("QLabel { background: #FFD166; color: #1D3557; border: 3px solid #2B2D42;"
                                         " border-radius: 8px; padding: 4px 12px; }"));
    ready_->setCursor(Qt::PointingHandCursor);
    ready_->setFocusPolicy(Qt::StrongFocus);
    ready_->installEventFilter(this);

    result_ = Controls::label(field_, QStringLiteral("LoseLabel"), QString(), Controls::Look().readByItsText());
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignCenter);
    result_->setFrameShape(QFrame::Box);
    result_->setLineWidth(3);
    result_->setFont(WindowStyle::serif(15.75));
    WindowStyle::setTextColour(result_, 0x00422D2B);
    WindowStyle::setBackgroundColour(result_, kCyan);
    result_->setFocusPolicy(Qt::StrongFocus);
    result_->installEventFilter(this);
    result_->hide();

    scoreLabel_ = Controls::label(field_, QStringLiteral("ScoreLabel"), WordZapGame::firstScoreText(),
                                  Controls::Look().readByItsText());
    scoreLabel_->setFont(WindowStyle::serif(15.75));
    WindowStyle::setTextColour(scoreLabel_, 0x0066D1FF);

    timerLabel_ = Controls::label(field_, QStringLiteral("TimerLabel"), WordZapGame::firstTimeText(),
                                  Controls::Look().readByItsText());
    timerLabel_->setFont(WindowStyle::serif(14.25));
    timerLabel_->setAlignment(Qt::AlignCenter);
    timerLabel_->setFrameShape(QFrame::Box);
    WindowStyle::setBackgroundColour(timerLabel_, 0x0000FFFF);
    WindowStyle::setTextColour(timerLabel_, 0x00000000);

    // The interval read here is read again from the app state at each ready click, so only that
    // later value governs the turns.
    vanishClock_ = new Timer(this, state.wordZap.GameSpeed, false);
    connect(vanishClock_, &Timer::timeout, this, &Zap::vanishTick);
    // Runs only while a hit message flashes.
    flashClock_ = new Timer(this, 30, false);
    connect(flashClock_, &Timer::timeout, this, &Zap::flashTick);
    // Ticks once a second, and secondTick passes each tick on to the game.
    gameClock_ = new Timer(this, 1000, false);
    connect(gameClock_, &Timer::timeout, this, &Zap::secondTick);

    // Every widget must exist before layoutField places it; the field size set there also sizes
    // the burst image.
    resize(WindowStyle::screenSize());
    layoutField();

    // The game is made last because startTurn, called next, needs both the game and the laid-out
    // field to place the words.
    game_ = std::make_unique<WordZapGame>(state.list, state.choices);
    startTurn();
}

Zap::~Zap() = default;

// The vanish clock runs from the ready click until a hit, a miss or a lost word stops it, so
// whether it is enabled tells whether the words can be shot.
bool Zap::targetsLive() const { return vanishClock_->isEnabled(); }

void Zap::effect(const QString& fileName) const
{
    if (appState().wordZap.GameSoundOn)
        PlayEffect(fileName);
}

void Zap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutField();
}

// Positions are worked out in twips from the field's size and then turned into pixels. For a field
// 8000 twips high, the English frame's top is 8000 - 1000 - 1020 = 5980, so the frame ends an
// eighth of the height above the bottom; the ready label sits 240 twips under the pop picture, at
// 900 + 2685 + 240 = 3825.
void Zap::layoutField()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    field_->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const double w = Twips::fromPixels(field_->width());
    const double h = Twips::fromPixels(field_->height());

    const double frameWidth = 7200;
    const double frameHeight = 1020;
    frame_->setGeometry(Twips::rect(w / 2 - frameWidth / 2, h - h / 8 - frameHeight, frameWidth, frameHeight));
    definition_->setGeometry(Twips::rect(120, 330, frameWidth - 240, 600));
    pop_->setGeometry(Twips::rect(w / 2 - kPopWidth / 2, 900, kPopWidth, kPopHeight));
    ready_->adjustSize();
    ready_->move(field_->width() / 2 - ready_->width() / 2, Twips::toPixels(900 + kPopHeight + 240));
    result_->setGeometry(Twips::rect(w / 2 - 3300, 4200, 6600, 1000));
    scoreLabel_->setGeometry(Twips::rect(240, 120, 3600, 450));
    const double timerWidth = 2400;
    timerLabel_->setGeometry(Twips::rect(w - 240 - timerWidth, 120, timerWidth, 450));
    // The burst image is made anew only when the field's size changes, which clears any burst
    // already drawn; a layout at the same size keeps it.
    if (burst_.size() != field_->size()) {
        burst_ = QImage(field_->size(), QImage::Format_ARGB32_Premultiplied);
        burst_.fill(Qt::transparent);
    }
}

// The English word and the choices are read from the shared app state after the game has chosen
// the word. The turn then waits on the ready label, which is raised over the pop picture and given
// the keyboard so that Return or Space can start it too.
void Zap::startTurn()
{
    pop_->show();
    game_->startTurn();
    game_->chooseWord();
    const AppState& state = appState();
    definition_->setText(state.list.CurrentEnglish);
    definition_->setAccessibleName(state.list.CurrentEnglish);
    // The choice words are indexed from 1, so choice i goes to word label i - 1; the answer slot
    // uses the same numbering.
    for (int i = 1; i <= WordZapGame::Targets; ++i) {
        QLabel* target = targets_[i - 1];
        target->setText(state.choices.ChoiceWords.at(i));
        target->setAccessibleName(state.choices.ChoiceWords.at(i));
        // Each label takes its text's size here, before placeTargets, which sizes each backdrop
        // from its word's width.
        target->adjustSize();
    }
    placeTargets();
    // The bursts of the last turn are wiped before the new words show.
    burst_.fill(Qt::transparent);
    field_->update();
    ready_->show();
    ready_->raise();
    ready_->setFocus(Qt::OtherFocusReason);
}

// One layout is drawn for the whole turn, and each word's corner comes from it and the field's
// width in twips. Each backdrop is twice as wide as its word and kBackdropHeight twips high; it is
// moved into place only at the ready click.
void Zap::placeTargets()
{
    const int layout = WordZapGame::chooseLayout();
    const double w = Twips::fromPixels(field_->width());
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        const QPointF corner = WordZapGame::targetCorner(layout, k, w);
        targets_[k]->move(Twips::point(corner.x(), corner.y()));
        backdrops_[k]->resize(2 * targets_[k]->width(), Twips::toPixels(kBackdropHeight));
    }
}

void Zap::readyClicked()
{
    if (firstTurn_) {
        // The minute starts with the first turn and then runs on through results and prompts. It is
        // started here once only: setting its interval again at each turn would restart the second
        // under way, and a quick player would see the clock stand still.
        firstTurn_ = false;
        gameClock_->start();
    }
    effect(QStringLiteral("ricochet.wav"));
    pop_->hide();
    ready_->hide();
    // The speed is read again at each turn, just before the clock starts.
    vanishClock_->setInterval(appState().wordZap.GameSpeed);
    vanishClock_->start();
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        const QPoint corner = targets_[k]->pos();
        // Each backdrop starts 350 twips left of and 150 twips above its word's corner, so the
        // word sits inside it.
        backdrops_[k]->move(corner - Twips::point(350, 150));
        backdrops_[k]->show();
        targets_[k]->show();
        targets_[k]->raise();
    }
    // The first word takes the keyboard so that the arrows can aim from there.
    targets_[0]->setFocus(Qt::OtherFocusReason);
}

// Hides the message and every word, stops the flashing and clears the miss mark so the next hit
// can flash, then starts a new turn.
void Zap::dismissResult()
{
    result_->hide();
    missed_ = false;
    flashClock_->stop();
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        targets_[k]->hide();
        backdrops_[k]->hide();
    }
    startTurn();
}

// While a message shows, a click on the background dismisses it; while the words are live it
// counts as a miss; at any other time, such as before the ready click, it only plays the sound.
void Zap::backgroundClicked()
{
    effect(QStringLiteral("ricochet.wav"));
    if (result_->isVisible())
        dismissResult();
    else if (targetsLive())
        scoreMiss();
}

// A press while a message shows only dismisses the message, with no burst and no score. Otherwise
// the burst is drawn first, hit or not. The index k counts from 0 and the answer slot from 1: for
// an answer slot of 3, the right word is targets_[2].
void Zap::targetPressed(int k)
{
    if (result_->isVisible()) {
        dismissResult();
        return;
    }
    drawBurst(k);
    if (k == appState().choices.AnswerSlot - 1)
        scoreHit();
    else
        scoreMiss();
}

// Paints 701 rings, with radii from 0 to 700 twips and each in a random colour, around the word's
// centre on the overlay image; they stay until the next turn clears the overlay.
void Zap::drawBurst(int k)
{
    effect(QStringLiteral("ricochet.wav"));
    const QRect target = targets_[k]->geometry();
    const QPointF centre(target.left() + target.width() / 2.0, std::nearbyint(target.top() + target.height() / 2.0));
    QPainter painter(&burst_);
    for (int r = 0; r <= 700; ++r) {
        const int red = static_cast<int>(std::nearbyint(Rnd() * 255));
        const int green = static_cast<int>(std::nearbyint(Rnd() * 255));
        const int blue = static_cast<int>(std::nearbyint(Rnd() * 255));
        painter.setPen(QColor(red, green, blue));
        // With 15 twips to a pixel, for example, the outermost ring has a radius of about 46.7
        // pixels.
        const double radius = r / Twips::perPixel();
        painter.drawEllipse(centre, radius, radius);
    }
    field_->update();
}

// The vanish clock stops first so that a later tick cannot score a miss on top of the hit.
// Clearing the miss mark and starting the flash clock makes the message alternate between its two
// colours.
void Zap::scoreHit()
{
    vanishClock_->stop();
    game_->hit();
    scoreLabel_->setText(game_->scoreText());
    result_->setText(WordZapGame::hitText());
    result_->setAccessibleName(result_->text());
    result_->show();
    result_->raise();
    result_->setFocus(Qt::OtherFocusReason);
    missed_ = false;
    flashClock_->start();
}

// Reached from a wrong word, a background click or a lost word. The flash stops, and the miss mark
// makes flashTick leave the message in whatever colour it last had; the message text is built from
// the French word in the app state.
void Zap::scoreMiss()
{
    vanishClock_->stop();
    flashClock_->stop();
    missed_ = true;
    game_->miss();
    scoreLabel_->setText(game_->scoreText());
    result_->setText(WordZapGame::missText(appState().list.CurrentFrench));
    result_->setAccessibleName(result_->text());
    result_->show();
    result_->raise();
    result_->setFocus(Qt::OtherFocusReason);
}

void Zap::vanishTick()
{
    // A hidden index below 0 means no word goes this tick; a lost step counts as a miss.
    const WordZapGame::Vanish step = game_->vanishTick();
    if (step.hidden >= 0) {
        targets_[step.hidden]->hide();
        backdrops_[step.hidden]->hide();
    }
    if (step.lost)
        scoreMiss();
}

void Zap::flashTick()
{
    // A hit message flashes; a miss message keeps the colour it had.
    if (missed_ || !result_->isVisible())
        return;
    // The colour flag is not reset between hits, so a new hit message starts from whichever colour
    // the last one ended on.
    resultCyan_ = !resultCyan_;
    WindowStyle::setBackgroundColour(result_, resultCyan_ ? kCyan : kRose);
}

void Zap::secondTick()
{
    // The time text is updated before the end is handled, so the last second is shown.
    const bool over = game_->secondPassed();
    timerLabel_->setText(game_->timeText());
    if (over)
        timeUp();
}

// The game clock stops first so that no further second reaches the game. The window is then
// disabled so no shot lands after time is up, and the final score goes into the app state before
// the result window opens.
void Zap::timeUp()
{
    gameClock_->stop();
    effect(QStringLiteral("glasbk.wav"));
    Services::prompts().ok(QStringLiteral("Il ne reste plus de temps!"), QStringLiteral("C'est fini!"));
    timerLabel_->hide();
    setEnabled(false);
    appState().scores.FinalScore = game_->score();
    ZapDone::showDone(this);
}

// Paint on the field is handled first, then Return and Space, then the left mouse button. Mouse
// events from other buttons go on unhandled, and other event types go to the base class.
bool Zap::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == field_ && type == QEvent::Paint) {
        paintField();
        return true;
    }
    if (type == QEvent::KeyPress) {
        // Return or Space on the word, the message or "Cliquez ici" that has the keyboard does what a
        // click on it does.
        if (!KeyboardAccess::activates(static_cast<QKeyEvent*>(event)))
            return false;
        for (int k = 0; k < WordZapGame::Targets; ++k) {
            if (watched == targets_[k]) {
                targetPressed(k);
                return true;
            }
        }
        if (watched == ready_) {
            readyClicked();
            return true;
        }
        if (watched == result_) {
            dismissResult();
            return true;
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The second click of a double click belongs to the first: were it a click of its own, a double
    // click on the background would miss and then sweep away the message naming the right word.
    if (type == QEvent::MouseButtonDblClick) {
        doubleClickRelease_ = true;
        return false;
    }
    // std::exchange reads and clears the flag in one step, so only the release that follows the
    // double click is swallowed.
    if (type == QEvent::MouseButtonRelease && std::exchange(doubleClickRelease_, false))
        return true;
    const bool press = type == QEvent::MouseButtonPress;
    for (int k = 0; k < WordZapGame::Targets; ++k) {
        if (watched == targets_[k] || watched == backdrops_[k]) {
            // A shot goes off as the button goes down.
            if (press)
                targetPressed(k);
            // The release on a word or backdrop is swallowed too, so it never reaches the field as
            // a background click.
            return true;
        }
    }
    // The ready label and the message act on the release; both the press and the release are kept
    // from reaching the field.
    if (watched == ready_ || watched == result_) {
        if (!press) {
            if (watched == ready_)
                readyClicked();
            else
                dismissResult();
        }
        return true;
    }
    if (watched == field_ && !press) {
        // A click on the score, the clock, the English word or the pop picture comes up to the field
        // from that label; it is not a shot at the background.
        if (!field_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            backgroundClicked();
        return true;
    }
    return false;
}

// The overlay is drawn over the background at the field's origin, and its transparent pixels let
// the background show through.
void Zap::paintField()
{
    QPainter painter(field_);
    if (background_.isNull())
        painter.fillRect(field_->rect(), WindowStyle::bgr(0x00573D1D));
    else
        painter.drawPixmap(field_->rect(), background_);
    painter.drawImage(0, 0, burst_);
}
