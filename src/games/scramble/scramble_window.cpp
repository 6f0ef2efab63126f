/*
 * Runs one Scramble turn in its own main window. startTurn resets the score, draws a word of at
 * most MaxLength from the loaded list into the shared state and opens a window on it. The
 * constructor builds the controls, zeroes the shared seconds counter, starts a one-second clock
 * and shows the shuffled word. A guess by Enter or by the Entrez button stops the clock and opens
 * the win or lose window, whose answers later call playAgain or backToMainMenu. The hint button
 * and the clock write to the shared score and seconds.
 */
#include "games/scramble/scramble_window.h"

#include "data/app_state.h"
#include "data/word_draw.h"
#include "dialogs/accent_strip.h"
#include "dialogs/error_notice.h"
#include "dialogs/give_hint.h"
#include "games/scramble/scramble_lose.h"
#include "games/scramble/scramble_win.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr quint32 kTextColour = 0x0057351D;  // navy on the light background

// Layout is worked in twips and only turned into pixels at the widget, through these helpers.
void placeTwips(QWidget* w, double left, double top) { w->move(Twips::point(left, top)); }
double widthTwips(const QWidget* w) { return Twips::fromPixels(w->width()); }
double heightTwips(const QWidget* w) { return Twips::fromPixels(w->height()); }

} // namespace

Scramble::Scramble(const QString& word, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Scramble"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Embrouillement!"), 0x00EEFAF1);
    buildControls();
    layoutControls();

    // Reset before the clock starts so that tick counts from zero. The win window later reads this
    // counter for its time line and its points.
    appState().scramble.ScrambleSeconds = 0;
    clock_->start();

    // The label is shuffled from the word passed in, while a guess is checked against
    // CurrentFrench. startTurn passes CurrentFrench, so the two match.
    label1_->setText(ScrambleTurn::scramble(word));
    label1_->setAccessibleName(label1_->text());
}

Scramble* Scramble::startTurn()
{
    AppState& state = appState();
    // Every turn, including one started by playAgain, begins with the score at zero.
    state.scores.Score = 0;
    Randomize();
    // The index and the found flag are used separately. A positive index updates the current pair,
    // and found alone decides whether a window opens.
    const WordDraw draw = DrawShortWord(state.list, ScrambleTurn::MaxLength, false);
    if (draw.index > 0) {
        state.list.CurrentFrench = state.list.FrenchWords[draw.index];
        state.list.CurrentEnglish = state.list.EnglishWords[draw.index];
    }
    // When no word fits, no window is created. Neither playAgain nor openScramble looks at the
    // nullptr that is returned.
    if (!draw.found) {
        Error::showNotice();
        return nullptr;
    }
    auto* window = new Scramble(state.list.CurrentFrench);
    window->show();
    window->activateWindow();
    window->guess_->setFocus();
    return window;
}

void openScramble(QWidget*) { Scramble::startTurn(); }

void Scramble::playAgain(Scramble* game)
{
    // The old game window is closed before startTurn opens a fresh one.
    if (game)
        game->close();
    startTurn();
}

void Scramble::backToMainMenu(Scramble* game)
{
    Services::navigation().showMainMenu();
    if (game)
        game->close();
}

QString Scramble::scrambled() const { return label1_->text(); }

void Scramble::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    addChoixMenu(menuBar(), this);

    background_ = WindowStyle::addBackgroundPicture(client, QStringLiteral("et1.jpg"));
    background_->setAccessibleName(QStringLiteral("lettres m\u00E9lang\u00E9es"));

    label2_ = Controls::label(client, QStringLiteral("Label2"), QStringLiteral("Unscramble this word:"),
                              Controls::Look().withFont(WindowStyle::serif(18, true)).withColour(kTextColour));

    // Label1 holds the shuffled word. Its text is also what scrambled() returns.
    label1_ = new QLabel(client);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(WindowStyle::serif(36, true));
    label1_->setStyleSheet(QStringLiteral("QLabel { background: #C0FFC0; color: #800000; border: 3px solid #2B2D42; }"));

    label3_ = Controls::label(client, QStringLiteral("Label3"), QStringLiteral("Your Guess:"),
                              Controls::Look().withFont(WindowStyle::serif(18, true)).withColour(kTextColour));

    guess_ = new QLineEdit(client);
    guess_->setObjectName(QStringLiteral("Guess"));
    guess_->setAccessibleName(QStringLiteral("Your Guess:"));
    guess_->setAlignment(Qt::AlignCenter);
    guess_->setFont(WindowStyle::serif(27.75, true));
    // Return in the box judges without regard to case, unlike the Entrez button.
    connect(guess_, &QLineEdit::returnPressed, this, [this] { guess(ScrambleTurn::Way::EnterKey); });

    // The three buttons share one size; the layout places them.
    const Controls::Look buttonLook = Controls::Look().withFont(WindowStyle::serif(14.25, true));
    enter_ = Controls::button(client, QStringLiteral("Entrez"), QStringLiteral("Entrez"), buttonLook);
    connect(enter_, &QPushButton::clicked, this, [this] { guess(ScrambleTurn::Way::EntrezButton); });

    hint_ = Controls::button(client, QStringLiteral("Aide"), QStringLiteral("Aide"), buttonLook);
    // The hint cost comes off the shared score straight away, and nothing stops it going below
    // zero. Two hints and then a five-letter win in 12 seconds leave −2000 + 4000 = 2000.
    connect(hint_, &QPushButton::clicked, this, [] {
        GiveHint::showHint();
        appState().scores.Score -= ScrambleTurn::HintCost;
    });

    giveUp_ = Controls::button(client, QStringLiteral("JeRenonce"), QStringLiteral("Je Renonce"), buttonLook);
    // The three buttons are sized here, because layoutControls uses their widths to centre Entrez
    // and to right-align Je Renonce.
    for (QPushButton* button : {enter_, hint_, giveUp_})
        button->resize(Twips::size(1800, 540));
    connect(giveUp_, &QPushButton::clicked, this, &Scramble::giveUp);

    label5_ = Controls::label(client, QStringLiteral("Label5"), QStringLiteral("Temps:"),
                              Controls::Look().withFont(WindowStyle::serif(18, true)).withColour(kTextColour));
    // Label5 is sized to its text first, because label4_ takes its height and the layout uses both
    // widths to centre the pair.
    label5_->adjustSize();
    label4_ = Controls::label(client, QStringLiteral("Label4"), QStringLiteral("0"),
                              Controls::Look().withFont(WindowStyle::serif(18, true)).withColour(kTextColour));
    label4_->setAccessibleName(QStringLiteral("secondes"));
    label4_->resize(Twips::size(1000, heightTwips(label5_)));

    strip_ = new AccentStrip(AccentStrip::Layout::Row, client);
    WindowStyle::setTextColour(strip_, kTextColour);
    // An accent letter is always appended at the end of the guess, wherever the text cursor is.
    connect(strip_, &AccentStrip::letterClicked, this, [this](QChar letter) { guess_->setText(guess_->text() + letter); });

    // Each timeout of this one-second clock calls tick, which adds one to the shared seconds.
    clock_ = new Timer(this, 1000, false);
    clock_->setObjectName(QStringLiteral("Clock"));
    connect(clock_, &Timer::timeout, this, &Scramble::tick);
}

void Scramble::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The window manager gives the window its real size only after it shows: lay out in that.
    layoutControls();
}

void Scramble::layoutControls()
{
    // The height is that of the client area: the menu bar's height is taken off first, so the
    // background and the centred controls don't run under it.
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height() - menuBar()->sizeHint().height());
    background_->setGeometry(QRect(QPoint(0, 0), Twips::size(w, h)));

    // The controls form a central column with a fifth of the width as margin on each side. For
    // example, w = 9000 gives left = 1800 and width = 5400.
    const double left = w / 5;
    const double width = w - 2 * (w / 5);
    const double guessHeight = 750;
    // The controls stack upward from the middle. The guess box sits at h/2, its caption 450 above
    // it, the word 2300 above and the instruction 2750 above. Entrez sits two guess heights below
    // the middle.
    WindowStyle::setTwipsGeometry(guess_, left, h / 2, width, guessHeight);
    WindowStyle::setTwipsGeometry(label3_, left, h / 2 - 450, width, 450);
    WindowStyle::setTwipsGeometry(label1_, left, h / 2 - 2300, width, 1100);
    WindowStyle::setTwipsGeometry(label2_, left, h / 2 - 2750, width, 450);
    placeTwips(enter_, w / 2 - widthTwips(enter_) / 2, h / 2 + 2 * guessHeight);

    const double stripHeight = Twips::fromPixels(strip_->height());
    // The strip's top is 2.1 strip heights above the bottom, which leaves about 1.1 strip heights
    // of space under it.
    const double stripTop = h - 2.1 * stripHeight;
    placeTwips(strip_, (w - Twips::fromPixels(strip_->width())) / 2, stripTop);

    // The clock row sits a fifth of the height from the bottom, but never on the strip.
    const double clockTop = std::min(h - h / 5, stripTop - heightTwips(label5_) - 150);
    const double pairWidth = widthTwips(label5_) + widthTwips(label4_);
    placeTwips(label5_, w / 2 - pairWidth / 2, clockTop);
    placeTwips(label4_, w / 2 - pairWidth / 2 + widthTwips(label5_) + 60, clockTop);

    // Aide and Je Renonce are centred vertically on the seconds label's row, at the left and right
    // edges of the column.
    const double buttonTop = clockTop + heightTwips(label4_) / 2 - heightTwips(hint_) / 2;
    placeTwips(hint_, left, buttonTop);
    placeTwips(giveUp_, w - left - widthTwips(giveUp_), buttonTop);
}

void Scramble::guess(ScrambleTurn::Way way)
{
    const QString text = guess_->text();
    // An empty guess only beeps: the clock keeps running and no result window opens. Focus is put
    // back only after a button press, since Enter already comes from the box.
    if (text.isEmpty()) {
        Services::prompts().beep();
        if (way == ScrambleTurn::Way::EntrezButton)
            guess_->setFocus();
        return;
    }
    // The clock stops before any result window opens, so the seconds that the win window reads are
    // final.
    clock_->stop();
    if (ScrambleTurn::isRight(text, appState().list.CurrentFrench, way))
        (new ScrambleWin(this))->show();
    else
        (new ScrambleLose(this))->show();
}

// Giving up needs no guess and opens the same lose window as a wrong answer.
void Scramble::giveUp() { (new ScrambleLose(this))->show(); }

void Scramble::tick()
{
    AppState& state = appState();
    // The seconds live in the shared state, where the win window reads them for its time line and
    // its points.
    ++state.scramble.ScrambleSeconds;
    label4_->setText(QString::number(state.scramble.ScrambleSeconds));
}

bool Scramble::event(QEvent* event)
{
    // Each activation, such as a return from a result window or from the hint, puts focus back in
    // the guess box. The null check covers activation before the box exists.
    if (event->type() == QEvent::WindowActivate && guess_)
        guess_->setFocus();
    return QMainWindow::event(event);
}
