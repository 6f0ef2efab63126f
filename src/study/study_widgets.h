#pragma once

#include <QLabel>

class QGroupBox;
class QRadioButton;

// A label or picture that acts on a left click, as the cards, panels, answer boxes and "Continuer"
// of the study screens do.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The framed groups of choices on the two options windows, readable over their background pictures.
namespace StudyOptions {
QGroupBox* frame(const QString& title, const char* name, QWidget* parent);
// An option button whose caption is part of it, so a click on the words selects it too.
QRadioButton* option(const QString& text, const QString& name, QWidget* parent, double topTwips, double widthTwips);
} // namespace StudyOptions
