#pragma once

#include <QObject>
#include <QPointer>

class FocusRing;
class QKeyEvent;
class QWidget;

// The keyboard everywhere, as a desktop user expects it, for every window of the program at once:
// - Tab moves between controls; the arrows move to the nearest control that way among buttons,
//   clickable pictures and captions (and within a group of controls that forms one Tab stop, such as
//   a board of cards or a grid of letters);
// - Return or Space activates the button or picture that has the keyboard; Return elsewhere presses
//   the window's default button, which has the keyboard when the window opens unless the window
//   chose another control;
// - Escape closes a dialog or an options window as its close box does;
// - F10 opens the window's menu bar;
// - a thick ring (`FocusRing`) marks the control that has the keyboard, once the keyboard is used,
//   and goes when the mouse is.
// Made once by main() (and by the tests that drive windows from the keyboard); it watches the whole
// application's input.
class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    explicit KeyboardAccess(QObject* parent = nullptr);
    ~KeyboardAccess() override;

    // Escape closes `window` as its close box does (`on`), or leaves it alone: a window whose close box
    // ends the program is not closed by a stray Escape.
    static void closeOnEscape(QWidget* window, bool on = true);
    // Controls of one `group` are one Tab stop: Tab leaves the group, the arrows move inside it.
    static void joinGroup(QWidget* control, const char* group);
    // A control that marks the keyboard's place itself (a game's own cursor) gets no ring.
    static void drawsOwnFocus(QWidget* control);

    // Return, Enter or Space, pressed (not held down): what activates a button, a picture or a word
    // that has the keyboard.
    static bool activates(const QKeyEvent* key);

    // The ring shown now, or nullptr.
    FocusRing* visibleRing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyAtFocus(QWidget* focus, QKeyEvent* key);
    bool keyAtWindow(QWidget* window, QKeyEvent* key);
    void scheduleRing();
    void placeRing();

    bool keyboardInUse_ = false;
    bool ringPending_ = false;
    QPointer<FocusRing> ring_;
};
