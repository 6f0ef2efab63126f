#pragma once

#include "ui/close_aware_window.h"

#include <array>

class QLabel;
class Timer;

// "Parlevo!": the ten activity tiles, the teacher toolbar and the menu music. Every time the window is
// created it runs its whole load sequence again (settings, switches, music), and once it shows, the
// screen-size check.
class First : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit First(QWidget* parent = nullptr);

    // Creates the main menu anew and shows it: the way every screen returns to it.
    static First* showMainMenu();

    // The screen-size message for a screen of this width in twips; empty at exactly 12000.
    static QString resolutionMessage(double screenWidthTwips);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    void buildTiles();
    void layoutTiles();
    void load();
    void warnAboutScreenSize();
    void tileClicked(int tile);

    std::array<QWidget*, 10> tiles_{};
    std::array<QWidget*, 10> captions_{};
    QLabel* background_ = nullptr;
    QLabel* noLists_ = nullptr;
    QWidget* toolbar_ = nullptr;
    Timer* musicTimer_ = nullptr;
};
