#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <functional>

class QPagedPaintDevice;

// Pages drawn for a printer or a PDF file: lengths in millimetres, fonts in points, text wrapped at
// word boundaries (and inside a word that is wider than its box). Every page carries a heading, the
// document's title with a subtitle at its right and a rule under it, and its number at the foot.
class PrintedPages {
public:
    explicit PrintedPages(QPagedPaintDevice& device);
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    // Whether painting could start (a printer that cannot be opened, a file that cannot be made).
    bool isActive() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }

    double mm(double millimetres) const;
    // The printable part of the page, in device units.
    QRectF area() const;

    // Starts the next page (the first page needs no call).
    void newPage();
    int pageCount() const { return pages_; }

    // Draws the heading and the page's number at the foot; returns where the body starts.
    double heading(const QString& title, const QString& subtitle);
    // The space left under the heading for the body: from `top` down to the foot line.
    double bottom() const;

    static QFont font(double points, bool bold = false);
    double textHeight(const QString& text, const QFont& font, double width) const;
    void drawText(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment = Qt::AlignLeft);

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    int pages_ = 1;
};

// A document written as a PDF file, replacing the file at once and whole: A4, or US Letter where the
// system measures in inches, with margins of 15 mm. `layOut` draws it and returns its page count (0
// with a sentence in its error when it cannot). Returns the page count, or 0 with a sentence for the
// user in `error`.
namespace PdfFile {
using Layout = std::function<int(QPagedPaintDevice& device, QString* error)>;
int write(const QString& path, const QString& title, const Layout& layOut, QString* error = nullptr);
}  // namespace PdfFile
