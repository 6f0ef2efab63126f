#pragma once

#include <QPointer>
#include <QWidget>

// The mark around the control that has the keyboard: thick, dark-edged gold, so that a student sees
// it from across the room over light and dark pictures alike. It is a child of the control's window
// laid over the control (never clipped by the panel the control sits in) and lets every click
// through. `KeyboardAccess` moves it as the keyboard goes from control to control.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int Thickness = 8;  // pixels outside the control's edge
    static constexpr int Overlap = 1;    // pixels over the control's edge, so no gap shows

    explicit FocusRing(QWidget* window);

    // Lays the ring around `target` (a widget of this ring's window) and shows it on top.
    void surround(QWidget* target);
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> target_;
};
