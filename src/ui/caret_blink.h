#pragma once

#include <QObject>
#include <QTimer>

// The text caret blinks while the user types and for a while after, then stays lit: a caret blinking
// in a window nobody uses would wake the program twice a second for as long as it is open. Any key
// press, click or focus change brings the blinking back for another `quietAfterMs`.
class CaretBlink : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietAfterMs = 10000;

    // Watches the whole application's input; made once, by main().
    explicit CaretBlink(QObject* parent = nullptr, int quietAfterMs = QuietAfterMs);
    ~CaretBlink() override;

    bool blinking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wake();
    void settle();

    QTimer quiet_;
    int flashTimeMs_;
};
