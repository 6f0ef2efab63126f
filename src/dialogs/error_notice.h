#pragma once

#include <QWidget>

#include <functional>

// "Error:" — no word of the chosen list is short enough for the game. The system beep sounds when it
// opens; "OK" closes it and then runs `afterOk` (by default: back to the main menu).
class Error : public QWidget {
    Q_OBJECT
public:
    static inline const QString Text = QStringLiteral(
        "The words on this list are all too long to play this game. Please try another list or another activity.");

    explicit Error(std::function<void()> afterOk, QWidget* parent = nullptr);
    static Error* showNotice(std::function<void()> afterOk = {});

private:
    std::function<void()> afterOk_;
};
