#pragma once

#include "games/asteroids/asteroid_field.h"
#include "games/asteroids/asteroids_rules.h"
#include "games/asteroids/star_field.h"
#include "games/asteroids/asteroid_sound.h"

#include <QPoint>
#include <QRegion>
#include <QSet>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class Timer;

// The asteroid game: a row of twenty letters rides on falling rocks; the player shoots away every
// letter the word does not need, and loses by shooting one it needs or by letting the rocks reach
// the ship.
class RockCrusher final : public QWidget, public TileTarget {
    Q_OBJECT
public:
    explicit RockCrusher(QWidget* parent = nullptr);
    ~RockCrusher() override;

    // Shows the window and sets up the first game.
    void StartAsteroids();
    void MainTick();
    void ShootLetter(int i);
    void Encore();
    void Quitter();

    // Set by Quitter so that no tick runs any more; cleared by the options window.
    static bool HaltLoop;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    mGDI::HDC hdc() const override { return screen_.get(); }

    // What the tests look at.
    AsteroidField& field() { return field_; }
    const QString& letterRow() const { return letterRow_; }
    bool gameWon() const { return gameWon_; }
    bool gameOver() const { return gameOver_; }
    const AsteroidRules::Bullets& bullets() const { return bullets_; }
    Timer* mainTimer() const { return mainTimer_; }
    Timer* starTimer() const { return starTimer_; }
    Timer* tooLongTimer() const { return timer1_; }
    StarField& stars() { return stars_; }
    QLabel* letterBox(int i) const { return letterBoxes_[i]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool setUpRound();  // layout, list, word, letter row; false when the list cannot be played
    void layOut();
    void makeWindowSurface();
    void copyStageToWindow();
    void LetterCleared();
    void WordCleared();
    void WrongLetter();
    void ShipCrash();
    void showWord();
    void spray();
    void drawSpray();
    void fire();
    bool moveBullets();  // true when a bullet hit (the tick ends)
    int letterColumn(int x) const;
    void tooLong();
    void flush();
    void hideBullet(int v);
    int pixelsOf(double twips) const;

    AsteroidField field_;
    StarField stars_;
    AsteroidSound sound_;
    mGDI::SurfacePtr screen_;
    QRegion dirty_;
    // The dots of the spray over a wrecked ship, from the middle of its foot, so a resize that makes
    // the window's surface anew can draw them again.
    std::vector<std::pair<QPoint, QRgb>> spray_;

    std::array<QLabel*, AsteroidRules::RowLength> letterBoxes_{};
    std::array<QWidget*, AsteroidRules::Bullets::Count> bulletDots_{};
    QLabel* defLabel_ = nullptr;
    QLabel* quitLabel_ = nullptr;
    QLabel* encoreLabel_ = nullptr;
    QLineEdit* text1_ = nullptr;
    Timer* mainTimer_ = nullptr;
    Timer* starTimer_ = nullptr;
    Timer* timer1_ = nullptr;

    QString letterRow_;
    AsteroidRules::Bullets bullets_;
    QSet<int> heldKeys_;
    int shotLetter_ = 0;
    bool fireRequest_ = false;
    bool gameWon_ = false;
    bool gameOver_ = false;
    bool quitting_ = false;
};
