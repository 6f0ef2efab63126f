/*
 * Draws a word list as a numbered two-language table over as many pages as it needs, through
 * PrintedPages, which supplies the printable area, the heading, text measuring and page breaks.
 * Each page begins with startPage, which draws the heading and a dark title band and returns where
 * rows start. Each row is as tall as the taller of its wrapped French and English texts plus
 * padding, and is shaded on alternate rows and ruled below. The result is PrintedPages' page
 * count, or 0 when painting could not start.
 */
#include "teacher/print_list_layout.h"

#include "gfx/printed_pages.h"

#include <QPagedPaintDevice>

#include <algorithm>

namespace PrintListLayout {
namespace {

constexpr double kTextPoints = 11;
constexpr double kPadding = 1.8;      // millimetres above and below a row's text, and at its sides
constexpr double kNumberColumn = 12;  // millimetres
constexpr QRgb kShade = 0xFFEEF2F7;   // every other row
constexpr QRgb kTitleShade = 0xFF1D3557;
constexpr QRgb kRule = 0xFFB8C2CF;

struct Columns {
    QRectF number, french, english;  // left and width only
};

// The number column is fixed at 12 mm and the rest is split evenly: on an area 180 mm wide, French
// and English get 84 mm each.
Columns columnsOf(const PrintedPages& pages)
{
    const QRectF area = pages.area();
    const double numberWidth = pages.mm(kNumberColumn);
    const double half = (area.width() - numberWidth) / 2;
    return {QRectF(area.left(), 0, numberWidth, 0), QRectF(area.left() + numberWidth, 0, half, 0),
            QRectF(area.left() + numberWidth + half, 0, half, 0)};
}

// Insets a column by the padding on every side; rows add 2 × padding to their measured height, so
// the inset box is exactly as tall as the text.
QRectF cell(const QRectF& column, double top, double height, double padding)
{
    return QRectF(column.left() + padding, top + padding, column.width() - 2 * padding, height - 2 * padding);
}

}  // namespace

int layOut(QPagedPaintDevice& device, const QString& name, const QStringList& french, const QStringList& english)
{
    PrintedPages pages(device);
    if (!pages.isActive())
        return 0;
    QPainter& painter = pages.painter();
    const Columns columns = columnsOf(pages);
    const QFont text = PrintedPages::font(kTextPoints);
    const QFont titles = PrintedPages::font(kTextPoints, true);
    const double padding = pages.mm(kPadding);
    const QString subtitle =
        french.size() == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(french.size());

    // The heading and the column titles; returns the top of the first row.
    auto startPage = [&] {
        const double top = pages.heading(name, subtitle);
        // The title band's height is measured from "French" in the bold title font, plus the same
        // padding the rows use.
        const double height = pages.textHeight(QStringLiteral("French"), titles, columns.french.width()) + 2 * padding;
        painter.fillRect(QRectF(pages.area().left(), top, pages.area().width(), height), QColor::fromRgb(kTitleShade));
        painter.setPen(Qt::white);
        pages.drawText(QStringLiteral("French"), titles, cell(columns.french, top, height, padding));
        pages.drawText(QStringLiteral("English"), titles, cell(columns.english, top, height, padding));
        painter.setPen(Qt::black);
        return top + height;
    };

    double y = startPage();
    // The first row on a page is never moved on, so a row too tall even for a fresh page is drawn
    // there instead of leaving a page that holds only the heading.
    bool rowOnPage = false;
    for (qsizetype i = 0; i < french.size(); ++i) {
        // value() gives an empty meaning when the English list is shorter than the French, so a
        // missing meaning prints as a blank cell.
        const QString meaning = english.value(i);
        const double height = std::max(pages.textHeight(french.at(i), text, columns.french.width() - 2 * padding),
                                       pages.textHeight(meaning, text, columns.english.width() - 2 * padding)) +
                              2 * padding;
        // A row starts a page of its own when it does not fit; one taller than a whole page is cut at its foot.
        if (rowOnPage && y + height > pages.bottom()) {
            pages.newPage();
            y = startPage();
            rowOnPage = false;
        }
        // Clipped to what is left of the page; y advances by this clipped height, so after a cut
        // row y sits at the page bottom and the next row starts a new page.
        const QRectF row(pages.area().left(), y, pages.area().width(), std::min(height, pages.bottom() - y));
        // Odd indices, the rows numbered 2, 4, 6 and so on, are shaded.
        if (i % 2 == 1)
            painter.fillRect(row, QColor::fromRgb(kShade));
        painter.save();
        // The clip keeps wrapped text of a cut row from spilling below the page bottom; it is
        // restored before the rules are drawn.
        painter.setClipRect(row);
        painter.setPen(QColor::fromRgb(kTitleShade));
        pages.drawText(QString::number(i + 1), text, cell(columns.number, y, height, padding), Qt::AlignRight);
        painter.setPen(Qt::black);
        pages.drawText(french.at(i), text, cell(columns.french, y, height, padding));
        pages.drawText(meaning, text, cell(columns.english, y, height, padding));
        painter.restore();
        painter.setPen(QPen(QColor::fromRgb(kRule), pages.mm(0.2)));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        painter.drawLine(QPointF(columns.english.left(), row.top()), QPointF(columns.english.left(), row.bottom()));
        painter.setPen(Qt::black);
        y += row.height();
        rowOnPage = true;
    }
    return pages.pageCount();
}

}  // namespace PrintListLayout
