#pragma once

#include <QWidget>

#include <functional>

// "Error:" — no word of the chosen list can be played in the game: usually none is short enough
// (Text); a game that also needs words of more than one letter says so (NoPlayableWordText). The
// system beep sounds when it opens; "OK" closes it and then runs `afterOk` (by default: back to the
// main menu).
class Error : public QWidget {
    Q_OBJECT
public:
    static inline const QString Text = QStringLiteral(
        "The words on this list are all too long to play this game. Please try another list or another activity.");
    static inline const QString NoPlayableWordText =
        QStringLiteral("No word on this list fits this game: each word needs 2 to 20 letters. "
                       "Please try another list or another activity.");

    explicit Error(std::function<void()> afterOk, QWidget* parent = nullptr, const QString& text = Text);
    static Error* showNotice(std::function<void()> afterOk = {}, const QString& text = Text);

private:
    std::function<void()> afterOk_;
};
