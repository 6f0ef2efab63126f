/*
 * Builds labels, pictures and buttons under a parent, each with an object name and an accessible
 * name. It then passes any Look to apply, which sets only the font, text colour and twips place
 * that the Look holds.
 */
#include "ui/controls.h"

#include "ui/window_style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace Controls {

namespace {

void apply(QWidget* widget, const Look& look)
{
    if (look.font)
        widget->setFont(*look.font);
    if (look.colour)
        WindowStyle::setTextColour(widget, *look.colour);
    if (look.place)
        WindowStyle::setTwipsGeometry(widget, look.place->left, look.place->top, look.place->width, look.place->height);
}

} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& text, const Look& look)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // With readByCurrentText set and non-empty text, no accessible name is set, so a reader goes
    // by the label's text as it changes.
    if (!look.readByCurrentText)
        label->setAccessibleName(text);
    else if (text.isEmpty())
        label->setAccessibleName(name);
    // Empty flags leave QLabel's default alignment in place.
    if (look.align)
        label->setAlignment(look.align);
    label->setWordWrap(look.wordWrap);
    apply(label, look);
    return label;
}

QLabel* picture(QWidget* parent, const QString& name, const QString& description, const QString& imageName,
                const std::optional<TwipsRect>& place)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAccessibleName(description);
    picture->setScaledContents(true);
    picture->setPixmap(WindowStyle::picture(imageName));
    if (place)
        apply(picture, Look().at(*place));
    return picture;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const Look& look)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    apply(button, look);
    return button;
}

} // namespace Controls
