#pragma once

#include "ui/close_aware_window.h"

#include <QPointer>

// "Score": the verdict and score at the end of a Word zap game, the entry in the top ten, and the
// choice between another game ("Encore") and the main menu ("Quitter"). Closing it ends the program.
class ZapDone : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit ZapDone(QWidget* game, QWidget* parent = nullptr);
    // Shows the score window over the finished game, then enters the score in the table.
    static ZapDone* showDone(QWidget* game);

    void again();  // "Encore"
    void leave();  // "Quitter"

protected:
    void changeEvent(QEvent* event) override;

private:
    void leaveWith(void (*next)());
    void comeBackToFront();

    QPointer<QWidget> game_;
};
