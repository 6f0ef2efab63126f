#pragma once

#include <QWidget>

// A top-level window that tells a close from code (a button, a menu item, going on to the next screen)
// from the user's close box. The close box does what the window says in `closedByUser`: by default it
// ends the program, since most screens leave no other way back.
class CloseAwareWindow : public QWidget {
    Q_OBJECT
public:
    explicit CloseAwareWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void closeFromCode();

    // The window goes with `game` (a result window with the round it ends): when the game's window is
    // gone, through its own way back to the menu or its close box, this one closes too, so its buttons
    // can never start a round beside the main menu.
    void closeWith(QWidget* game);

protected:
    // From here on a close is the program's own; for a window that opens the next screen before it
    // closes, while that screen's activation reaches it.
    void markClosingFromCode() { closingFromCode_ = true; }
    bool closingFromCode() const { return closingFromCode_; }

    void closeEvent(QCloseEvent* event) override;
    virtual void closedByUser();

private:
    bool closingFromCode_ = false;
};
