#include "app/start_up.h"

#include "app/main_menu.h"
#include "gfx/picture_scale.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/window_style.h"
#include "sound/sound_system.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace StartUp {
void begin()
{
    auto* backdrop = new BlackBack;
    backdrop->show();
    backdrop->activateWindow();
    // The banner at once rather than a tick later, so there is never a bare black screen; and only
    // once the backdrop is on the screen, so that a window manager puts the banner above it.
    backdrop->showBanner();
}
} // namespace StartUp

namespace {
// A key that yields a character (letters, digits, Enter, Esc and the like) ends the banner.
bool yieldsCharacter(const QKeyEvent* event) { return !event->text().isEmpty(); }
} // namespace

// An ordinary frameless window, not a tool window: a window manager stacks a tool window that belongs to
// no other window above every window of the program, and so it would cover the banner.
BlackBack::BlackBack(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BlackBack"));
    setWindowTitle(QStringLiteral("Parlevo"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowStyle::setBackgroundColour(this, 0x00000000);
    // Behind the banner, over the whole work area; the desktop's panels stay in reach.
    setGeometry(WindowStyle::workArea());

    showTimer_ = new Timer(this, 1, true);
    showTimer_->setObjectName(QStringLiteral("Timer1"));
    connect(showTimer_, &Timer::timeout, this, [this] {
        if (!splash_)
            splash_ = new Splash(this);
        splash_->show();
        splash_->raise();
    });
}

void BlackBack::showBanner() { showTimer_->trigger(); }

void BlackBack::stopShowingBanner() { showTimer_->stop(); }

void BlackBack::keyPressEvent(QKeyEvent* event)
{
    if (splash_ && yieldsCharacter(event))
        splash_->endBanner();
    else
        QWidget::keyPressEvent(event);
}

// The banner is a window of the backdrop's own (transient for it), so a window manager keeps it above
// the backdrop; raising it on each tick alone is not enough there.
Splash::Splash(BlackBack* backdrop)
    : QWidget(backdrop, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), backdrop_(backdrop)
{
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral("Parlevo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::size(8580, 4845));
    WindowStyle::centreOnScreen(this);
    WindowStyle::setBackgroundColour(this, 0x00C0E0FF);
    setFocusPolicy(Qt::StrongFocus);

    canvas_ = PictureScale::canvas(size(), devicePixelRatioF());

    // The picture is painted under the canvas, so the name draws over it.
    picture_ = WindowStyle::picture(QStringLiteral("splashback.jpg"));

    static const char* const kLetters[8] = {"S", "O", "F", "T", "W", "A", "R", "E"};
    static const QPoint kCorners[8] = {{124, 148}, {154, 156}, {196, 160}, {232, 164},
                                       {270, 164}, {320, 160}, {358, 156}, {396, 152}};
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kLetters[i]), this);
        label->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        label->setAccessibleName(label->text());
        label->setFont(WindowStyle::serif(48));
        label->setAttribute(Qt::WA_TranslucentBackground);
        WindowStyle::setTextColour(label, 0x00573A1D);
        label->adjustSize();
        label->move(kCorners[i]);
        label->hide();
        letters_[i] = label;
        bobbingDown_[i] = true;
    }

    soundTimer_ = new Timer(this, 1, true);
    soundTimer_->setObjectName(QStringLiteral("SoundTimer"));
    connect(soundTimer_, &Timer::timeout, this, [this] {
        Services::sound().playLoop(QStringLiteral("orvane.wav"));
        soundTimer_->stop();
    });
    textTimer_ = new Timer(this, 10, true);
    textTimer_->setObjectName(QStringLiteral("TextTimer"));
    connect(textTimer_, &Timer::timeout, this, &Splash::textTick);
    letterTimer_ = new Timer(this, 300, false);
    letterTimer_->setObjectName(QStringLiteral("LetterTimer"));
    connect(letterTimer_, &Timer::timeout, this, &Splash::letterTick);
    bobTimer_ = new Timer(this, 20, false);
    bobTimer_->setObjectName(QStringLiteral("BobTimer"));
    connect(bobTimer_, &Timer::timeout, this, &Splash::bobTick);
    secondTimer_ = new Timer(this, 1000, false);
    secondTimer_->setObjectName(QStringLiteral("SecondTimer"));
    connect(secondTimer_, &Timer::timeout, this, &Splash::secondTick);
}

void Splash::textTick()
{
    if (angle_ == 0 && x_ > 100) {
        textTimer_->stop();
        letterTimer_->start();
        return;
    }
    canvas_.fill(Qt::transparent);
    ++textSize_;
    if (x_ < 150) {
        x_ += 2;
        y_ += 1.2;
    }
    {
        QPainter painter(&canvas_);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(textSize_);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        // The text turns counter-clockwise about its top-left corner.
        painter.translate(x_, y_);
        painter.rotate(-angle_);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), QStringLiteral("Orvane"));
    }
    ++drawings_;
    angle_ += 10;
    if (angle_ == 370)
        angle_ = 0;
    update();
}

void Splash::letterTick()
{
    if (nextLetter_ < 8) {
        letters_[nextLetter_++]->show();
        return;
    }
    letterTimer_->stop();
    bobTimer_->start();
    secondTimer_->start();
}

void Splash::bobTick()
{
    for (int i = 1; i < 8; ++i) {
        QLabel* letter = letters_[i];
        letter->move(letter->x(), letter->y() + (bobbingDown_[i] ? 2 : -2));
        if (letter->y() < 152)
            bobbingDown_[i] = true;
        else if (letter->y() > 164)
            bobbingDown_[i] = false;
    }
}

void Splash::secondTick()
{
    ++seconds_;
    if (seconds_ > 5)
        endBanner();
}

void Splash::endBanner()
{
    if (ended_)
        return;
    ended_ = true;
    secondTimer_->stop();
    textTimer_->stop();
    letterTimer_->stop();
    bobTimer_->stop();
    Services::sound().stopLoop();
    // Out of the way before the menu loads: a message of its load (the screen size, a data folder in
    // trouble) must not open behind the banner, where nobody could see or answer it.
    backdrop_->stopShowingBanner();
    hide();
    First::showMainMenu();
    backdrop_->close();
    close();
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(rect(), picture_);
    painter.drawImage(0, 0, canvas_);
}

void Splash::mousePressEvent(QMouseEvent* event)
{
    // Only the banner's own background ends it; the letters are labels of their own.
    if (childAt(event->position().toPoint()) == nullptr)
        endBanner();
}

void Splash::keyPressEvent(QKeyEvent* event)
{
    if (yieldsCharacter(event))
        endBanner();
    else
        QWidget::keyPressEvent(event);
}
