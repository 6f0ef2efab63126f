#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;
class Timer;

namespace StartUp {
// Shows the black backdrop, which shows the banner, which goes on to the main menu.
void begin();
}

class Splash;

// The black full-screen backdrop behind the banner. Its 1 ms timer shows the banner on every tick.
class BlackBack : public QWidget {
    Q_OBJECT
public:
    explicit BlackBack(QWidget* parent = nullptr);
    Splash* banner() const { return splash_; }
    void showBanner();
    // The banner is over: its timer stops raising it, so that a box the main menu shows while it
    // loads comes out in front rather than under the banner.
    void stopShowingBanner();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Timer* showTimer_;
    Splash* splash_ = nullptr;
};

// The banner: the maker's name grows and turns twice, then the letters appear one by one and bob,
// over a looping jingle. It ends after five seconds of bobbing, or at once on a click or a key.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(BlackBack* backdrop);

    void endBanner();

    // The banner's state, for tests.
    int textSize() const { return textSize_; }
    double textX() const { return x_; }
    double textY() const { return y_; }
    int angle() const { return angle_; }
    int drawings() const { return drawings_; }
    QLabel* letter(int i) const { return letters_.at(i); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textTick();
    void letterTick();
    void bobTick();
    void secondTick();

    BlackBack* backdrop_;
    QImage canvas_;
    QPixmap picture_;
    std::array<QLabel*, 8> letters_{};
    std::array<bool, 8> bobbingDown_{};
    Timer* soundTimer_;
    Timer* textTimer_;
    Timer* letterTimer_;
    Timer* bobTimer_;
    Timer* secondTimer_;
    int textSize_ = 2;
    double x_ = 0;
    double y_ = 0;
    int angle_ = 0;
    int nextLetter_ = 0;
    int seconds_ = 1;
    int drawings_ = 0;
    bool ended_ = false;
};
