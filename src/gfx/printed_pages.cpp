/*
 * Draws text, headings and page numbers through one QPainter on a paged device, and writes whole
 * PDF files through such a device. PrintedPages starts painting when it is built and ends when it
 * is destroyed. Each newPage advances the device and the page counter that heading prints at the
 * foot. Text is laid out with QTextLayout against the device itself, so textHeight and drawText
 * measure and wrap the same way. PdfFile::write lets a caller's layout draw into a PDF writer held
 * in memory and saves the bytes only after the writer has finished the document.
 */
#include "gfx/printed_pages.h"

#include "platform/text_file.h"

#include <QBuffer>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

constexpr double kHeadingPoints = 18;
constexpr double kSubtitlePoints = 11;
constexpr double kFootPoints = 8;
constexpr double kFootMillimetres = 8;
constexpr QRgb kInk = 0xFF1D3557;

// Lays `text` out in lines no wider than `width`; returns the height it takes.
double layOutLines(QTextLayout& layout, double width)
{
    // Breaking anywhere as well as at word boundaries makes a word wider than the box break inside
    // itself instead of running past the box's edge.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // createLine returns an invalid line once all the text is placed, which ends the loop. Each
    // line is stacked directly under the one before, so empty text takes a height of 0.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

}  // namespace

PrintedPages::PrintedPages(QPagedPaintDevice& device) : device_(device)
{
    painter_.begin(&device_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

PrintedPages::~PrintedPages()
{
    if (painter_.isActive())
        painter_.end();
}

// Converts with the device's vertical logical resolution: at 300 dpi, 15 mm is 15 × 300 / 25.4,
// about 177 device units.
double PrintedPages::mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }

QRectF PrintedPages::area() const { return QRectF(0, 0, device_.width(), device_.height()); }

void PrintedPages::newPage()
{
    device_.newPage();
    ++pages_;
}

QFont PrintedPages::font(double points, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

double PrintedPages::textHeight(const QString& text, const QFont& font, double width) const
{
    QTextLayout layout(text, font, &device_);
    return layOutLines(layout, width);
}

void PrintedPages::drawText(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment)
{
    QTextLayout layout(text, font, &device_);
    const double height = layOutLines(layout, box.width());
    double y = box.top();
    if (alignment & Qt::AlignVCenter)
        y += (box.height() - height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        double x = box.left();
        if (alignment & Qt::AlignHCenter)
            x += (box.width() - line.naturalTextWidth()) / 2;
        else if (alignment & Qt::AlignRight)
            x += box.width() - line.naturalTextWidth();
        line.draw(&painter_, QPointF(x, y));  // the line adds its own place below the first
    }
}

double PrintedPages::heading(const QString& title, const QString& subtitle)
{
    const QRectF page = area();
    painter_.setPen(QColor::fromRgb(kInk));
    const QFont subtitleFont = font(kSubtitlePoints);
    // The subtitle gets its one-line width plus 2 mm. The title gets what is left of the page
    // width less a further 4 mm gap, so a long title wraps instead of running under the subtitle.
    const double subtitleWidth = QFontMetricsF(subtitleFont, &device_).horizontalAdvance(subtitle) + mm(2);
    const QRectF titleBox(page.left(), page.top(), page.width() - subtitleWidth - mm(4), 0);
    // The title is measured before anything is drawn, so the subtitle can be centred against the
    // title's full wrapped height.
    const double titleHeight = textHeight(title, font(kHeadingPoints, true), titleBox.width());
    drawText(title, font(kHeadingPoints, true), titleBox.adjusted(0, 0, 0, titleHeight));
    drawText(subtitle, subtitleFont, QRectF(page.right() - subtitleWidth, page.top(), subtitleWidth, titleHeight),
             Qt::AlignRight | Qt::AlignVCenter);
    // The rule sits 2 mm under the title block, and the body starts 3 mm under the rule.
    const double rule = page.top() + titleHeight + mm(2);
    painter_.setPen(QPen(QColor::fromRgb(kInk), mm(0.5)));
    painter_.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));

    painter_.setPen(QColor::fromRgb(kInk));
    // The number is printed in the bottom 8 mm of the page, in a box starting 3 mm into that band.
    // It shows the current pages_, so later pages carry the right number only when newPage comes
    // before heading.
    drawText(
        QStringLiteral("%1 \u2014 page %2").arg(title).arg(pages_), font(kFootPoints),
        QRectF(page.left(), page.bottom() - mm(kFootMillimetres) + mm(3), page.width(), mm(kFootMillimetres) - mm(3)),
        Qt::AlignHCenter);
    // Leaves the pen black for the caller's body text.
    painter_.setPen(Qt::black);
    return rule + mm(5);
}

// This is the same 8 mm band that heading prints the page number in, so body text kept above this
// line never meets the number.
double PrintedPages::bottom() const { return area().bottom() - mm(kFootMillimetres); }

namespace PdfFile {

int write(const QString& path, const QString& title, const Layout& layOut, QString* error)
{
    // The document is made in memory and then saved as every other file is (a temporary file beside
    // the old one, each step checked, committed by rename): the PDF writer takes no notice of a write
    // that fails, so written straight to the disk a full one would leave a cut file, with no reason.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The writer lives only inside this block: its destructor finishes the PDF into the buffer
        // before the bytes are saved.
        QPdfWriter pdf(&bytes);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Parlevo"));
        pdf.setResolution(300);
        const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        pdf.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QString reason;
        pages = layOut(pdf, &reason);
        // A layout that reports no pages stops here, before the file is touched, and passes its
        // reason on.
        if (pages == 0) {
            if (error)
                *error = reason;
            return 0;
        }
    }  // the writer finishes the document here
    if (!TextFile::writeBytes(path, bytes.data(), error))
        return 0;
    return pages;
}

}  // namespace PdfFile
