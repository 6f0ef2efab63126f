/*
 * Prints a word search worksheet. make filters the list, draws at most MaxWords pairs when there
 * are more, sizes the grid from the longest word and builds it with the game's rules. layOut draws
 * a heading, name and date lines, directions, the grid and the word bank, then on a new page the
 * grid with each placed word ringed and the bank with its answers. bank runs once to measure and
 * once to draw, with the same arguments, so both heights agree.
 */
#include "games/wordsearch/word_search_worksheet.h"

#include "gfx/printed_pages.h"

#include <QPagedPaintDevice>
#include <QtMath>
#include <algorithm>

namespace WordSearchWorksheet {
namespace {

// ARGB values; the ring fill's low alpha tints the letters without hiding them.
constexpr QRgb kInk = 0xFF1D3557;
constexpr QRgb kGridLine = 0xFF9AA8B8;
constexpr QRgb kRing = 0xFFC1121F;
constexpr QRgb kRingFill = 0x30E63946;
constexpr double kLargestCell = 12;  // millimetres
constexpr double kSmallestCell = 7;
constexpr double kBankRow = 9;       // millimetres: room to write the word

// Where the grid sits on the page: its top-left corner and the side of one cell, in device units.
struct GridPlace {
    QPointF origin;
    double cell = 0;
    // Cells are 1-based: cell (1, 1) is centred half a cell right of and below the origin.
    QPointF centre(QPoint c) const { return origin + QPointF((c.x() - 0.5) * cell, (c.y() - 0.5) * cell); }
};

// Inner lines run from 1 to size − 1 so that the thicker outer border is drawn over them once.
void drawGrid(PrintedPages& pages, const Sheet& sheet, const GridPlace& place)
{
    QPainter& painter = pages.painter();
    const int size = sheet.grid.size();
    const double side = size * place.cell;
    painter.setPen(QPen(QColor::fromRgb(kGridLine), pages.mm(0.2)));
    for (int i = 1; i < size; ++i) {
        painter.drawLine(place.origin + QPointF(i * place.cell, 0), place.origin + QPointF(i * place.cell, side));
        painter.drawLine(place.origin + QPointF(0, i * place.cell), place.origin + QPointF(side, i * place.cell));
    }
    painter.setPen(QPen(QColor::fromRgb(kInk), pages.mm(0.6)));
    painter.drawRect(QRectF(place.origin, QSizeF(side, side)));

    // Letters at about half the cell's height.
    const QFont letters = PrintedPages::font(place.cell / pages.mm(1) * 0.5 * 72 / 25.4, true);
    painter.setPen(Qt::black);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const QPointF c = place.centre({x, y});
            pages.drawText(QString(sheet.grid.at(x, y)), letters,
                           QRectF(c.x() - place.cell / 2, c.y() - place.cell / 2, place.cell, place.cell),
                           Qt::AlignCenter);
        }
    }
}

// Each ring is a rounded rectangle rotated from the first letter's centre to the last, reaching
// one radius beyond each end; words without a placement are skipped.
void drawRings(PrintedPages& pages, const Sheet& sheet, const GridPlace& place)
{
    QPainter& painter = pages.painter();
    const double radius = place.cell * 0.42;
    for (int i = 0; i < sheet.words.size(); ++i) {
        const QList<QPoint> cells = cellsOf(sheet, i);
        if (cells.isEmpty())
            continue;
        const QPointF first = place.centre(cells.first());
        const QPointF last = place.centre(cells.last());
        const QPointF along = last - first;
        const double length = std::hypot(along.x(), along.y());
        painter.save();
        painter.translate(first);
        painter.rotate(qRadiansToDegrees(std::atan2(along.y(), along.x())));
        painter.setPen(QPen(QColor::fromRgba(kRing), pages.mm(0.5)));
        painter.setBrush(QColor::fromRgba(kRingFill));
        painter.drawRoundedRect(QRectF(-radius, -radius, length + 2 * radius, 2 * radius), radius, radius);
        painter.restore();
    }
}

// The bank in two columns; with `answers` each clue is followed by its French word, otherwise by a
// box to tick and a line to write on. Returns the height it takes; draws only when `draw` is set.
double bank(PrintedPages& pages, const Sheet& sheet, double top, bool answers, bool draw)
{
    QPainter& painter = pages.painter();
    const QRectF area = pages.area();
    const QFont title = PrintedPages::font(12, true);
    const QFont text = PrintedPages::font(11);
    const double titleHeight = pages.textHeight(QStringLiteral("Word bank"), title, area.width()) + pages.mm(2);
    if (draw) {
        painter.setPen(QColor::fromRgb(kInk));
        pages.drawText(answers ? QStringLiteral("Answers") : QStringLiteral("Word bank"), title,
                       QRectF(area.left(), top, area.width(), titleHeight));
    }
    const double gap = pages.mm(6);
    const double columnWidth = (area.width() - gap) / 2;
    const double box = pages.mm(3.5);
    const double clueWidth = answers ? columnWidth : columnWidth * 0.5;
    // The left column takes the odd one: 7 clues give 4 on the left and 3 on the right.
    const qsizetype perColumn = (sheet.clues.size() + 1) / 2;
    double tallest = 0;
    for (int column = 0; column < 2; ++column) {
        double y = top + titleHeight;
        const double left = area.left() + column * (columnWidth + gap);
        for (qsizetype i = column * perColumn; i < std::min(sheet.clues.size(), (column + 1) * perColumn); ++i) {
            const QString clue =
                answers
                    ? QStringLiteral("%1. %2 \u2014 %3").arg(i + 1).arg(sheet.clues.at(i), sheet.words.at(i).toUpper())
                    : QStringLiteral("%1. %2").arg(i + 1).arg(sheet.clues.at(i));
            const double textLeft = answers ? left : left + box + pages.mm(2);
            // Each row is at least kBankRow high, taller when the clue wraps.
            const double height = std::max(pages.mm(kBankRow), pages.textHeight(clue, text, clueWidth) + pages.mm(3));
            if (draw) {
                painter.setPen(Qt::black);
                pages.drawText(clue, text, QRectF(textLeft, y, clueWidth, height));
                if (!answers) {
                    painter.setPen(QPen(QColor::fromRgb(kInk), pages.mm(0.3)));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(QRectF(left, y + pages.mm(0.6), box, box));
                    const double lineY = y + height - pages.mm(2.5);
                    painter.drawLine(QPointF(textLeft + clueWidth + pages.mm(2), lineY),
                                     QPointF(left + columnWidth, lineY));
                }
            }
            y += height;
        }
        tallest = std::max(tallest, y - top);
    }
    return tallest;
}

QString directions(bool noDiagonals)
{
    return QStringLiteral("Find the French word for each English meaning of the word bank in the grid, ring it, "
                          "and write it on the line. Words run ") +
           (noDiagonals ? QStringLiteral("across or down.") : QStringLiteral("across, down or diagonally.")) +
           QStringLiteral(" None is written backwards.");
}

}  // namespace

// tooFewWords runs first so that a short list fails with its message before any grid is tried.
std::optional<Sheet> make(const QString& title, const QStringList& french, const QStringList& english, QString* error)
{
    if (const std::optional<QString> reason = tooFewWords(title, french, english)) {
        if (error)
            *error = *reason;
        return std::nullopt;
    }
    WordSearch::Filtered usable = WordSearch::filterPairs(french, english);
    if (usable.french.size() > MaxWords) {
        // The drawn numbers are 1-based word numbers; the chosen pairs are moved to the front and
        // the rest cut off.
        const QList<int> chosen = WordSearch::drawWords(static_cast<int>(usable.french.size()), MaxWords);
        WordSearch::moveChosenToFront(usable.french, usable.english, chosen);
        usable.french = usable.french.first(MaxWords);
        usable.english = usable.english.first(MaxWords);
    }
    qsizetype longest = 0;
    for (const QString& word : std::as_const(usable.french))
        longest = std::max(longest, word.size());

    Sheet sheet;
    sheet.title = title;
    sheet.words = usable.french;
    sheet.clues = usable.english;
    // One cell more than the longest word, since words never touch the last column or row: a
    // longest word of 9 gives 10, within SmallestGrid..20.
    const int size = std::clamp(static_cast<int>(longest) + 1, SmallestGrid, WordSearch::MaxGrid);
    const WordSearch::Outcome outcome = WordSearch::generate(sheet.grid, sheet.words, size, sheet.noDiagonals);
    if (!outcome.ok) {
        if (error)
            *error =
                QStringLiteral("The words of \u201c%1\u201d could not all be fitted into a puzzle. Please try again.")
                    .arg(title);
        return std::nullopt;
    }
    sheet.placements = outcome.placements;
    return sheet;
}

// Applies the same filter as make, so a list that passes here has at least MinUsableWords usable
// pairs.
std::optional<QString> tooFewWords(const QString& title, const QStringList& french, const QStringList& english)
{
    if (WordSearch::filterPairs(french, english).french.size() >= WordSearch::MinUsableWords)
        return std::nullopt;
    return QStringLiteral("The list \u201c%1\u201d has too few words for a word search: it needs at least %2 French "
                          "words of up to %3 letters (spaces are left out).")
        .arg(title)
        .arg(WordSearch::MinUsableWords)
        .arg(WordSearch::MaxWordLength);
}

// Cell k of a word is its start plus k steps: a 4-letter diagonal word at (2, 3) covers (2, 3),
// (3, 4), (4, 5), (5, 6). An index without a placement gives an empty list.
QList<QPoint> cellsOf(const Sheet& sheet, int i)
{
    QList<QPoint> cells;
    if (i < 0 || i >= sheet.placements.size() || i >= sheet.words.size())
        return cells;
    const WordSearch::Placement& place = sheet.placements.at(i);
    const QPoint step = WordSearch::step(place.direction);
    for (int k = 0; k < sheet.words.at(i).size(); ++k)
        cells.append(QPoint(place.x, place.y) + k * step);
    return cells;
}

// Returns the number of pages drawn, or 0 when the device could not be painted on.
int layOut(QPagedPaintDevice& device, const Sheet& sheet)
{
    PrintedPages pages(device);
    if (!pages.isActive())
        return 0;
    QPainter& painter = pages.painter();
    const QRectF area = pages.area();

    double y = pages.heading(sheet.title, QStringLiteral("Word search"));
    const QFont text = PrintedPages::font(11);
    painter.setPen(Qt::black);
    const double nameHeight = pages.mm(8);
    pages.drawText(QStringLiteral("Name:"), text, QRectF(area.left(), y, pages.mm(15), nameHeight));
    pages.drawText(QStringLiteral("Date:"), text,
                   QRectF(area.left() + area.width() * 0.65, y, pages.mm(15), nameHeight));
    painter.setPen(QPen(QColor::fromRgb(kInk), pages.mm(0.3)));
    const double lineY = y + pages.mm(5);
    painter.drawLine(QPointF(area.left() + pages.mm(14), lineY), QPointF(area.left() + area.width() * 0.6, lineY));
    painter.drawLine(QPointF(area.left() + area.width() * 0.65 + pages.mm(13), lineY), QPointF(area.right(), lineY));
    y += nameHeight + pages.mm(2);

    const QFont small = PrintedPages::font(10);
    const QString how = directions(sheet.noDiagonals);
    const double howHeight = pages.textHeight(how, small, area.width());
    painter.setPen(QColor::fromRgb(kInk));
    pages.drawText(how, small, QRectF(area.left(), y, area.width(), howHeight));
    y += howHeight + pages.mm(5);

    // The grid takes what the bank leaves, in cells of at most kLargestCell millimetres. A bank of long
    // meanings that would squeeze the cells below kSmallestCell goes on a page of its own.
    const int size = sheet.grid.size();
    const double gap = pages.mm(8);
    // Measured at top 0 with the writing layout. With 200 mm left, a 60 mm bank and the 8 mm gap,
    // the grid gets 132 mm; at size 12 that is 11 mm per cell, at least 7, so the bank follows
    // under the grid.
    const double bankHeight = bank(pages, sheet, 0, false, false);
    const double height = pages.bottom() - y;
    const double sideWithBank = std::min(area.width(), height - bankHeight - gap);
    const bool bankFollows = sideWithBank / size >= pages.mm(kSmallestCell);
    GridPlace place;
    place.cell = std::min((bankFollows ? sideWithBank : std::min(area.width(), height)) / size, pages.mm(kLargestCell));
    place.origin = QPointF(area.left() + (area.width() - place.cell * size) / 2, y);
    drawGrid(pages, sheet, place);
    // Draws a bank under the grid, or at the top of a new page when it does not fit there.
    const auto bankAfterGrid = [&](bool answers, const QString& subtitle) {
        const double below = place.origin.y() + place.cell * size + gap;
        if (below + bank(pages, sheet, 0, answers, false) <= pages.bottom()) {
            bank(pages, sheet, below, answers, true);
            return;
        }
        pages.newPage();
        bank(pages, sheet, pages.heading(sheet.title, subtitle), answers, true);
    };
    bankAfterGrid(false, QStringLiteral("Word search"));

    // The answer page reuses the cell size and left edge; only the top moves below the new
    // heading.
    pages.newPage();
    const QString answers = QStringLiteral("Word search \u2014 answers");
    place.origin.setY(pages.heading(sheet.title, answers));
    drawGrid(pages, sheet, place);
    drawRings(pages, sheet, place);
    bankAfterGrid(true, answers);
    return pages.pageCount();
}

}  // namespace WordSearchWorksheet

// Reports through error only when it is given; true means the list has enough usable words.
bool WordSearchWorksheets::canMakeWordSearch(const QString& listName, const QStringList& french,
                                             const QStringList& english, QString* error)
{
    const std::optional<QString> reason = WordSearchWorksheet::tooFewWords(listName, french, english);
    if (reason && error)
        *error = *reason;
    return !reason;
}

// 0 means nothing was printed, either because make failed (its message is kept) or because drawing
// failed.
int WordSearchWorksheets::printWordSearch(QPagedPaintDevice& device, const QString& listName, const QStringList& french,
                                          const QStringList& english, QString* error)
{
    const std::optional<WordSearchWorksheet::Sheet> sheet = WordSearchWorksheet::make(listName, french, english, error);
    if (!sheet)
        return 0;
    const int pages = WordSearchWorksheet::layOut(device, *sheet);
    if (pages == 0 && error)
        *error = QStringLiteral("The worksheet could not be drawn.");
    return pages;
}
