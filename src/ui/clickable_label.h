#pragma once

#include <QLabel>

// A label or picture that acts on a left click like a button: the release must come over the label,
// and a double click counts once (a student double-clicking "En Avant" means one card, not two).
// The captions beside option buttons and boxes, the main menu's tiles, the study screens' cards and
// panels are all made of it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool releaseEndsDoubleClick_ = false;
};
