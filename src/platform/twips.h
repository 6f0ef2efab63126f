#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Screen layouts are written in twips (1/1440 inch of the screen's logical resolution): 15 twips a
// pixel at 96 dpi. These helpers convert with the primary screen's logical DPI (96 when there is no
// screen, as in rule tests).
namespace Twips {

double perPixel();
int toPixels(double twips);
double fromPixels(double pixels);
QPoint point(double left, double top);
QSize size(double width, double height);
QRect rect(double left, double top, double width, double height);

// For tests that check layouts at a given resolution; 0 returns to the screen's own DPI.
void overrideDpi(double dpi);

} // namespace Twips
