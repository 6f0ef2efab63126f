/*
 * Checks that PictureScale::read gives a picture whose device pixel ratio matches the scale asked
 * for and, at scale 2, twice the pixels but the same logical size. It gives the plain picture,
 * with ratio 1, when no finer one is found, and a null image for a missing file.
 */
#include "gfx/picture_scale.h"
#include "support/doubles.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString delivered(const char* name)
{
    // PARLEVO_PROGRAM_DIR is a macro naming the program folder whose images folder holds the
    // delivered pictures.
    return QDir(QStringLiteral(PARLEVO_PROGRAM_DIR)).filePath(QStringLiteral("images/") + QLatin1String(name));
}

} // namespace

TEST(PictureScale, APictureReadAtScaleTwoHasTwiceThePixelsAndTheSameLogicalSize)
{
    // One of each format the program reads, sprite sheets included.
    for (const char* name : {"tile0.gif", "a_large.bmp", "splashback.jpg", "speaker.png"}) {
        SCOPED_TRACE(name);
        // The format is the text after the last dot, e.g. "tile0.gif" gives "gif".
        const QByteArray format = QByteArray(name).split('.').last();
        const QImage plain = PictureScale::read(delivered(name), 1, format);
        const QImage dense = PictureScale::read(delivered(name), 2, format);
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(dense.isNull());
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.size(), plain.size() * 2);
        EXPECT_EQ(PictureScale::logicalSize(dense), plain.size());
    }
}

TEST(PictureScale, APictureWithoutAFinerOneIsReadPlainAndAMissingOneIsNull)
{
    Doubles d;
    QImage only(6, 4, QImage::Format_RGB32);
    only.fill(Qt::red);
    ASSERT_TRUE(only.save(d.path(QStringLiteral("only.png"))));

    // Only only.png exists, so scale 2 falls back to it at its own 6 x 4.
    const QImage read = PictureScale::read(d.path(QStringLiteral("only.png")), 2, "png");
    EXPECT_EQ(read.size(), QSize(6, 4));
    EXPECT_EQ(read.devicePixelRatio(), 1.0);
    EXPECT_TRUE(PictureScale::read(d.path(QStringLiteral("none.png")), 2, "png").isNull());
}
