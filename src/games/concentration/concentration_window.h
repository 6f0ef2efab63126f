#pragma once

#include "games/concentration/concentration_rules.h"
#include "ui/close_aware_window.h"

#include <array>

class QLabel;
class QMenuBar;
class QPushButton;
class Timer;

// The Concentration board: CardCount cards face down in rows of five, French words and their English
// meanings, turned up two at a time.
class Concentration : public CloseAwareWindow {
    Q_OBJECT
public:
    static inline const QString TooShortText = QStringLiteral(
        "This list has fewer than eight words, which is not enough for Concentration. Please choose a "
        "longer list.");

    explicit Concentration(QWidget* parent = nullptr);

    // Opens a new game of CardCount cards on the current list. A list too short to play is explained
    // and leads back to the main menu instead (nullptr).
    static Concentration* openGame();

    const ConcentrationGame& game() const { return game_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loadAndDeal();
    void layout();
    void backClicked(int slot);
    void showFeedback();
    void dismissFeedback();
    void hideLastFaces();
    void finish();
    void resetInPlace();
    void tick();
    void showCards();

    ConcentrationGame game_;
    QMenuBar* menu_ = nullptr;
    QWidget* board_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* directions_ = nullptr;
    std::array<QPushButton*, ConcentrationRules::Slots> backs_{};
    std::array<QLabel*, ConcentrationRules::Slots> faces_{};
    QLabel* tries_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QPushButton* feedbackButton_ = nullptr;
    QLabel* winPicture_ = nullptr;
    Timer* clock_ = nullptr;
    Timer* winTimer_ = nullptr;
};
