/*
 * Converts twip measures to pixels and back through the logical DPI: a test override when it is
 * positive, else the primary screen's horizontal logical DPI when a GUI application runs, else 96.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {
namespace {
double dpiOverride = 0;

double logicalDpi()
{
    if (dpiOverride > 0)
        return dpiOverride;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInchX();
    }
    return 96.0;
}
} // namespace

void overrideDpi(double dpi) { dpiOverride = dpi; }

double perPixel() { return 1440.0 / logicalDpi(); }

// At 96 dpi a pixel is 15 twips, so 100 twips is 6.67 pixels and rounds to 7.
int toPixels(double twips) { return static_cast<int>(std::lround(twips / perPixel())); }

double fromPixels(double pixels) { return pixels * perPixel(); }

QPoint point(double left, double top) { return {toPixels(left), toPixels(top)}; }

QSize size(double width, double height) { return {toPixels(width), toPixels(height)}; }

QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}

} // namespace Twips
