#pragma once

#include "ui/close_aware_window.h"

#include <QString>

#include <functional>

class QLabel;

// The small window that ends a round of a word game: the word and its meaning, and "Voulez-vous jouer
// encore?" with "Oui" and "Non". With sound on, the French word is spoken as the window opens. It stays in front of the program's other windows, and closing it with
// its close box ends the program. Each game's result window is a subclass that fills in the look and
// says what "Oui" and "Non" do.
class WordResultWindow : public CloseAwareWindow {
    Q_OBJECT
public:
    struct Look {
        QString objectName;
        QString caption;
        QString title;     // a title line above the word; none when empty
        QString picture;   // a picture on the left; none when empty
        QString timeLine;  // a line under the meaning; none when empty
    };

    // `game` is the window of the round it ends: the result window closes with it.
    WordResultWindow(const Look& look, QWidget* game, std::function<void()> again, std::function<void()> stop,
                     std::function<bool()> stayInFrontWhile = {});

private:
    void finish(const std::function<void()>& next);

    std::function<void()> again_;
    std::function<void()> stop_;
};
