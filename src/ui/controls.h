#pragma once

#include <QFont>
#include <QString>
#include <Qt>

#include <optional>

class QLabel;
class QPushButton;
class QWidget;

// The labels, pictures and buttons the windows are made of: each named (its object name, which tests
// and screen readers find it by), readable by screen readers, and placed in twips where a place is
// given (windows that lay out their controls later place them themselves).
namespace Controls {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Look {
    std::optional<QFont> font;     // none: the parent's font
    std::optional<quint32> colour; // the text colour as 0x00BBGGRR; none: the palette's
    Qt::Alignment align = {};      // none: the control's own
    bool wordWrap = false;
    std::optional<TwipsRect> place; // none: placed later by the window
    // A label whose text changes as the game goes is read by its current text: it gets a fixed
    // accessible name only when it starts empty (then its object name).
    bool readByCurrentText = false;

    // Each gives this look with one thing changed, so that one look serves a row or a column of
    // controls: heading.at({360, 840, 1300, 330}).
    Look withFont(const QFont& to) const { return with(&Look::font, to); }
    Look withColour(quint32 to) const { return with(&Look::colour, to); }
    Look aligned(Qt::Alignment to) const { return with(&Look::align, to); }
    Look wrapped() const { return with(&Look::wordWrap, true); }
    Look at(const TwipsRect& to) const { return with(&Look::place, to); }
    Look readByItsText() const { return with(&Look::readByCurrentText, true); }

private:
    template <typename Field, typename Value>
    Look with(Field Look::*field, const Value& value) const
    {
        Look changed = *this;
        changed.*field = value;
        return changed;
    }
};

QLabel* label(QWidget* parent, const QString& name, const QString& text, const Look& look = {});
// A picture of the program's images folder, scaled to the label; `description` is what a reader says.
QLabel* picture(QWidget* parent, const QString& name, const QString& description, const QString& imageName,
                const std::optional<TwipsRect>& place = {});
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const Look& look = {});

} // namespace Controls
