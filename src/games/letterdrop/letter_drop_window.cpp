/*
 * Runs a Letter drop game in its own window, driving a LetterDropGame and drawing its state. The
 * constructor builds the menu, the field of box labels, the meaning, the score and the falling
 * letter. startPromptClock_ leads to a prompt asking whether the player is ready, and answering OK
 * starts letterClock_, whose ticks call the game's tick and redraw the board and the letter. Arrow
 * keys reach the game through an application-wide event filter. When the word is complete, endGame
 * offers the high-score table and then the win window. Positions come from the game in twips and
 * are turned into pixels through Twips.
 */
#include "games/letterdrop/letter_drop_window.h"

#include "data/app_state.h"
#include "dialogs/error_notice.h"
#include "dialogs/high_score_form.h"
#include "games/letterdrop/letter_drop_options.h"
#include "games/letterdrop/letter_drop_result.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/choix_menu.h"
#include "ui/window_style.h"
#include "sound/sound_switch.h"
#include "sound/sound_system.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Only the three arrows the game knows map to a value. eventFilter lets every other key pass
// untouched.
std::optional<LetterDropGame::Arrow> arrowFor(int key)
{
    switch (key) {
    case Qt::Key_Left: return LetterDropGame::Arrow::Left;
    case Qt::Key_Right: return LetterDropGame::Arrow::Right;
    case Qt::Key_Down: return LetterDropGame::Arrow::Down;
    default: return std::nullopt;
    }
}

} // namespace

LetterFall* LetterFall::showGame()
{
    auto* game = new LetterFall;
    game->show();
    game->activateWindow();
    // The window is shown even when no word was found. The notice's callback closes it, unless the
    // QPointer shows it is already gone, and then returns to the main menu.
    if (!game->hasWord()) {
        QPointer<LetterFall> guard = game;
        Error::showNotice([guard] {
            if (guard)
                guard->close();
            Services::navigation().showMainMenu();
        });
    }
    return game;
}

LetterFall::LetterFall(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LetterFall"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Lettre Chute"), 0x00573D1D);
    AppState& state = appState();

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    const ChoixMenu choix = addChoixMenu(menuBar_, this, [this] { mainPage(); });
    // "Son" keeps its caption when clicked; with sound off by default it starts unchecked and says so.
    const QString soundCaption = state.session.SoundOn == 1 ? QStringLiteral("Son") : QStringLiteral("Sound Effects-- Off");
    sound_ = new SoundSwitch(choix.menu, this, soundCaption, soundCaption, soundCaption);
    sound_->startFrom(state.session.SoundOn);
    auto* again = new QAction(QStringLiteral("Jeu Nouveau"), choix.menu);
    again->setObjectName(QStringLiteral("JeuNouveau"));
    connect(again, &QAction::triggered, this, &LetterFall::newGame);
    // This window's own items come ahead of the ways out.
    choix.addFirst(again);
    choix.addFirst(sound_->action());

    field_ = new QWidget(this);
    field_->setObjectName(QStringLiteral("Field"));
    background_ = WindowStyle::addBackgroundPicture(field_, QStringLiteral("fallback.jpg"));

    // All 14 box labels are made up front and hidden; showBoard shows as many of them as the word
    // needs.
    for (int k = 0; k < LetterDropGame::MaxLength; ++k) {
        auto* box = new QLabel(field_);
        box->setObjectName(QStringLiteral("Letter(%1)").arg(k));
        box->setAccessibleDescription(QStringLiteral("case %1").arg(k + 1));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(WindowStyle::serif(26.25));
        box->setFrameShape(QFrame::Box);
        box->setLineWidth(2);
        WindowStyle::setTextColour(box, 0x00422D2B);
        box->hide();
        boxes_[k] = box;
    }

    definition_ = new QLabel(QStringLiteral("Word Definition"), field_);
    definition_->setObjectName(QStringLiteral("Label1"));
    definition_->setAlignment(Qt::AlignCenter);
    definition_->setFont(WindowStyle::serif(15.75));
    definition_->setStyleSheet(QStringLiteral("QLabel { background: #F1FAEE; color: #1D3557; border: 2px solid #2B2D42;"
                                              " border-radius: 8px; }"));

    scoreLabel_ = new QLabel(field_);
    scoreLabel_->setObjectName(QStringLiteral("ScoreLabel"));
    scoreLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scoreLabel_->setFont(WindowStyle::serif(15.75));
    scoreLabel_->setStyleSheet(QStringLiteral("QLabel { background: #1D3557; color: #FFD166; border: 2px solid #2B2D42;"
                                              " border-radius: 8px; padding: 0 8px; }"));

    letterDrop_ = new QLabel(field_);
    letterDrop_->setObjectName(QStringLiteral("LetterDrop"));
    letterDrop_->setAlignment(Qt::AlignCenter);
    letterDrop_->setFont(WindowStyle::serif(27.75));
    WindowStyle::setTextColour(letterDrop_, 0x000000FF);

    letterClock_ = new Timer(this, 10, false);
    connect(letterClock_, &Timer::timeout, this, &LetterFall::clockTick);
    startPromptClock_ = new Timer(this, 1, false);
    connect(startPromptClock_, &Timer::timeout, this, &LetterFall::askReady);

    // What the high-score table's "OK" opens after this game: the win window.
    QPointer<LetterFall> self = this;
    // The action is registered again each time a game window is built. Through the QPointer, the
    // win window gets a null game if this window is gone by the time "OK" is clicked.
    HighScoreForm::setOkAction(QStringLiteral("Letter Drop"), [self] { YouWin2::showWin(self); });

    // The field is laid out before the game is built, because the game takes its sizes from the
    // field in twips. It is laid out again afterwards, because the meaning sits under the row of
    // boxes the game has just placed.
    layoutField();
    // The score starts from zero for every game, replays included.
    state.scores.Score = 0;
    scoreLabel_->setText(LetterDropGame::firstScoreText());
    if (LetterDropGame::chooseWord(state.list)) {
        const QSize area = field_->size();
        game_ = std::make_unique<LetterDropGame>(state.list.CurrentFrench, state.scores, state.letterDrop, Twips::fromPixels(area.width()), Twips::fromPixels(area.height()));
        definition_->setText(QStringLiteral("Definition:  ") + state.list.CurrentEnglish);
        definition_->setVisible(state.letterDrop.ShowDefinition);
        layoutField();
        showBoard();
        showLetter();
        startPromptClock_->start();
    } else {
        letterDrop_->hide();
    }
    // Installed on the whole application, so arrow keys reach the game whichever child widget has
    // focus. eventFilter ignores keys sent to other windows.
    qApp->installEventFilter(this);
}

LetterFall::~LetterFall() = default;

bool LetterFall::soundOn() const { return sound_->isOn(); }

void LetterFall::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // layoutField runs first so field_ has its new size before fitTo measures it. It runs again
    // after fitTo, because fitTo moves boxTop and the meaning follows it.
    layoutField();
    if (!game_)
        return;
    // The window manager gives the window its real size only after it shows (inside its frame, beside
    // the panel): the board is placed again in the field the player really sees.
    game_->fitTo(Twips::fromPixels(field_->width()), Twips::fromPixels(field_->height()));
    layoutField();
    placeBoard();
    letterDrop_->move(Twips::point(game_->letterLeft(), game_->letterTop()));
}

void LetterFall::placeBoard()
{
    const auto& boxes = game_->boxes();
    for (int k = 0; k < LetterDropGame::MaxLength && k < static_cast<int>(boxes.size()); ++k)
        boxes_[k]->setGeometry(Twips::rect(boxes[k].left, game_->boxTop(), boxes[k].width, LetterDropGame::BoxHeight));
}

void LetterFall::layoutField()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    field_->setGeometry(0, menuHeight, width(), height() - menuHeight);
    background_->setGeometry(field_->rect());
    // The meaning sits under the row of boxes, wherever the game has placed it.
    const double w = Twips::fromPixels(field_->width());
    const double h = Twips::fromPixels(field_->height());
    const double boxTop = game_ ? game_->boxTop() : 0.8 * h;
    // The meaning and the score share a 9000-twip column centred on the field. In a field 12000
    // twips wide, the meaning spans 1500 to 10500 and the score 7800 to 10500 near the top.
    definition_->setGeometry(Twips::rect(w / 2 - 4500, boxTop + LetterDropGame::BoxHeight + 150, 9000, 480));
    scoreLabel_->setGeometry(Twips::rect(w / 2 + 4500 - 2700, 150, 2700, 480));
}

void LetterFall::showBoard()
{
    placeBoard();
    const auto& boxes = game_->boxes();
    for (int k = 0; k < LetterDropGame::MaxLength; ++k) {
        QLabel* label = boxes_[k];
        if (k >= static_cast<int>(boxes.size())) {
            label->hide();
            continue;
        }
        const LetterDropGame::Box& box = boxes[k];
        // This runs on every tick, so a label is only touched when its text or colour has changed.
        // The empty-accessible-name test makes the first pass set the text even for an empty box.
        // A label without autoFillBackground is painted again.
        if (label->text() != box.shown || label->accessibleName().isEmpty()) {
            label->setText(box.shown);
            label->setAccessibleName(box.shown.isEmpty() ? QStringLiteral("case vide") : box.shown);
        }
        const quint32 colour = game_->boxColour(k);
        if (colour != boxColours_[k] || !label->autoFillBackground()) {
            WindowStyle::setBackgroundColour(label, colour);
            boxColours_[k] = colour;
        }
        // The box for a space stays hidden, leaving a gap in the row.
        label->setVisible(box.visible);
    }
}

void LetterFall::showLetter()
{
    if (letterDrop_->text() != game_->fallingLetter()) {
        letterDrop_->setText(game_->fallingLetter());
        letterDrop_->setAccessibleName(QStringLiteral("lettre qui tombe ") + game_->fallingLetter());
    }
    letterDrop_->setGeometry(Twips::rect(game_->letterLeft(), game_->letterTop(), LetterDropGame::LetterSize,
                                         LetterDropGame::LetterSize));
    // The letter is raised on every tick so it stays drawn above the boxes it passes over.
    letterDrop_->raise();
}

void LetterFall::askReady()
{
    // Stop first: the box below runs its own event loop, in which this clock would fire again.
    startPromptClock_->stop();
    const auto answer = Services::prompts().message(QStringLiteral("\u00CAtes-vous pr\u00EAt??"),
                                                    QStringLiteral("D\u00E9clic <OK> quand vous \u00EAtes pr\u00EAt"));
    // Any answer other than OK leaves the letter clock stopped, so the letter never falls.
    if (answer == Prompts::Answer::Ok && !gameOver_)
        letterClock_->start();
}

void LetterFall::clockTick()
{
    if (!game_ || gameOver_)
        return;
    const LetterDropGame::Landing landing = game_->tick();
    if (landing != LetterDropGame::Landing::None) {
        // The label is refreshed only on a landing, so a point earned by releasing Down appears at
        // the next landing.
        scoreLabel_->setText(game_->scoreText());
        if (sound_->isOn())
            PlayEffect(landing == LetterDropGame::Landing::Hit ? QStringLiteral("whew.wav") : QStringLiteral("oh-no.wav"));
    }
    showBoard();
    showLetter();
    if (game_->finished())
        endGame();
}

void LetterFall::endGame()
{
    // The guard stops a second call from offering the score twice.
    if (gameOver_)
        return;
    gameOver_ = true;
    letterClock_->stop();
    startPromptClock_->stop();
    letterDrop_->hide();
    QPointer<LetterFall> self = this;
    // insertHighScore may show the high-score table, and this window may be destroyed before the
    // call returns. The QPointer is checked before the window is touched again.
    const bool placed = Services::navigation().insertHighScore(appState().scores.Score, QStringLiteral("Bravo! You placed number "));
    if (!self)
        return;
    // When the score placed, the table is showing and its "OK" opens the win window.
    if (!placed)
        YouWin2::showWin(self);
    // The disabled window stays behind the win window. YouWin2 treats focus moving to this
    // disabled window as leaving it, and quits.
    setEnabled(false);
}

void LetterFall::newGame()
{
    // The options window opens before this window closes, so a window is up before this one goes.
    LetterDropOptions::showOptions();
    close();
}

void LetterFall::mainPage()
{
    close();
    Services::navigation().showMainMenu();
}

void LetterFall::changeEvent(QEvent* event)
{
    // Key releases made while another window has focus never reach the filter, so all held arrows
    // are dropped as soon as this window loses focus.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && game_)
        game_->letGoOfAll();
    QWidget::changeEvent(event);
}

bool LetterFall::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !game_ || gameOver_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto arrow = arrowFor(key->key());
    if (!arrow)
        return false;
    // A held key repeats; only the first press and the final release count.
    if (!key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress)
            game_->press(*arrow);
        else
            game_->release(*arrow);
    }
    // Returning true stops the arrow key from reaching the widget it was sent to.
    return true;
}
