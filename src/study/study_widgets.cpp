#include "study/study_widgets.h"

#include "platform/window_style.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace StudyOptions {

QGroupBox* frame(const QString& title, const char* name, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(title);
    box->setFont(WindowStyle::serif(12));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { background: rgba(241, 250, 238, 225); border: 2px solid #1D3557; border-radius: 6px;"
        " margin-top: 12px; color: #1D3557; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; background: #F1FAEE; }"));
    return box;
}

QRadioButton* option(const QString& text, const QString& name, QWidget* parent, double topTwips, double widthTwips)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setFont(WindowStyle::serif(12));
    WindowStyle::setTextColour(button, 0x0057351D);
    WindowStyle::setTwipsGeometry(button, 240, topTwips, widthTwips, 390);
    return button;
}

} // namespace StudyOptions
