#pragma once

#include <QLabel>

// A label or picture that acts on a left click like a button: the release must come over the label,
// and a double click counts once (a student double-clicking "En Avant" means one card, not two).
// Like a button it takes the keyboard, by Tab or the arrows, and acts on Return or Space.
// The captions beside option buttons and boxes, the main menu's tiles, the study screens' cards and
// panels are all made of it. A caption that only speaks for the box beside it leaves the keyboard to
// the box (`captionOnly`).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    ClickableLabel(const QString& text, QWidget* parent);

    // The keyboard goes to the control this caption belongs to, never to the caption.
    void captionOnly() { setFocusPolicy(Qt::NoFocus); }

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool releaseEndsDoubleClick_ = false;
};
