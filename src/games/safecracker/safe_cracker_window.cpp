/*
 * Builds the "Voleur!" window: a row of letter labels with a push-button dial on the right edge of
 * each, a definition box, a seconds clock and two safe pictures, all placed in twips from the
 * window's current size. openGame creates a window and calls load, which picks a playable word
 * from the shared list, scrambles it into row_ and starts the clock; a failed load shows a notice
 * and closes the window instead. Each dial click animates two neighbouring labels trading letters
 * and swaps the same characters in row_; once row_ spells the current French word, crack stops the
 * clock and scores the round. Encore closes the window and leaves a hidden ResetForm to open the
 * next one.
 */
#include "games/safecracker/safe_cracker_window.h"

#include "data/app_state.h"
#include "dialogs/error_notice.h"
#include "dialogs/high_score_form.h"
#include "games/safecracker/safe_cracker_rules.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "sound/sound_system.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString ActivityName = QStringLiteral("Safe Cracker");

constexpr double LetterHeight = 660;
constexpr double DialWidth = 420 - 100;
constexpr double DialHeight = 375 - 100;
constexpr double MessageWidth = 9000;
constexpr double MessageHeight = 750;
constexpr double ScoreLabelWidth = 900;
constexpr double ClockHeight = 375;
constexpr double ButtonWidth = 1500;
constexpr double ButtonHeight = 495;
constexpr double SafeWidth = 3315;
constexpr double SafeHeight = 2910;

// Boxes are outlined while the word is scrambled; crack switches every box to the borderless
// highlighted style, and nothing sets it back because each new round is a new window.
const QString PlayingLetterStyle =
    QStringLiteral("QLabel { background: transparent; color: #000000; border: 1px solid #000000; }");
const QString CrackedLetterStyle = QStringLiteral("QLabel { background: #FFFFC0; color: #000000; border: none; }");

// Keeps the accessible name equal to the caption, so a screen reader reads the letter a box shows
// after each swap; dialClicked moves captions through text().
void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

void openSafeCracker(QWidget*) { SafeCracker::openGame(); }

SafeCracker* SafeCracker::openGame()
{
    auto* window = new SafeCracker;
    if (!window->load()) {
        // chooseWord gives 0 both for lists of long words and for lists of too-short ones, so the
        // notice is chosen here: a list of only one-character words gets NoPlayableWordText, while
        // an empty list passes allTooLong (its loop never runs) and gets Text.
        Error::showNotice({}, SafeCrackerRules::allTooLong(appState().list) ? Error::Text : Error::NoPlayableWordText);
        window->close();
        return nullptr;
    }
    window->show();
    window->activateWindow();
    return window;
}

SafeCracker::SafeCracker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SafeCracker"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Voleur!"), 0x00FF8080);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    directions_ =
        Controls::label(this, QStringLiteral("Label2"),
                        QStringLiteral("Directions: Click the dials between the letters to spin them until the word is "
                                       "unscrambled and matches the definition below. Your score will be based on the "
                                       "size of the word, the number of clicks you used, and the time it took you to "
                                       "crack the code."),
                        Controls::Look().withFont(WindowStyle::serif(12)));
    directions_->setWordWrap(true);
    directions_->setAlignment(Qt::AlignCenter);
    directions_->setStyleSheet(QStringLiteral("QLabel { background: #F1FAEE; color: #1D3557; border: 1px solid #000000; padding: 3px; }"));

    message_ = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Word Definition"),
                               Controls::Look().withFont(WindowStyle::serif(12)));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setStyleSheet(QStringLiteral("QLabel { background: #FFFF00; color: #000000; border: 1px solid #000000; }"));

    scoreLabel_ = Controls::label(this, QStringLiteral("ScoreLabel"), QStringLiteral("Temps:"),
                                  Controls::Look().withFont(WindowStyle::serif(12)));
    secondsLabel_ = Controls::label(this, QStringLiteral("Label3"), QStringLiteral("0"),
                                    Controls::Look().withFont(WindowStyle::serif(12)));
    for (QLabel* label : {scoreLabel_, secondsLabel_})
        label->setStyleSheet(QStringLiteral("QLabel { color: #1D3557; }"));

    const QPixmap safe1(Folders::imagePath(QStringLiteral("safe1.gif")));
    const QPixmap safe2(Folders::imagePath(QStringLiteral("safe2.gif")));
    // Index 0 holds safe1 and index 1 safe2; layoutControls sets them side by side, the second 1.5
    // safe widths to the right of the first.
    for (int i = 0; i < 2; ++i) {
        auto* safe = new QLabel(this);
        safe->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        safe->setAccessibleName(i == 0 ? QStringLiteral("coffre-fort ferm\u00E9") : QStringLiteral("coffre-fort ouvert"));
        safe->setScaledContents(true);
        safe->setPixmap(i == 0 ? safe1 : safe2);
        safes_[i] = safe;
    }

    // All LetterCount boxes are made up front and hidden; layoutRow shows only as many as the word
    // has characters.
    for (int k = 0; k < LetterCount; ++k) {
        auto* letter = new QLabel(this);
        letter->setObjectName(QStringLiteral("Letter(%1)").arg(k));
        letter->setAccessibleDescription(QStringLiteral("lettre %1").arg(k + 1));
        letter->setAlignment(Qt::AlignCenter);
        letter->setFont(WindowStyle::serif(26.25));
        letter->setStyleSheet(PlayingLetterStyle);
        letter->hide();
        letters_[k] = letter;
    }
    const QPixmap dial(Folders::imagePath(QStringLiteral("dial.gif")));
    // One dial more than boxes: dial k sits on the right edge of box k, placeRow shows only those
    // between two letters, and layoutRow hides the extra last one.
    for (int k = 0; k <= LetterCount; ++k) {
        auto* d = new QPushButton(this);
        d->setObjectName(QStringLiteral("DialPic(%1)").arg(k));
        d->setAccessibleName(QStringLiteral("cadran %1").arg(k + 1));
        // The dials are one stop of Tab: the arrows walk them and Return or Space turns one.
        KeyboardAccess::joinGroup(d, "dials");
        d->setCursor(Qt::PointingHandCursor);
        d->setFlat(true);
        d->setIcon(QIcon(dial));
        d->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        d->hide();
        // k is captured by value, so each button reports its own index to dialClicked.
        connect(d, &QPushButton::clicked, this, [this, k] { dialClicked(k); });
        dials_[k] = d;
    }

    encore_ = new QPushButton(QStringLiteral("Encore"), this);
    encore_->setObjectName(QStringLiteral("Command2"));
    quit_ = new QPushButton(QStringLiteral("Quitter"), this);
    quit_->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* button : {encore_, quit_})
        button->setFont(WindowStyle::serif(12));
    connect(encore_, &QPushButton::clicked, this, &SafeCracker::encore);
    connect(quit_, &QPushButton::clicked, this, [this] {
        Services::navigation().showMainMenu();
        close();
    });

    // The clock counts one second per tick; load starts it and crack stops it.
    clock_ = new Timer(this, 1000, false);
    connect(clock_, &Timer::timeout, this, &SafeCracker::tick);
}

bool SafeCracker::load()
{
    AppState& state = appState();
    seconds_ = 0;
    clicks_ = 0;
    // Controls are placed before the word is chosen because placeRow keeps each dial's top and
    // size from layoutControls and only moves it sideways.
    layoutControls();

    // Words that do not fit the row are passed over; a list without a word of 2 to 20 characters
    // cannot be played.
    const int index = SafeCrackerRules::chooseWord(state.list);
    if (index == 0)
        return false;
    state.list.CurrentFrench = state.list.FrenchWords[index];
    state.list.CurrentEnglish = state.list.EnglishWords[index];
    // scrambledWord_ keeps the starting order for the captions; row_ is the copy that each swap
    // changes and that is compared with the word.
    scrambledWord_ = SafeCrackerRules::scramble(state.list.CurrentFrench);
    row_ = scrambledWord_;
    layoutRow();
    clock_->start();
    return true;
}

void SafeCracker::layoutControls()
{
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height());
    const double letterTop = 0.3 * h;

    const double messageLeft = (w - MessageWidth) / 2;
    // The definition box starts two letter heights below the row's top, leaving one letter height
    // of space under the boxes.
    const double messageTop = letterTop + 2 * LetterHeight;
    WindowStyle::setTwipsGeometry(message_, messageLeft, messageTop, MessageWidth, MessageHeight);
    WindowStyle::setTwipsGeometry(directions_, (w - 10500) / 2, 300, 10500, 1300);

    // The clock sits to the left of the message box; the buttons mirror it on the right.
    const double clockTop = 0.8 * h;
    const double clockLeft = messageLeft - ScoreLabelWidth;
    WindowStyle::setTwipsGeometry(scoreLabel_, clockLeft, clockTop, ScoreLabelWidth, ClockHeight);
    WindowStyle::setTwipsGeometry(secondsLabel_, clockLeft + ScoreLabelWidth, clockTop, 1200, ClockHeight);

    // Mirrors the clock: the buttons' right edge is as far from the window's right side as the
    // clock's left edge is from its left side; with w = 12000, messageLeft is 1500, clockLeft 600,
    // buttonLeft 9900 and the right edge 11400.
    const double buttonLeft = w - clockLeft - ButtonWidth;
    WindowStyle::setTwipsGeometry(quit_, buttonLeft, clockTop + ScoreLabelWidth / 2 - ButtonHeight, ButtonWidth, ButtonHeight);
    WindowStyle::setTwipsGeometry(encore_, buttonLeft, clockTop + ScoreLabelWidth / 2 - 2 * ButtonHeight - 100, ButtonWidth,
                                  ButtonHeight);

    const double safeTop = messageTop + 1.05 * MessageHeight;
    // Two safes plus half a safe's gap make 2.5 widths, centred across the window.
    const double safeLeft = (w - 2.5 * SafeWidth) / 2;
    WindowStyle::setTwipsGeometry(safes_[0], safeLeft, safeTop, SafeWidth, SafeHeight);
    WindowStyle::setTwipsGeometry(safes_[1], safeLeft + 1.5 * SafeWidth, safeTop, SafeWidth, SafeHeight);

    for (int k = 0; k <= LetterCount; ++k) {
        // Left 0 is a placeholder: placeRow moves each dial onto its box edge; the icon follows
        // the button's size.
        WindowStyle::setTwipsGeometry(dials_[k], 0, letterTop + LetterHeight / 2 - DialHeight / 2, DialWidth, DialHeight);
        dials_[k]->setIconSize(dials_[k]->size());
    }
    // These were created before the safe pictures, which would otherwise cover them.
    for (QWidget* front : std::initializer_list<QWidget*>{scoreLabel_, secondsLabel_, encore_, quit_})
        front->raise();
}

void SafeCracker::layoutRow()
{
    for (int k = 0; k < scrambledWord_.size(); ++k) {
        setText(letters_[k], QString(scrambledWord_[k]));
        letters_[k]->show();
    }
    placeRow();
    dials_[LetterCount]->hide();
    setText(message_, QStringLiteral("Definition:  ") + appState().list.CurrentEnglish);
}

void SafeCracker::placeRow()
{
    const double w = Twips::fromPixels(width());
    const double letterTop = 0.3 * Twips::fromPixels(height());
    const auto length = static_cast<int>(scrambledWord_.size());
    for (int k = 0; k < length; ++k) {
        // The row is centred and each box starts 600 twips after the last: five letters in a
        // 12000-wide window start at 4500, 5100, 5700 and so on; boxes after the first are 615
        // wide, overlapping their left neighbour by 15.
        const double left = k * SafeCrackerRules::BoxWidth + (w / 2 - length * SafeCrackerRules::BoxWidth / 2);
        const double boxWidth = k == 0 ? SafeCrackerRules::BoxWidth : SafeCrackerRules::FullWidth;
        WindowStyle::setTwipsGeometry(letters_[k], left, letterTop, boxWidth, LetterHeight);
        const QRect dial = dials_[k]->geometry();
        // Centres the dial on the box's right edge, over the shared edge with the next box; for
        // the first box above, 4500 + 600 - 160 = 4940.
        dials_[k]->move(Twips::toPixels(left + boxWidth - DialWidth / 2), dial.top());
        // A five-letter word shows dials 0 to 3; after a crack none return, even on resize.
        dials_[k]->setVisible(k < length - 1 && !cracked_);
        // Raised above the boxes, which overlap their neighbours and would hide the dial.
        dials_[k]->raise();
    }
}

void SafeCracker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every control is placed from the window's size: a window manager that maximises the window
    // after it shows, or a player who makes it smaller, gets a layout that fits.
    layoutControls();
    placeRow();
}

void SafeCracker::tick()
{
    ++seconds_;
    setText(secondsLabel_, QString::number(seconds_));
}

void SafeCracker::dialClicked(int k)
{
    // Ignores dials past the word's last gap and any click after the word is found.
    if (k < 0 || k + 1 >= row_.size() || cracked_)
        return;
    ++clicks_;

    // The two boxes shrink towards their shared edge, trade letters, and grow back.
    QLabel* first = letters_[k];
    QLabel* second = letters_[k + 1];
    const double top = Twips::fromPixels(first->y());
    const double height = Twips::fromPixels(first->height());
    const double secondLeft = Twips::fromPixels(second->x());
    bool exchanged = false;
    // Box k's left moves right and its width falls, then it grows back from the neighbour's edge:
    // left 4500 and neighbour 5100 give (4501, 614), (4701, 414), (4901, 214), (5101, 14), then
    // (5099, 1), (4899, 201), (4699, 401), (4499, 601).
    for (const auto& frame : SafeCrackerRules::swapFrames(Twips::fromPixels(first->x()), secondLeft)) {
        // Captions trade once, on the first frame of the growing half, when both boxes are at
        // their narrowest.
        if (frame.swapped && !exchanged) {
            const QString caption = first->text();
            setText(first, second->text());
            setText(second, caption);
            exchanged = true;
        }
        WindowStyle::setTwipsGeometry(first, frame.leftOfFirst, top, frame.width, height);
        WindowStyle::setTwipsGeometry(second, secondLeft, top, frame.width, height);
        // The loop never returns to the event loop, so each frame is painted at once; without
        // repaint only the last frame would be seen.
        first->repaint();
        second->repaint();
    }
    std::swap(row_[k], row_[k + 1]);

    if (row_ == appState().list.CurrentFrench)
        crack();
}

void SafeCracker::crack()
{
    // cracked_ blocks later dial clicks and keeps placeRow from showing the dials again.
    cracked_ = true;
    clock_->stop();
    for (int k = 0; k < LetterCount; ++k) {
        dials_[k]->hide();
        letters_[k]->setStyleSheet(CrackedLetterStyle);
    }
    AppState& state = appState();
    // Five letters, 4 clicks and 12 seconds score 15000 - 2000 - 6000 = 7000; slow rounds go below
    // zero, as with 10 clicks and 30 seconds giving -5000.
    state.scores.Score = SafeCrackerRules::score(static_cast<int>(row_.size()), clicks_, seconds_);
    setText(message_, SafeCrackerRules::crackedMessage(seconds_, clicks_, state.scores.Score));
    if (state.session.SoundOn == 1)
        SpeakFrench(state.list.CurrentFrench);  // the word the student has just put together
    Services::navigation().insertHighScore(state.scores.Score);
}

void SafeCracker::encore()
{
    // The window closes before the next one opens; it must not end the program on its way out.
    setAttribute(Qt::WA_QuitOnClose, false);
    close();
    // The form has no parent, so it outlives this window and frees itself on close.
    new ResetForm;
}

ResetForm::ResetForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResetForm"));
    // It deletes itself once it has done its one job, and being never shown it must not count as a
    // window whose closing ends the program.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    timer_ = new Timer(this, 100, true);
    connect(timer_, &Timer::timeout, this, [this] {
        // Stopped first so the next game opens only once.
        timer_->stop();
        // A new game opens only while the session still names this activity; otherwise the form
        // just closes.
        if (appState().session.ActivityName == ActivityName)
            SafeCracker::openGame();
        close();
    });
}
