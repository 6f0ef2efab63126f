/*
 * Builds a group box of clickable tiles, one for each entry of Letters, placed on a twips grid;
 * the block layout also gets a preview label, two add buttons and an instruction label. A tile
 * click goes through tileClicked. In the row layout it reports the letter at once through
 * letterClicked. In the block layout it only stores the letter in preview_ and shows it, and the
 * add buttons later report preview_ through addToFrench or addToEnglish. sizeFor gives the fixed
 * size the constructor applies, so a host can reserve the same space before it builds the strip.
 */
#include "dialogs/accent_strip.h"

#include "platform/twips.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Tile geometry in twips: each tile starts kTileStep after the one before, leaving a 45-twip gap
// between 345-wide tiles.
constexpr double kTileWidth = 345;
constexpr double kTileHeight = 315;
constexpr double kTileStep = 390;
constexpr double kInsetLeft = 120;
constexpr double kInsetTop = 300;
constexpr int kTiles = static_cast<int>(AccentStrip::Letters.size());
constexpr int kBlockColumns = 8;
} // namespace

QSize AccentStrip::sizeFor(Layout layout)
{
    // Row: 120*2 + 390*21 + 345 = 8775 twips wide for 22 tiles, and 300 + 315 + 150 = 765 high.
    // Block: a fixed 7500 wide and 300 + 390*3 + 150 = 1620 high, room for three rows of tiles.
    if (layout == Layout::Row)
        return Twips::size(kInsetLeft * 2 + kTileStep * (kTiles - 1) + kTileWidth, kInsetTop + kTileHeight + 150);
    return Twips::size(7500, kInsetTop + kTileStep * 3 + 150);
}

AccentStrip::AccentStrip(Layout layout, QWidget* parent) : QGroupBox(parent), layout_(layout)
{
    setObjectName(QStringLiteral("AccentStrip"));
    setTitle(layout == Layout::Row ? QStringLiteral("Click to use one of these French characters")
                                   : QStringLiteral("Special Characters"));
    setAccessibleName(title());
    setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(sizeFor(layout));

    const QString tileStyle = QStringLiteral(
        "QPushButton { background: #FFFFC0; color: #0000C0; border: 1px solid #2B2D42; font-weight: bold; }"
        "QPushButton:hover { background: #FFE680; }");
    for (int i = 0; i < kTiles; ++i) {
        const QChar letter(Letters[i]);
        auto* tile = new QPushButton(QString(letter), this);
        tile->setObjectName(QStringLiteral("Accent(%1)").arg(i));
        tile->setAccessibleName(QString(letter));
        // NoFocus leaves keyboard focus in whatever box had it when a tile is clicked.
        tile->setFocusPolicy(Qt::NoFocus);
        tile->setStyleSheet(tileStyle);
        tile->setFont(WindowStyle::serif(12));
        // Block example: tile 11 goes to row 11/8 = 1, column 11%8 = 3. In the row layout every
        // tile is in row 0, in the column of its index.
        const int row = layout == Layout::Row ? 0 : i / kBlockColumns;
        const int column = layout == Layout::Row ? i : i % kBlockColumns;
        WindowStyle::setTwipsGeometry(tile, kInsetLeft + column * kTileStep, kInsetTop + row * kTileStep, kTileWidth, kTileHeight);
        // i is captured by value, so each tile reports its own index.
        connect(tile, &QPushButton::clicked, this, [this, i] { tileClicked(i); });
    }

    if (layout == Layout::Block) {
        // The controls start to the right of the eight-column grid, at 120 + 8*390 + 150 = 3390
        // twips.
        const double left = kInsetLeft + kBlockColumns * kTileStep + 150;
        previewBox_ = new QLabel(QStringLiteral("A"), this);
        previewBox_->setObjectName(QStringLiteral("Preview"));
        previewBox_->setAccessibleName(QStringLiteral("preview letter"));
        previewBox_->setAlignment(Qt::AlignCenter);
        previewBox_->setFont(WindowStyle::serif(24));
        previewBox_->setStyleSheet(QStringLiteral("QLabel { background: white; border: 2px solid #2B2D42; color: #1D3557; }"));
        WindowStyle::setTwipsGeometry(previewBox_, left, kInsetTop, 700, 700);

        auto* french = new QPushButton(QStringLiteral("Add to French Word"), this);
        french->setObjectName(QStringLiteral("AddToFrench"));
        WindowStyle::setTwipsGeometry(french, left + 800, kInsetTop, 2100, 360);
        connect(french, &QPushButton::clicked, this, [this] { emit addToFrench(preview_); });

        auto* english = new QPushButton(QStringLiteral("Add to English Meaning"), this);
        english->setObjectName(QStringLiteral("AddToEnglish"));
        WindowStyle::setTwipsGeometry(english, left + 800, kInsetTop + 420, 2100, 360);
        connect(english, &QPushButton::clicked, this, [this] { emit addToEnglish(preview_); });

        instruction_ = new QLabel(this);
        instruction_->setObjectName(QStringLiteral("Instruction"));
        instruction_->setWordWrap(true);
        instruction_->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 7.5));
        instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The instructions run to three lines: they take the whole width and height left under the
        // preview and the two buttons.
        const double instructionTop = kInsetTop + 800;
        // Example: the width is 7500 - 120 - 3390 = 3990 twips. The height is the block height
        // converted back from pixels (about 1620) minus 1100 minus 30, about 490.
        WindowStyle::setTwipsGeometry(instruction_, left, instructionTop, 7500 - 120 - left,
                                      Twips::fromPixels(sizeFor(Layout::Block).height()) - instructionTop - 30);
    }
}

void AccentStrip::setInstruction(const QString& text)
{
    // Only the block layout creates instruction_, so in the row layout this does nothing.
    if (instruction_) {
        instruction_->setText(text);
        instruction_->setAccessibleName(text);
    }
}

void AccentStrip::tileClicked(int tile)
{
    const QChar letter(Letters[tile]);
    // previewBox_ is null in the row layout, and this return keeps it from being touched. In the
    // block layout a tile click emits nothing.
    if (layout_ == Layout::Row) {
        emit letterClicked(letter);
        return;
    }
    preview_ = letter;
    previewBox_->setText(QString(letter));
}
