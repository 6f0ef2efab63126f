/*
 * Runs one Guillotine game in a window built around a HangmanGame. buildControls makes every
 * widget once, layoutControls places the controls from the window size and stores that size in
 * twips, and layoutBoard places the boxes and the figure from the stored size and the word's
 * length. A guess from the entry box or the accent strip goes through go to HangmanGame::enter,
 * and then the board, the tried letters, the guillotine pieces and the figure are updated. The
 * tenth miss leads to lose, which reveals the word and starts the falling-head timer, while a win
 * opens the youwin window. The static playAgain and backToMainMenu close the window, then start a
 * new game or go back to the main menu.
 */
#include "games/hangman/hangman_window.h"

#include "data/app_state.h"
#include "data/word_draw.h"
#include "dialogs/accent_strip.h"
#include "dialogs/error_notice.h"
#include "dialogs/give_hint.h"
#include "games/hangman/hangman_lose.h"
#include "games/hangman/hangman_win.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/controls.h"
#include "ui/window_style.h"
#include "sound/sound_switch.h"
#include "sound/sound_system.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr quint32 kWindowColour = 0x0057351D;  // navy under the picture
constexpr quint32 kLabelColour = 0x00EEFAF1;   // cream
constexpr quint32 kBoxColour = 0x00FFC0C0;
constexpr quint32 kRevealColour = 0x0080FFFF;  // light yellow
// Sizes in twips: one letter box, the ground strip, and the Frenchman figure with its left edge.
constexpr double kBoxWidth = 615;
constexpr double kBoxHeight = 660;
constexpr double kStripHeight = 450;
constexpr double kFigureWidth = 1700;
constexpr double kFigureHeight = 3345;
constexpr double kFigureLeft = 885;

// One guillotine picture with its object name, file, accessible description and twips geometry.
struct Piece {
    const char* name;
    const char* image;
    const char* description;
    double left, top, width, height;
};

// The guillotine, in the order wrong guesses build it.
constexpr Piece kPieces[] = {
    {"Head", "guillotine-base.png", "plateforme de la guillotine", 5040, 4140, 3570, 405},
    {"Body", "guillotine-stand.png", "socle de la guillotine", 5520, 3480, 2580, 720},
    {"Arm1", "guillotine-lunette.png", "lunette de la guillotine", 5520, 2880, 2580, 720},
    {"Arm2", "guillotine-post.png", "montant gauche de la guillotine", 5040, 300, 270, 3900},
    {"Hand1", "guillotine-post.png", "montant droit de la guillotine", 8340, 300, 270, 3840},
    {"Hand2", "guillotine-beam.png", "traverse de la guillotine", 5040, 0, 3525, 360},
    {"Leg1", "guillotine-rope.png", "corde de la guillotine", 6690, 0, 195, 825},
    {"Leg2", "guillotine-blade.png", "couperet de la guillotine", 5700, 720, 2190, 900},
    {"Foot1", "guillotine-basket.png", "panier de la guillotine", 6090, 3780, 1380, 795},
};

// The falling head, lower and lower on the left.
constexpr double kHeadPlaces[3][2] = {{1050, 1440}, {630, 2640}, {660, 3960}};

// The figure's four pictures; showFigure keeps exactly one visible.
const char* const kFigureDescriptions[4] = {
    "le Fran\u00E7ais, souriant",
    "le Fran\u00E7ais, inquiet",
    "le Fran\u00E7ais, terrifi\u00E9",
    "le Fran\u00E7ais sans t\u00EAte",
};

// Helpers that move widgets and read their size in twips, so layout arithmetic stays in one unit.
void placeTwips(QWidget* w, double left, double top) { w->move(Twips::point(left, top)); }
double widthTwips(const QWidget* w) { return Twips::fromPixels(w->width()); }
double heightTwips(const QWidget* w) { return Twips::fromPixels(w->height()); }

} // namespace

// layoutControls runs before game_ exists, so a resize during construction skips layoutBoard.
// layoutBoard then runs once the word is known, using the size layoutControls stored.
Hangman::Hangman(const QString& word, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Hangman"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Guillotine "), kWindowColour);
    buildControls();
    layoutControls();

    // The sound switch starts from the program's default setting.
    sound_->startFrom(appState().session.SoundOn);

    game_ = std::make_unique<HangmanGame>(word);
    showBoard();
    layoutBoard();
}

Hangman::~Hangman() = default;

// Draws a word no longer than HangmanGame::MaxLength so it fits the letter boxes. When nothing is
// drawn, an error notice appears and no window opens.
Hangman* Hangman::startGame()
{
    LoadedList& list = appState().list;
    const WordDraw draw = DrawShortWord(list, HangmanGame::MaxLength, true);
    if (draw.index > 0) {
        list.CurrentFrench = list.FrenchWords[draw.index];
        list.CurrentEnglish = list.EnglishWords[draw.index];
    }
    if (!draw.found) {
        Error::showNotice();
        return nullptr;
    }
    auto* window = new Hangman(list.CurrentFrench);
    window->show();
    window->activateWindow();
    // The entry box takes focus at once so the player can type a letter right away.
    window->guessLetter_->setFocus();
    return window;
}

void openHangman(QWidget*) { Hangman::startGame(); }

// The old window closes before the next game is drawn; a nullptr game just starts a new one.
void Hangman::playAgain(Hangman* game)
{
    if (game)
        game->close();
    startGame();
}

void Hangman::backToMainMenu(Hangman* game)
{
    if (game)
        game->close();
    Services::navigation().showMainMenu();
}

bool Hangman::soundOn() const { return sound_->isOn(); }

QLabel* Hangman::addPicture(const QString& name, const QString& description, const QString& image)
{
    // Pictures are children of the central widget, so buildControls must call setCentralWidget
    // first.
    auto* picture = new QLabel(centralWidget());
    picture->setObjectName(name);
    picture->setAccessibleName(description);
    picture->setScaledContents(true);
    picture->setPixmap(WindowStyle::picture(image));
    return picture;
}

void Hangman::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);

    // The sound switch's action goes into the "Choix" menu before "Quitter".
    const ChoixMenu menu = addChoixMenu(menuBar(), this);
    sound_ = new SoundSwitch(menu.menu, this, QStringLiteral("Son"), QStringLiteral("Sonde"),
                             QStringLiteral("Sound Effects-- Off"));
    menu.addBeforeQuit(sound_->action());

    // Back to front: the scene, the ground strip, the guillotine, the Frenchman and his head.
    image3_ = addPicture(QStringLiteral("Image3"), QStringLiteral("place sous un ciel bleu"),
                         QStringLiteral("hangback.jpg"));
    image4_ = addPicture(QStringLiteral("Image4"), QStringLiteral("les pav\u00E9s"), QStringLiteral("hangstrip.png"));
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = kPieces[i];
        pieces_[i] = addPicture(QString::fromLatin1(p.name), QString::fromUtf8(p.description), QString::fromLatin1(p.image));
        WindowStyle::setTwipsGeometry(pieces_[i], p.left, p.top, p.width, p.height);
        pieces_[i]->hide();
    }
    for (int k = 0; k < 4; ++k) {
        frenchman_[k] = addPicture(QStringLiteral("Frenchman(%1)").arg(k), QString::fromUtf8(kFigureDescriptions[k]),
                                   QStringLiteral("frenchman%1.png").arg(k));
        // All four figures share one size and one place, so only visibility changes between them.
        frenchman_[k]->resize(Twips::size(kFigureWidth, kFigureHeight));
        frenchman_[k]->setVisible(k == 0);
        // Clicks on each figure reach eventFilter.
        frenchman_[k]->installEventFilter(this);
    }
    for (int k = 0; k < 3; ++k) {
        heads_[k] = addPicture(QStringLiteral("Head%1").arg(k + 1), QStringLiteral("la t\u00EAte du Fran\u00E7ais qui tombe"),
                               QStringLiteral("head%1.png").arg(k + 1));
        WindowStyle::setTwipsGeometry(heads_[k], kHeadPlaces[k][0], kHeadPlaces[k][1], 570, 510);
        heads_[k]->hide();
    }

    // All boxes are built and hidden once; showBoard shows only those within the word that are not
    // gaps.
    for (int i = 0; i < Boxes; ++i) {
        auto* box = new QLabel(client);
        box->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        box->setAccessibleName(QStringLiteral("lettre %1").arg(i + 1));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(WindowStyle::serif(26.25, true));
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        WindowStyle::setBackgroundColour(box, kBoxColour);
        WindowStyle::setTextColour(box, 0x00422D2B);
        box->resize(Twips::size(kBoxWidth, kBoxHeight));
        box->hide();
        letters_[i] = box;
    }

    label1_ = Controls::label(client, QStringLiteral("Label1"), QStringLiteral("Lettre:"),
                              Controls::Look().withFont(WindowStyle::serif(15.75, true)).withColour(kLabelColour));
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1_->resize(Twips::size(1150, 560));

    guessLetter_ = new QLineEdit(client);
    guessLetter_->setObjectName(QStringLiteral("GuessLetter"));
    guessLetter_->setAccessibleName(QStringLiteral("Lettre:"));
    // One character at a time; pressing Return with an empty box does nothing.
    guessLetter_->setMaxLength(1);
    guessLetter_->setAlignment(Qt::AlignCenter);
    guessLetter_->setFont(WindowStyle::serif(21.75, true));
    guessLetter_->resize(Twips::size(700, 560));
    connect(guessLetter_, &QLineEdit::returnPressed, this, [this] {
        if (!guessLetter_->text().isEmpty())
            go();
    });

    go_ = Controls::button(client, QStringLiteral("Go"), QStringLiteral("Entrez"),
                           Controls::Look().withFont(WindowStyle::serif(12, true)));
    go_->resize(Twips::size(1100, 400));
    connect(go_, &QPushButton::clicked, this, &Hangman::go);

    label2_ = Controls::label(client, QStringLiteral("Label2"), QStringLiteral("Lettres oblit\u00E9r\u00E9s:"),
                              Controls::Look().withFont(WindowStyle::serif(12, true)).withColour(kLabelColour));
    label2_->resize(Twips::size(2400, 330));

    alreadyUsed_ = Controls::label(client, QStringLiteral("AlreadyUsed"), QString(),
                                   Controls::Look().withFont(WindowStyle::serif(14.25, true)).withColour(0x00FFFFFF));
    alreadyUsed_->setAccessibleName(QStringLiteral("lettres essay\u00E9es"));
    alreadyUsed_->setFrameShape(QFrame::Box);
    alreadyUsed_->setWordWrap(true);
    alreadyUsed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WindowStyle::setBackgroundColour(alreadyUsed_, 0x00808000);

    hint_ = Controls::button(client, QStringLiteral("Hint"), QStringLiteral("Aide"),
                             Controls::Look().withFont(WindowStyle::serif(12, true)));
    hint_->resize(Twips::size(1200, 400));
    connect(hint_, &QPushButton::clicked, this, [] { GiveHint::showHint(); });

    strip_ = new AccentStrip(AccentStrip::Layout::Row, client);
    strip_->setObjectName(QStringLiteral("FLLetterFrame"));
    WindowStyle::setTextColour(strip_, kLabelColour);
    // A letter picked from the strip goes through the same path as a typed one.
    connect(strip_, &AccentStrip::letterClicked, this, [this](QChar letter) {
        guessLetter_->setText(QString(letter));
        go();
    });

    loseLabel_ = Controls::label(client, QStringLiteral("LoseLabel"), QStringLiteral("Vous Avez D\u00E9truit!"),
                                 Controls::Look().withFont(WindowStyle::serif(36, true)).withColour(0x0000FFFF));
    loseLabel_->setAlignment(Qt::AlignCenter);
    loseLabel_->hide();

    done_ = Controls::button(client, QStringLiteral("Done"), QStringLiteral("Fin"),
                             Controls::Look().withFont(WindowStyle::serif(12, true)));
    done_->resize(Twips::size(1500, 500));
    done_->hide();
    connect(done_, &QPushButton::clicked, this, &Hangman::showLoseForm);

    // Fires every 700 ms once the game is lost, moving the falling head one place each time.
    timer1_ = new Timer(this, 700, false);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &Timer::timeout, this, &Hangman::headTick);
}

void Hangman::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The window manager gives the window its real size only after it shows: lay out in that.
    layoutControls();
    if (game_)
        layoutBoard();
}

void Hangman::layoutControls()
{
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height() - menuBar()->sizeHint().height());
    widthTwips_ = w;
    heightTwips_ = h;

    // The Done button sits centred, 1000 twips above the bottom.
    placeTwips(done_, w / 2 - widthTwips(done_) / 2, h - 1000 - heightTwips(done_));

    const double label1Top = h - h / 4 - heightTwips(label1_);
    // The entry box and its label are centred together on the point two fifths across. With w =
    // 12000 and widths of about 1150 and 700, the label starts near 4800 - 925 = 3875.
    const double label1Left = w / 2.5 - (widthTwips(guessLetter_) + widthTwips(label1_)) / 2;
    placeTwips(label1_, label1Left, label1Top);
    placeTwips(guessLetter_, label1Left + widthTwips(label1_), label1Top);
    placeTwips(go_, label1Left + widthTwips(label1_), label1Top + heightTwips(guessLetter_) + 10);

    placeTwips(label2_, w - w / 3, label1Top);
    WindowStyle::setTwipsGeometry(alreadyUsed_, w - w / 3, label1Top + heightTwips(label2_), w / 3 - 300, 800);
    placeTwips(hint_, w / 2 + 300, label1Top);

    // The background's height is set again by layoutBoard once the word is known.
    WindowStyle::setTwipsGeometry(image3_, 0, 0, w, h / 2 + 2 * kBoxHeight);
}

void Hangman::showBoard()
{
    // Gap boxes are hidden, so a space shows as an empty space between the words.
    for (int i = 0; i < game_->length(); ++i) {
        showInBox(i, game_->shown(i));
        letters_[i]->setVisible(!game_->isGap(i));
    }
}

void Hangman::showInBox(int i, const QString& letter)
{
    // A screen reader hears the box's number and, once found, its letter.
    letters_[i]->setText(letter);
    letters_[i]->setAccessibleName(letter.isEmpty() ? QStringLiteral("lettre %1").arg(i + 1)
                                                    : QStringLiteral("lettre %1 : %2").arg(i + 1).arg(letter));
}

void Hangman::layoutBoard()
{
    const double w = widthTwips_;
    const double h = heightTwips_;
    const double top = h / 2 + kBoxHeight;
    // The row of boxes is centred on the word's length. A 5-letter word in a 9000-twip window
    // starts at 4500 - 1537.5 = 2962.5.
    const double left = w / 2 - (game_->length() * kBoxWidth) / 2;
    for (int i = 0; i < Boxes; ++i)
        placeTwips(letters_[i], left + i * kBoxWidth, top);
    for (QLabel* figure : frenchman_)
        placeTwips(figure, kFigureLeft, top - 1.1 * kFigureHeight);
    WindowStyle::setTwipsGeometry(image4_, 0, top - kStripHeight, w, kStripHeight);
    WindowStyle::setTwipsGeometry(image3_, 0, 0, w, top + kBoxHeight);
    const QSize strip = strip_->size();
    placeTwips(strip_, (w - Twips::fromPixels(strip.width())) / 2, h - 2.1 * Twips::fromPixels(strip.height()));
    WindowStyle::setTwipsGeometry(loseLabel_, 0, top + kBoxHeight + 60, w - w / 3 - 150, 800);
}

// Takes the first character of the entry box. A refused repeat beeps and clears the box without
// touching the board.
void Hangman::go()
{
    const QString text = guessLetter_->text();
    if (text.isEmpty())
        return;
    const HangmanGame::Outcome outcome = game_->enter(text.at(0));
    if (outcome == HangmanGame::Outcome::Refused) {
        Services::prompts().beep();
        guessLetter_->clear();
        guessLetter_->setFocus();
        return;
    }

    showBoard();
    alreadyUsed_->setText(game_->alreadyUsed());
    guessLetter_->clear();
    if (outcome == HangmanGame::Outcome::Hit) {
        // The last letter is greeted by the win window instead.
        if (soundOn() && !game_->isWon())
            PlayEffect(QStringLiteral("whew.wav"));
    } else {
        // enter has already moved the stage on after a miss, so the first miss arrives here as
        // stage 1.
        wrongGuess(game_->missStage() - 1);
    }
    if (guessLetter_->isVisible())
        guessLetter_->setFocus();

    // The window is disabled while youwin is open, so no more guesses reach the finished game.
    if (game_->isWon()) {
        (new youwin(this))->show();
        setEnabled(false);
    }
}

void Hangman::wrongGuess(int stage)
{
    // Stage 10 plays lose's sound instead of this one.
    if (stage != HangmanGame::LastStage && soundOn())
        PlayEffect(QStringLiteral("oh-no.wav"));
    // Each miss shows the next piece while the stage is within pieces_. The figure changes at
    // stages 3 and 6.
    if (stage <= static_cast<int>(pieces_.size()))
        pieces_[stage - 1]->show();
    if (stage == 3)
        showFigure(1);
    else if (stage == 6)
        showFigure(2);
    // The tenth miss shows the headless figure, starts the head timer at step 1 and ends the game.
    if (stage == HangmanGame::LastStage) {
        showFigure(3);
        headStep_ = 1;
        timer1_->start();
        lose();
    }
}

void Hangman::showFigure(int k)
{
    for (int i = 0; i < 4; ++i)
        frenchman_[i]->setVisible(i == k);
}

void Hangman::showLoseForm()
{
    // A second window would answer "Oui" or "Non" for a game that the first one already ended.
    if (!loseForm_)
        loseForm_ = new LoseForm(this);
    // Raising and activating also brings back a form that is already open but covered.
    loseForm_->show();
    loseForm_->raise();
    loseForm_->activateWindow();
}

void Hangman::lose()
{
    if (soundOn())
        PlayEffect(QStringLiteral("choke.wav"));
    const QString& word = game_->word();
    // The whole word is revealed on the reveal colour. Gap boxes get a space but stay hidden.
    for (int i = 0; i < game_->length(); ++i) {
        showInBox(i, QString(word.at(i)));
        WindowStyle::setBackgroundColour(letters_[i], kRevealColour);
    }
    // Every way of guessing is hidden, so the only way on is Done.
    strip_->hide();
    go_->hide();
    guessLetter_->hide();
    label1_->hide();
    hint_->hide();
    loseLabel_->show();
    done_->show();
}

void Hangman::headTick()
{
    // Step 1 shows the first head. Steps 2 and 3 show the next head and hide the one before, and
    // step 3 stops the timer. headStep_ still counts on past 3.
    if (headStep_ >= 1 && headStep_ <= 3) {
        heads_[headStep_ - 1]->show();
        if (headStep_ > 1)
            heads_[headStep_ - 2]->hide();
        if (headStep_ == 3)
            timer1_->stop();
    }
    ++headStep_;
}

bool Hangman::event(QEvent* event)
{
    // Focus goes back to the entry box whenever the window is activated, unless lose has hidden
    // it.
    if (event->type() == QEvent::WindowActivate && guessLetter_ && guessLetter_->isVisible())
        guessLetter_->setFocus();
    return QMainWindow::event(event);
}

bool Hangman::eventFilter(QObject* watched, QEvent* event)
{
    // A press on any Frenchman figure shows its top position in twips in a "Parlevo" prompt and
    // goes no further.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLabel* figure : frenchman_) {
            if (watched == figure) {
                Services::prompts().ok(QStringLiteral("Parlevo"),
                                       QString::number(qRound(Twips::fromPixels(figure->y()))));
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
