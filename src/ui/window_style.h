#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QWidget;

// The shapes every window of the program takes, and the small conversions their layouts are written
// in (colours as 0x00BBGGRR, sizes in twips, fonts in points).
namespace WindowStyle {

QColor bgr(quint32 value);  // 0x00BBGGRR
QFont font(const QString& family, double points, bool bold = false, bool italic = false, bool underline = false);
QFont serif(double points, bool bold = true, bool italic = false, bool underline = false);  // Times New Roman

// Fonts the layouts were measured in, mapped to the metric-compatible fonts we ship with.
void installFontSubstitutes();

void setBackgroundColour(QWidget* widget, quint32 bgrValue);
void setTextColour(QWidget* widget, quint32 bgrValue);
// The title across the top of a game's options window (7200 twips wide): bold italic serif in ink blue.
QLabel* addOptionsTitle(QWidget* window, const QString& text);

// A thin dark halo around a light text, so that it stays legible over a light or busy picture.
void outlineText(QWidget* widget);

// A play window, maximised by the window manager; no minimise button.
void makePlayWindow(QWidget* window, const QString& caption, quint32 bgrBackground);
// A fixed-size dialog of the given size in twips, centred on the screen; `kind` Qt::Window for a fixed
// window that stands on its own rather than over another.
void makeFixedDialog(QWidget* window, const QString& caption, double widthTwips, double heightTwips,
                     Qt::WindowType kind = Qt::Dialog);
void centreOnScreen(QWidget* window);  // in the work area
QSize screenSize();
// The screen less the panels and docks (the whole screen when there are none): where windows go.
QRect workArea();

// A picture of the program's images folder, read in the format its name ends with (left to guess,
// Qt tries every picture plugin it has before its own PNG and BMP readers, and loads them all), at
// the scale of the screens: on a dense screen the one drawn at twice the size, which shows at the
// same size, only finer.
QPixmap picture(const QString& imageName);
// Loads the reader for pictures in `format` (a file name ending: "gif") without reading any picture.
// Each reader is a library the system's loader loads once; a window that would load it on its way to
// the screen can have it loaded in advance.
void loadPictureReader(const QByteArray& format);

// A picture of the program's images folder stretched over `parent` (or over the rectangle given),
// kept behind every other child. The students' screens are French, so a reader names it in French
// unless the caller gives another name.
QLabel* addBackgroundPicture(QWidget* parent, const QString& imageName,
                             const QString& accessibleName = QStringLiteral("image de fond"));
void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height);

// The captioned frames of the options windows (rules, sound, speed): cream text on a navy panel,
// readable over any background picture. Places in twips.
QGroupBox* addOptionsFrame(QWidget* parent, const QString& name, const QString& title, double left, double top,
                           double width, double height);
// A word-wrapped text in Times New Roman 11, named and readable by screen readers, at a place in twips.
QLabel* addText(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Windows that close, or come back to the front, when another window of the program becomes
// active. Message and input boxes that a window raises itself do not count.
void closeWhenOtherWindowActivates(QWidget* window);
// `onlyWhile`, when given, is asked each time: the window comes back only while it says so (a window
// that gives way to another window that stays in front, such as the high-score table).
void stayInFront(QWidget* window, bool beep, std::function<bool()> onlyWhile = {});
void markAsPrompt(QWidget* promptWindow);

} // namespace WindowStyle
