#include "ui/focus_ring.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace {

// The program's palette: its outline ink and its sunny yellow.
const QColor kInk(0x2B, 0x2D, 0x42);
const QColor kGold(0xFF, 0xD1, 0x66);

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(QWidget* target)
{
    target_ = target;
    QWidget* window = parentWidget();
    const QRect inWindow(target->mapTo(window, QPoint(0, 0)), target->size());
    const QRect outer = inWindow.adjusted(-Thickness, -Thickness, Thickness, Thickness);
    setGeometry(outer);
    // Only the band is ours: the control inside stays as it paints itself.
    const QRect inner =
        QRect(QPoint(0, 0), outer.size())
            .adjusted(Thickness + Overlap, Thickness + Overlap, -Thickness - Overlap, -Thickness - Overlap);
    setMask(QRegion(rect()).subtracted(QRegion(inner)));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int band = Thickness + Overlap;
    // A gold band edged in ink on both sides: the gold stands out on dark pictures, the ink on light
    // ones.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(rect()), 6, 6);
    ring.addRect(QRectF(rect()).adjusted(band, band, -band, -band));
    painter.fillPath(ring, kInk);
    QPainterPath gold;
    gold.setFillRule(Qt::OddEvenFill);
    gold.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
    gold.addRect(QRectF(rect()).adjusted(band - 2, band - 2, -band + 2, -band + 2));
    painter.fillPath(gold, kGold);
}
