#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Every delivered picture comes at two densities: "tile0.gif" for screens of one device pixel per
// logical pixel and "tile0@2x.gif", twice as wide and high, for dense screens. The program lays out
// and plays in logical pixels; a picture read at scale 2 has twice the pixels, the same logical size
// (its device-pixel ratio is 2) and so only draws finer.
namespace PictureScale {

// The scale the pictures are wanted at on the screens there are: 2 once any screen is denser than
// one device pixel per logical pixel (any of Qt's scaling above 100 %), else 1.
int forScreens();
// Qt's name for the picture drawn at `scale`: "<folder>/tile0@2x.gif" beside "<folder>/tile0.gif".
QString pathAtScale(const QString& path, int scale);
// The picture of `path` at `scale`, its device-pixel ratio set: its finer file, or the plain one
// (ratio 1) where there is none. `format` as the file name ends ("gif"); empty: guessed from the
// contents. A null image when neither can be read.
QImage read(const QString& path, int scale, const QByteArray& format = {});
// A transparent canvas of `logicalSize` for a window whose screen has `ratio` device pixels to a
// logical pixel: painted in logical coordinates, it draws at its logical size with every device
// pixel, so text and shapes on it are as sharp as the window's own.
QImage canvas(QSize logicalSize, qreal ratio);
// The logical size of a canvas or picture.
QSize logicalSize(const QImage& image);

} // namespace PictureScale
