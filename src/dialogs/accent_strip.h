#pragma once

#include <QChar>
#include <QGroupBox>
#include <array>

class QLabel;
class QPushButton;

// The 21 accented lower-case letters French needs and the ligature "œ" (sœur, cœur, œuf), as clickable
// tiles, so they can be typed without a French keyboard.
//  - Row: one row of 22 in a frame "Click to use one of these French characters"; a click reports
//    the letter at once (letterClicked).
//  - Block: three rows of eight in a frame "Special Characters" with a preview box (showing "A" until
//    a tile is clicked) and the buttons "Add to French Word" and "Add to English Meaning", which report
//    the preview's letter (addToFrench / addToEnglish).
class AccentStrip : public QGroupBox {
    Q_OBJECT
public:
    enum class Layout { Row, Block };
    static constexpr std::array<char16_t, 22> Letters = {
        0x00E7, 0x00E0, 0x00E1, 0x00E2, 0x00E4, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED,
        0x00EE, 0x00EF, 0x00F2, 0x00F3, 0x00F4, 0x00F6, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0153,
    };

    explicit AccentStrip(Layout layout, QWidget* parent = nullptr);

    // The block layout's instruction beside the two buttons (each host words its own).
    void setInstruction(const QString& text);
    QChar preview() const { return preview_; }
    // Size of the whole strip in pixels, for the host's layout.
    static QSize sizeFor(Layout layout);

signals:
    void letterClicked(QChar letter);
    void addToFrench(QChar letter);
    void addToEnglish(QChar letter);

private:
    void tileClicked(int tile);

    Layout layout_;
    QChar preview_ = QLatin1Char('A');
    QLabel* previewBox_ = nullptr;
    QLabel* instruction_ = nullptr;
};
