#pragma once

#include "games/wordzap/word_zap_rules.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QMenuBar;
class Timer;

// "Mot Zap": an English word at the bottom, five French words scattered over the screen, and one
// minute to shoot as many right translations as possible before the words vanish.
class Zap : public QWidget {
    Q_OBJECT
public:
    explicit Zap(QWidget* parent = nullptr);
    ~Zap() override;
    static Zap* showGame();

    const WordZapGame& game() const { return *game_; }
    Timer* vanishClock() const { return vanishClock_; }
    Timer* flashClock() const { return flashClock_; }
    Timer* gameClock() const { return gameClock_; }
    bool targetsLive() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutField();
    void startTurn();
    void placeTargets();
    void readyClicked();
    void backgroundClicked();
    void targetPressed(int k);
    void dismissResult();
    void drawBurst(int k);
    void scoreHit();
    void scoreMiss();
    void vanishTick();
    void flashTick();
    void secondTick();
    void timeUp();
    void paintField();
    void effect(const QString& fileName) const;

    QMenuBar* menuBar_;
    QWidget* field_;
    QPixmap background_;
    QImage burst_;
    std::array<QLabel*, WordZapGame::Targets> targets_{};
    std::array<QLabel*, WordZapGame::Targets> backdrops_{};
    QGroupBox* frame_;
    QLabel* definition_;
    QLabel* pop_;
    QLabel* ready_;
    QLabel* result_;
    QLabel* scoreLabel_;
    QLabel* timerLabel_;
    Timer* vanishClock_;
    Timer* flashClock_;
    Timer* gameClock_;
    std::unique_ptr<WordZapGame> game_;
    bool firstTurn_ = true;
    bool missed_ = false;
    bool doubleClickRelease_ = false;  // the button's release ends a double click, not a click of its own
    bool resultCyan_ = true;
};
