/*
 * The game window. It owns the field, the sound, the stars, three bullet slots and twenty letter
 * labels that ride just above the rocks. A 1 ms timer drives MainTick: one field frame, the letter
 * boxes follow their rocks, then a pending shot is fired and the bullets fly. A bullet that
 * reaches its column's rock, or a click on a letter box, shoots that letter. The rules then judge
 * whether the word can still be read in the letters left: if not, the rocks home in and the ship
 * sprays. If the word can still be read, the rock explodes; if only the word is left, the round is
 * won and scored. The field draws into screen_, whose changed callback collects the dirty region
 * that paintEvent copies to the window.
 */
#include "games/asteroids/asteroids_window.h"

#include "data/app_state.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

using AsteroidRules::RowLength;

// Shared by every RockCrusher and cleared by the options window before it starts a game. While
// true, MainTick does nothing.
bool RockCrusher::HaltLoop = false;

namespace {

constexpr int kActivityIndex = 9;
constexpr double kBoxHeightTwips = 495;
constexpr double kButtonWidthTwips = 1215;
constexpr double kButtonHeightTwips = 495;
constexpr double kDefLeftTwips = 600;
constexpr double kDefHeightTwips = 975;
constexpr double kBulletWidthTwips = 165;
constexpr double kBulletHeightTwips = 135;
// Matches the field's homingFrame, which shows the wreck on frame index 99.
constexpr int kHomingFrames = 100;

// The sixteen colours of the old colour graphics adapter, 0 black to 15 bright white.
constexpr std::array<QRgb, 16> kCgaPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A filled red ellipse over its whole rectangle, one per bullet slot.
class BulletDot final : public QWidget {
public:
    explicit BulletDot(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(rect());
    }
};

// A framed label that serves as a button. Clicks and keys reach Quitter or Encore through the
// window's event filter.
QLabel* makeButtonLabel(QWidget* parent, const QString& name, const QString& caption)
{
    QLabel* label = Controls::label(parent, name, caption, Controls::Look().aligned(Qt::AlignCenter));
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    WindowStyle::setBackgroundColour(label, 0x80FF80);
    WindowStyle::setTextColour(label, 0x0000FF);
    label->setFont(WindowStyle::serif(12));
    label->setCursor(Qt::PointingHandCursor);
    // Tab reaches it and Return or Space acts; a click does not take the keyboard from the ship.
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

} // namespace

RockCrusher::RockCrusher(QWidget* parent) : QWidget(parent), sound_(waveMixer())
{
    setObjectName(QStringLiteral("RockCrusher"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Astéroïdes!"), 0x000000);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent always covers the rectangles it is given, either with the surface or with black,
    // so Qt need not clear them first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < RowLength; ++i) {
        QLabel* box = Controls::label(this, QStringLiteral("LetterBox(%1)").arg(i), QString(),
                                      Controls::Look().aligned(Qt::AlignCenter));
        box->setAccessibleDescription(QStringLiteral("lettre %1").arg(i + 1));
        box->setFont(WindowStyle::serif(20.25));
        WindowStyle::setTextColour(box, 0xC0FFFF);
        // Each letter box is watched so that a click on it shoots that letter.
        box->installEventFilter(this);
        letterBoxes_[i] = box;
    }
    defLabel_ = Controls::label(this, QStringLiteral("DefLabel"), QString(), Controls::Look().aligned(Qt::AlignCenter));
    defLabel_->setFont(WindowStyle::serif(14.25));
    defLabel_->setWordWrap(true);
    WindowStyle::setTextColour(defLabel_, 0xFFFFFF);
    defLabel_->hide();
    quitLabel_ = makeButtonLabel(this, QStringLiteral("Label1"), QStringLiteral("Quitter"));
    encoreLabel_ = makeButtonLabel(this, QStringLiteral("Label2"), QStringLiteral("Encore"));
    quitLabel_->installEventFilter(this);
    encoreLabel_->installEventFilter(this);
    // The ship has the keyboard when the window opens, not "Quitter".
    setFocus(Qt::OtherFocusReason);
    for (int v = 0; v < AsteroidRules::Bullets::Count; ++v) {
        auto* dot = new BulletDot(this);
        dot->setObjectName(QStringLiteral("Bullet(%1)").arg(v));
        dot->setAccessibleName(QStringLiteral("tir"));
        dot->resize(Twips::size(kBulletWidthTwips, kBulletHeightTwips));
        dot->hide();
        bulletDots_[v] = dot;
    }
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->hide();

    // Intervals in milliseconds: the game tick every 1 ms, the stars and the too-long message
    // every 100 ms.
    mainTimer_ = new Timer(this, 1, false);
    starTimer_ = new Timer(this, 100, false);
    timer1_ = new Timer(this, 100, false);
    connect(mainTimer_, &Timer::timeout, this, &RockCrusher::MainTick);
    connect(starTimer_, &Timer::timeout, this, [this] { stars_.tick(screen_.get()); });
    connect(timer1_, &Timer::timeout, this, &RockCrusher::tooLong);
}

RockCrusher::~RockCrusher() = default;

// The window's size in twips, for code that lays out in twips.
double RockCrusher::ScaleWidth() const { return width() * Twips::perPixel(); }
double RockCrusher::ScaleHeight() const { return height() * Twips::perPixel(); }
int RockCrusher::pixelsOf(double twips) const { return Twips::toPixels(twips); }

// Order matters: state is reset, the field is loaded and set up on a new stage, the window surface
// is made, the window is shown, the ship is centred, and only then do the round and the timers
// start.
void RockCrusher::StartAsteroids()
{
    AppState& state = appState();
    state.session.ActivityIndex = kActivityIndex;
    sound_.resetBoomChannel();
    gameWon_ = gameOver_ = false;
    state.scores.Score = 0;
    field_.clearHits();
    bullets_.clear();
    field_.shipHit = false;
    // The mixer opens only with sound on, and Quitter closes it only with sound on.
    if (state.asteroids.GameSoundOn)
        sound_.OpenMixer();
    stars_.SetUpStars();

    field_.playWidth = width();
    field_.playHeight = height();
    field_.load(this);
    field_.placeRocks(state.asteroids.GameSpeed);
    field_.resetStage(field_.playWidth, field_.playHeight);
    makeWindowSurface();

    show();
    activateWindow();
    // Showing the window may change its size, so the field takes the size again before centring
    // the ship.
    field_.playWidth = width();
    field_.playHeight = height();
    field_.centreShip();
    copyStageToWindow();
    // Phase 0 means the rocks first move on the second tick.
    field_.movePhase = 0;
    // Without a playable word, neither timer starts; timer1_ is already running to show the
    // message.
    if (!setUpRound())
        return;
    mainTimer_->start();
    if (state.asteroids.ShowStars)
        starTimer_->start();
}

void RockCrusher::makeWindowSurface()
{
    // The surface matches the current play size. It is made anew on each resize, which drops the
    // old one.
    mGDI::CreateSurface(false, screen_, field_.playWidth, field_.playHeight);
    // Every area the field draws is added to the dirty region and scheduled for painting. The
    // callback belongs to the surface, so it is set again each time a surface is made.
    screen_->changed = [this](const QRect& r) {
        dirty_ += r;
        update(r);
    };
}

bool RockCrusher::setUpRound()
{
    AppState& state = appState();
    layOut();
    for (QLabel* box : letterBoxes_)
        box->show();
    // Before a word is chosen, the boxes are laid out and shown, so they are already in place on
    // the failure path as well.
    if (!AsteroidRules::ChooseAsteroidWord(state.list)) {
        // Nothing to play: the message comes from its own timer, and nothing moves meanwhile.
        HaltLoop = true;
        timer1_->start();
        return false;
    }
    // Twenty characters, the word's own in order with random letters between them. Each box shows
    // one character.
    letterRow_ = AsteroidRules::BuildLetterRow(state.list.CurrentFrench);
    for (int i = 0; i < RowLength; ++i) {
        letterBoxes_[i]->setText(letterRow_.mid(i, 1));
        letterBoxes_[i]->setAccessibleName(letterRow_.mid(i, 1));
    }
    // With English hidden, defLabel_ is not touched here. Encore hides it before calling.
    if (state.asteroids.ShowEnglish) {
        defLabel_->setText(state.list.CurrentEnglish);
        defLabel_->show();
    }
    return true;
}

// Works in twips. With w = 12000, each box is (12000−200)/20 = 590 wide and the row starts at
// 6000−5900 = 100, leaving 100 on each side. The boxes' first top is 30 % of the height, where the
// rocks start.
void RockCrusher::layOut()
{
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height());
    const double quitLeft = w - kButtonWidthTwips;
    // Quitter's top is 990 twips, and Encore sits 1.2 button heights below it, at 1584.
    const double quitTop = 2 * kButtonHeightTwips;
    WindowStyle::setTwipsGeometry(quitLabel_, quitLeft, quitTop, kButtonWidthTwips, kButtonHeightTwips);
    WindowStyle::setTwipsGeometry(encoreLabel_, quitLeft, quitTop + 1.2 * kButtonHeightTwips, kButtonWidthTwips,
                                  kButtonHeightTwips);
    // The line under the buttons keeps clear of them on both sides, so it stays centred and a long
    // message wraps instead of running under "Quitter" and "Encore".
    const double defLeft = std::max(kDefLeftTwips, kButtonWidthTwips + 120);
    WindowStyle::setTwipsGeometry(defLabel_, defLeft, 1.5 * kDefHeightTwips, w - 2 * defLeft, kDefHeightTwips);
    const double boxWidth = (w - 200) / 20;
    const double left0 = w / 2 - 10 * boxWidth;
    for (int i = 0; i < RowLength; ++i)
        WindowStyle::setTwipsGeometry(letterBoxes_[i], left0 + i * boxWidth, 0.3 * h, boxWidth, kBoxHeightTwips);
}

// The whole stage goes onto the surface, wiping whatever was drawn there before.
void RockCrusher::copyStageToWindow()
{
    mGDI::BitBlt(screen_.get(), 0, 0, field_.playWidth, field_.playHeight, field_.stage().hdc(), 0, 0,
                 mGDI::SRCCOPY);
}

void RockCrusher::MainTick()
{
    // Nothing happens while halted or before a surface exists.
    if (HaltLoop || !screen_)
        return;
    // Only the held state counts: the ship moves ShipStep pixels each tick while an arrow is down.
    const bool left = heldKeys_.contains(Qt::Key_Left);
    const bool right = heldKeys_.contains(Qt::Key_Right);
    // True once any rock reaches the ship. The crash sequence then takes over, and the timer is
    // stopped inside it.
    if (field_.frame(screen_.get(), left, right)) {
        ShipCrash();
        return;
    }
    // Each unhit rock's box sits with its bottom on the rock's top. Boxes of hit rocks are hidden
    // and are no longer moved.
    for (int i = 0; i < RowLength; ++i) {
        if (!field_.rockHit[i + 1]) {
            QLabel* box = letterBoxes_[i];
            box->move(box->x(), field_.rock(i + 1).Y() - box->height());
        }
    }
    // After a win, rocks may still tick on while they explode, but no bullet flies and none is
    // fired.
    if (gameWon_) {
        for (int v = 0; v < AsteroidRules::Bullets::Count; ++v)
            hideBullet(v);
        return;
    }
    // At most one shot per tick. A request made while all three slots fly is dropped, not kept.
    if (fireRequest_)
        fire();
    fireRequest_ = false;
    moveBullets();
}

// Fires a bullet from the ship's horizontal centre into the letter column at that x.
void RockCrusher::fire()
{
    cSprite& ship = field_.ship();
    // Ship X 380 and width 41 give 400.5, which rounds to even, 400.
    const int x = AsteroidRules::RoundToEven(ship.X() + ship.Width() / 2.0);
    const int v = bullets_.fire(letterColumn(x), ship.Y());
    // All three slots are flying, so the shot is dropped and nothing is shown or played.
    if (v < 0)
        return;
    bulletDots_[v]->move(x, ship.Y());
    bulletDots_[v]->show();
    if (appState().asteroids.GameSoundOn)
        sound_.playLaser();
}

// Each flying bullet climbs 20 pixels a tick. It hits once its top is above the bottom of its
// column's rock (column + 1, since rocks count from 1). After the first hit it returns, so at most
// one letter is shot per tick.
bool RockCrusher::moveBullets()
{
    for (int v = 0; v < AsteroidRules::Bullets::Count; ++v) {
        if (!bullets_.live[v])
            continue;
        bullets_.y[v] -= 20;
        bulletDots_[v]->move(bulletDots_[v]->x(), bullets_.y[v]);
        const cSprite& rock = field_.rock(bullets_.column[v] + 1);
        if (bullets_.y[v] < rock.Y() + rock.Height()) {
            const int column = bullets_.column[v];
            // The slot is freed before ShootLetter, since the judgement may end the round.
            hideBullet(v);
            ShootLetter(column);
            return true;
        }
    }
    return false;
}

void RockCrusher::hideBullet(int v)
{
    bullets_.live[v] = false;
    bulletDots_[v]->hide();
}

// The box edges are read from the labels where they stand now, in pixels.
int RockCrusher::letterColumn(int x) const
{
    std::array<int, RowLength> left{}, right{};
    for (int i = 0; i < RowLength; ++i) {
        left[i] = letterBoxes_[i]->x();
        right[i] = left[i] + letterBoxes_[i]->width();
    }
    return AsteroidRules::LetterColumn(left, right, x);
}

// The box is hidden first, so the visible captions already lack the shot letter, as JudgeShot
// expects. shotLetter_ tells LetterCleared which rock to explode.
void RockCrusher::ShootLetter(int i)
{
    letterBoxes_[i]->hide();
    shotLetter_ = i;
    QString visible;
    for (QLabel* box : letterBoxes_) {
        if (!box->isHidden())
            visible += box->text();
    }
    const auto judgement = AsteroidRules::JudgeShot(visible, appState().list.CurrentFrench);
    // A wrong letter ends the round. A good one always explodes the rock, and WordCleared follows
    // only when just the word is left.
    if (!judgement.good) {
        WrongLetter();
        return;
    }
    LetterCleared();
    if (judgement.wordCleared)
        WordCleared();
}

void RockCrusher::LetterCleared()
{
    letterBoxes_[shotLetter_]->hide();
    // The rock starts its explosion on the next field frame, and its box stops following it.
    field_.rockHit[shotLetter_ + 1] = true;
    if (appState().asteroids.GameSoundOn)
        sound_.playBoom();
}

// Lays the played word out centred at 30 % of the height, in the first boxes. With a width of
// 12000 twips, boxes 590 wide and a five-letter word, the first box's left is (12000−2950)/2 =
// 4525. Only the first 20 letters are shown.
void RockCrusher::showWord()
{
    const QString word = appState().list.CurrentFrench.toUpper();
    const double boxWidth = Twips::fromPixels(letterBoxes_[0]->width());
    const double left0 = (Twips::fromPixels(width()) - boxWidth * word.length()) / 2;
    const double top = 0.3 * Twips::fromPixels(height());
    for (QLabel* box : letterBoxes_)
        box->hide();
    for (int i = 0; i < word.length() && i < RowLength; ++i) {
        QLabel* box = letterBoxes_[i];
        box->setText(word.mid(i, 1));
        box->setAccessibleName(word.mid(i, 1));
        box->move(Twips::point(left0 + i * boxWidth, top));
        box->show();
    }
}

void RockCrusher::WordCleared()
{
    AppState& state = appState();
    gameWon_ = gameOver_ = true;
    mainTimer_->stop();
    double top = 0;
    // Top is the last visible box's height on screen, which is how far the letters fell. Every
    // rock is then marked hit, so they all explode.
    for (int i = 0; i < RowLength; ++i) {
        if (!letterBoxes_[i]->isHidden())
            top = Twips::fromPixels(letterBoxes_[i]->y());
        letterBoxes_[i]->hide();
        field_.rockHit[i + 1] = true;
    }
    showWord();
    state.scores.Score = AsteroidRules::WordScore(state.list.CurrentFrench.length(), state.asteroids.GameSpeed, state.asteroids.ShowEnglish, top,
                                           Twips::fromPixels(height()));
    defLabel_->setText(QStringLiteral("Fantastique! You have cleared the path to safety! Your score this round is ") +
                       QString::number(state.scores.Score) +
                       QStringLiteral("!  Click the <Encore> button to try another."));
    // When insertHighScore returns false, the main timer runs again so that the explosions play
    // out.
    if (!Services::navigation().insertHighScore(state.scores.Score))
        mainTimer_->start();
}

// Ends a round lost to a wrong letter. The 100 homing frames run one after another inside this
// call, each flushed to the screen at once. Then the explosion and the spray follow. Setting
// shipHit stops the space bar from firing.
void RockCrusher::WrongLetter()
{
    gameOver_ = true;
    mainTimer_->stop();
    starTimer_->stop();
    defLabel_->setText(QStringLiteral("Non! Le mot était:"));
    showWord();
    for (int f = 0; f < kHomingFrames; ++f) {
        field_.homingFrame(screen_.get(), f);
        flush();
    }
    if (appState().asteroids.GameSoundOn)
        sound_.playBoomOn(1);
    spray();
    field_.shipHit = true;
}

// Ends a round lost to a rock reaching the ship. The field's frame has already animated the wreck.
void RockCrusher::ShipCrash()
{
    gameOver_ = true;
    mainTimer_->stop();
    starTimer_->stop();
    defLabel_->setText(QStringLiteral("Zut! Le mot était:"));
    showWord();
    spray();
}

// Makes 100 rings of 20 points, 2000 in all. A point in ring t lies t pixels to the left or right
// and between t and 2t−1 pixels up. For t = 10 that is ±10 across and 10 to 19 up. The points are
// kept, so drawSpray can put them back after a resize.
void RockCrusher::spray()
{
    spray_.clear();
    for (int t = 1; t <= 100; ++t) {
        for (int n = 0; n < 20; ++n) {
            const int side = static_cast<int>(2 * Rnd() + 1);
            const int dx = side == 1 ? -t : t;
            const int e = static_cast<int>(t + t * Rnd());
            // Rounding Rnd()×15 gives 0 to 15, an index into the 16 palette colours. The clamp
            // holds the index to that range.
            const int colour = std::clamp(AsteroidRules::RoundToEven(Rnd() * 15), 0, 15);
            spray_.emplace_back(QPoint(dx, -e), kCgaPalette[colour]);
        }
    }
    drawSpray();
}

void RockCrusher::drawSpray()
{
    const cSprite& ship = field_.ship();
    // The spray rises from the middle of the ship's bottom edge.
    const QPoint foot(ship.X() + ship.Width() / 2, ship.Y() + ship.Height());
    for (const auto& [offset, colour] : spray_)
        mGDI::SetPixel(screen_.get(), foot.x() + offset.x(), foot.y() + offset.y(), colour);
}

void RockCrusher::flush()
{
    // The losing sequence runs its frames back to back, so each one is put on the screen at once.
    if (!dirty_.isEmpty() && isVisible())
        repaint(dirty_);
    dirty_ = QRegion();
}

// Starts a new round in the same window. The ship is forced to its wreck cell and one tick runs,
// then the state is reset, the rocks are placed on a fresh stage, a word is chosen, and the ship
// is centred and can fire again.
void RockCrusher::Encore()
{
    AppState& state = appState();
    spray_.clear();
    field_.shipHit = true;
    field_.ship().setCell(3);
    MainTick();
    mainTimer_->stop();
    sound_.resetBoomChannel();
    gameWon_ = gameOver_ = false;
    state.scores.Score = 0;
    field_.clearHits();
    for (int v = 0; v < AsteroidRules::Bullets::Count; ++v)
        hideBullet(v);
    fireRequest_ = false;
    field_.playWidth = width();
    field_.playHeight = height();
    // placeRocks puts every rock back at its start and cell 1. The new stage drops every drawing
    // of the last round.
    field_.placeRocks(state.asteroids.GameSpeed);
    field_.resetStage(field_.playWidth, field_.playHeight);
    show();
    copyStageToWindow();
    field_.movePhase = 0;
    defLabel_->hide();
    // With no playable word, timer1_ shows the message and the timers stay stopped.
    if (!setUpRound())
        return;
    field_.centreShip();
    // Cleared only now, so the space bar fires again only once the round is ready.
    field_.shipHit = false;
    if (state.asteroids.ShowStars)
        starTimer_->start();
    mainTimer_->start();
}

void RockCrusher::Quitter()
{
    // close() below leads to closeEvent, and the flag keeps that from running Quitter a second
    // time.
    if (quitting_)
        return;
    quitting_ = true;
    // Set before anything else, so no tick runs while the menu opens and the window closes.
    HaltLoop = true;
    mainTimer_->stop();
    starTimer_->stop();
    timer1_->stop();
    Services::navigation().showMainMenu();
    if (appState().asteroids.GameSoundOn)
        sound_.CloseMixer();
    close();
}

// Shows the too-long message once, then leaves the game for the main menu.
void RockCrusher::tooLong()
{
    timer1_->stop();
    Services::prompts().ok(QStringLiteral("Oops!"),
                           QStringLiteral("The words on this list are too long to play this game! Choose another "
                                          "list or another game."));
    // Set before close(), so closeEvent does not run a tick or Quitter.
    quitting_ = true;
    Services::navigation().showMainMenu();
    // Called whether or not sound is on; it does nothing when the mixer was never opened.
    sound_.CloseMixer();
    close();
}

void RockCrusher::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (screen_) {
        // Each changed part on its own: the rocks and the ship are small, but the box around all of
        // them is most of the window, and copying that every frame costs far more (Qt splits a copy
        // that big across its worker threads, which wakes each of them every frame).
        for (const QRect& r : event->region())
            p.drawImage(r, screen_->image, r);
    } else
        p.fillRect(event->rect(), Qt::black);
    // Everything asked for has been painted, so the region starts empty again.
    dirty_ = QRegion();
}

void RockCrusher::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window manager maximises the window only after it is shown, inside its frame and beside the
    // panels, and may resize it again later: the game plays in the area the player really sees.
    if (!screen_ || size() == QSize(field_.playWidth, field_.playHeight))
        return;
    // The field rescales to the new size, then the surface is made anew and the stage copied over
    // it before the labels are laid out again.
    field_.fitTo(width(), height());
    makeWindowSurface();
    copyStageToWindow();
    layOut();
    if (gameOver_) {
        // Nothing moves after a lost round, so no frame would put the rocks, the wreck and its spray
        // back on the new surface.
        field_.redraw(screen_.get());
        drawSpray();
        showWord();
    } else {
        // While the game runs, the boxes move to sit on their rescaled rocks at once, not on the
        // next tick.
        for (int i = 0; i < RowLength; ++i)
            letterBoxes_[i]->move(letterBoxes_[i]->x(), field_.rock(i + 1).Y() - letterBoxes_[i]->height());
    }
    update();
}

// A key let go while another window had the keyboard never reaches this one: forget what was held,
// or the ship would go on drifting by itself.
void RockCrusher::focusOutEvent(QFocusEvent* event)
{
    heldKeys_.clear();
    QWidget::focusOutEvent(event);
}

void RockCrusher::changeEvent(QEvent* event)
{
    // Losing activation also clears the held keys, which covers a switch of windows that brings no
    // focus-out.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        heldKeys_.clear();
    QWidget::changeEvent(event);
}

void RockCrusher::keyPressEvent(QKeyEvent* event)
{
    // Space only asks for a shot; MainTick fires it on its next tick, and not once the ship has
    // been hit. Auto-repeat keeps asking while space is held.
    if (event->key() == Qt::Key_Space && !field_.shipHit)
        fireRequest_ = true;
    // Only real presses count. The set holds each arrow once, so auto-repeats change nothing.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && !event->isAutoRepeat())
        heldKeys_.insert(event->key());
}

void RockCrusher::keyReleaseEvent(QKeyEvent* event)
{
    // Letting go of the up arrow cancels a shot not yet fired.
    if (event->key() == Qt::Key_Up)
        fireRequest_ = false;
    if (!event->isAutoRepeat())
        heldKeys_.remove(event->key());
}

void RockCrusher::closeEvent(QCloseEvent* event)
{
    // Closing from the window frame runs one last tick and then Quitter, so the timers stop and
    // the menu appears as with "Quitter".
    if (!quitting_) {
        MainTick();
        Quitter();
    }
    event->accept();
}

bool RockCrusher::eventFilter(QObject* watched, QEvent* event)
{
    // KeyboardAccess decides which keys activate a button label. Those keys run Quitter or Encore,
    // as a click does.
    if (event->type() == QEvent::KeyPress && (watched == quitLabel_ || watched == encoreLabel_) &&
        KeyboardAccess::activates(static_cast<QKeyEvent*>(event))) {
        if (watched == quitLabel_)
            Quitter();
        else
            Encore();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == quitLabel_) {
            Quitter();
            return true;
        }
        if (watched == encoreLabel_) {
            Encore();
            return true;
        }
        for (int i = 0; i < RowLength; ++i) {
            // Once the game has ended the boxes only show the word.
            if (watched == letterBoxes_[i] && !gameOver_) {
                ShootLetter(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
