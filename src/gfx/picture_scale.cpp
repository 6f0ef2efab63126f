/*
 * Reads pictures at the density the screens want, trying the finer "@Nx" file first and falling
 * back to the plain file, and makes transparent canvases sized by a device-pixel ratio. read
 * builds the finer name with pathAtScale and decodes both attempts through readFile, so a format
 * given by the caller turns off Qt's guessing for either file.
 */
#include "gfx/picture_scale.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>

namespace PictureScale {
namespace {

QImage readFile(const QString& path, const QByteArray& format)
{
    QImageReader reader(path, format);
    // Left to guess, Qt tries every picture plugin it has before its own readers, and loads them all.
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

} // namespace

int forScreens()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && app->devicePixelRatio() > 1.0 ? 2 : 1;
}

QString pathAtScale(const QString& path, int scale)
{
    if (scale <= 1)
        return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    // For "tile0.gif" the suffix is "gif", so chopping four characters (the suffix and its dot)
    // leaves "tile0"; a name with no suffix is kept whole and becomes "tile0@2x".
    const QString stem = suffix.isEmpty() ? file.fileName() : file.fileName().chopped(suffix.size() + 1);
    QString name = stem + QStringLiteral("@%1x").arg(scale);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return file.dir().filePath(name);
}

QImage read(const QString& path, int scale, const QByteArray& format)
{
    if (scale > 1) {
        QImage finer = readFile(pathAtScale(path, scale), format);
        if (!finer.isNull()) {
            // The finer file has twice the pixels each way, and ratio 2 gives it the same logical
            // size as the plain file.
            finer.setDevicePixelRatio(scale);
            return finer;
        }
    }
    return readFile(path, format);
}

QImage canvas(QSize logicalSize, qreal ratio)
{
    // A ratio below 1 is raised to 1, so the canvas never has fewer device pixels than logical
    // ones.
    ratio = std::max(ratio, 1.0);
    QImage image((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QSize logicalSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

} // namespace PictureScale
