// Pictures: every assets/images/<name>.<ext>.svg is rendered at the SVG's own width and height into
// images/<name>.<ext>, and at twice that into images/<name>@2x.<ext> for dense screens (the program
// reads that one where a logical pixel has more than one device pixel). The extension picks the
// writer: jpg (quality 90, on white), bmp (on white), png (with alpha) or gif (our own writer;
// transparent where the SVG is). Patterned backgrounds that are simpler as a loop than as markup are
// drawn here with QPainter, at both sizes too.
#include "content.h"

#include "gfx/picture_scale.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <cstdio>

namespace Content {
namespace {

bool save(const QImage& image, const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    bool ok = false;
    if (ext == QLatin1String("gif")) {
        ok = writeFile(path, encodeGif(image));
    } else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("bmp")) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        ok = flat.save(path, nullptr, 90);
    } else {
        ok = image.save(path);
    }
    // Whatever the writer, the program must be able to load what we delivered.
    if (ok && QImage(path).size() != image.size()) {
        std::fprintf(stderr, "parlevo_assetgen: %s does not read back\n", qPrintable(path));
        return false;
    }
    if (!ok)
        std::fprintf(stderr, "parlevo_assetgen: cannot write %s\n", qPrintable(path));
    return ok;
}

constexpr int kScales[] = {1, 2};

bool renderSvg(const QString& svgPath, const QString& target)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "parlevo_assetgen: %s is not a valid SVG with a width and height\n",
                     qPrintable(svgPath));
        return false;
    }
    for (int scale : kScales) {
        QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(image.rect()));
        painter.end();
        if (!save(image, PictureScale::pathAtScale(target, scale)))
            return false;
    }
    return true;
}

// The soft background behind dialogs and lists: a light blue-violet wash with a faint diagonal
// lattice of stars, dots and rounded diamonds, low in contrast so text stays readable on it.
QImage tessory(int scale)
{
    const QSize size(800, 600);
    QImage image(size * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient wash(0, 0, size.width(), size.height());
    wash.setColorAt(0, QColor(0xDD, 0xE3, 0xF8));
    wash.setColorAt(1, QColor(0xE6, 0xDE, 0xF6));
    p.fillRect(QRect(QPoint(), size), wash);

    const QColor motif(0xCF, 0xD2, 0xF0), dot(0xD6, 0xD0, 0xEE), line(0xD8, 0xDC, 0xF3);
    p.setPen(QPen(line, 2));
    // Diagonals through every motif: x - y and x + y are multiples of 80 along them.
    for (int k = -640; k <= size.width() + size.height(); k += 80) {
        p.drawLine(k, 0, k + size.height(), size.height());
        p.drawLine(k, 0, k - size.height(), size.height());
    }
    auto star = [](QPointF c, double r) {
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = (i % 2 == 0) ? r : r * 0.45;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath();
        return path;
    };
    p.setPen(Qt::NoPen);
    for (int row = 0; row * 40 <= size.height() + 40; ++row) {
        for (int col = 0; col * 40 <= size.width() + 40; ++col) {
            if ((row + col) % 2 != 0)
                continue;
            const QPointF c(col * 40.0, row * 40.0);
            if (row % 2 == 0 && col % 2 == 0) {
                p.setBrush(motif);
                p.drawPath(star(c, 10));
            } else {
                p.setBrush(dot);
                p.drawEllipse(c, 4.5, 4.5);
            }
        }
    }
    return image;
}

} // namespace

bool makePictures(const QString& sourceDir, const QString& programDir)
{
    const QDir images(QDir(sourceDir).filePath(QStringLiteral("images")));
    const QDir out(QDir(programDir).filePath(QStringLiteral("images")));
    for (const QString& name : images.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        if (!renderSvg(images.filePath(name), out.filePath(name.chopped(4))))
            return false;
    }
    for (int scale : kScales) {
        if (!save(tessory(scale), PictureScale::pathAtScale(out.filePath(QStringLiteral("tessory.jpg")), scale)))
            return false;
    }
    return true;
}

} // namespace Content
