/*
 * Round-trips pictures through Content::encodeGif and Qt's own GIF reader, converting what comes
 * back to ARGB32 so pixels can be compared directly. Pictures with few colours must come back
 * pixel for pixel, with transparent pixels compared only by their alpha. A grainy gradient with
 * far more colours than a GIF can hold must come back close, within an average and a worst-case
 * colour error.
 */
#include "../../assets/generator/content.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>
#include <random>

namespace {

// The reader is given the "gif" format explicitly. A failed read yields a null image, which then
// fails the size assertions in the tests.
QImage decode(const QByteArray& gif)
{
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Random pixels from a fixed set of colours: long, varied LZW input that fills the code table
// several times over, so the table restarts and every code width are exercised.
QImage randomFromPalette(int w, int h, int colours, bool withTransparency)
{
    // A fixed seed gives the same palette and pixels on every run, so a failure can be reproduced.
    std::mt19937 rng(42);
    std::vector<QRgb> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back(qRgb(int(rng() % 256), int(rng() % 256), int(rng() % 256)));
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, withTransparency && rng() % 4 == 0 ? qRgba(0, 0, 0, 0) : palette[rng() % colours]);
    return image;
}

struct ExactCase {
    const char* what;
    QImage image;
};

TEST(GifWriter, PicturesWithFewColoursComeBackExactly)
{
    QImage flat(5, 3, QImage::Format_ARGB32);
    flat.fill(qRgb(230, 57, 70));
    // The 255-colour case with transparency needs 256 distinct entries, one of them for
    // transparency.
    const ExactCase cases[] = {
        {"one pixel", randomFromPalette(1, 1, 1, false)},
        {"single colour", flat},
        {"two colours (smallest code size)", randomFromPalette(40, 30, 2, false)},
        {"256 colours, table restarts", randomFromPalette(300, 200, 256, false)},
        {"255 colours and transparency", randomFromPalette(257, 131, 255, true)},
    };
    for (const ExactCase& c : cases) {
        const QImage back = decode(Content::encodeGif(c.image));
        ASSERT_EQ(back.size(), c.image.size()) << c.what;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                const QRgb want = c.image.pixel(x, y), got = back.pixel(x, y);
                // Only alpha is checked for pixels that went in transparent, since the colour they
                // come back with is not part of the contract.
                if (qAlpha(want) == 0) {
                    ASSERT_EQ(qAlpha(got), 0) << c.what << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(got, want) << c.what << " at " << x << "," << y;
                }
            }
    }
}

TEST(GifWriter, ManyColoursAreReducedToACloseIndexedPicture)
{
    // A smooth two-way gradient with grain: tens of thousands of colours.
    std::mt19937 rng(7);
    QImage image(200, 150, QImage::Format_ARGB32);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, qRgb(x * 255 / 199, y * 255 / 149, 100 + int(rng() % 40)));
    const QImage back = decode(Content::encodeGif(image));
    ASSERT_EQ(back.size(), image.size());
    double total = 0;
    int worst = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
            // The error is the sum of the three absolute channel differences, so it ranges from 0
            // to 765; the mean must stay below 20 and the worst pixel below 90.
            const int err = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            total += err;
            worst = std::max(worst, err);
        }
    EXPECT_LT(total / (200 * 150), 20.0);
    EXPECT_LT(worst, 90);
}

} // namespace
