/*
 * Helpers every window is built with: colour and font conversions, window shapes, pictures read
 * from the images folder, and watchers that act when another window of the program becomes active.
 * Places arrive in twips and are turned into pixels by Twips, and colours arrive as 0x00BBGGRR and
 * go through bgr. makeFixedDialog also registers the window for Escape with KeyboardAccess.
 */
#include "ui/window_style.h"

#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace WindowStyle {

// Takes the low byte as red, the next as green and the third as blue, ignoring the top byte:
// 0x00112233 gives red 0x33, green 0x22, blue 0x11.
QColor bgr(quint32 value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont serif(double points, bool bold, bool italic, bool underline)
{
    return font(QStringLiteral("Times New Roman"), points, bold, italic, underline);
}

void installFontSubstitutes()
{
    // Qt turns to a listed family, in list order, only when the named one is missing.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

void setBackgroundColour(QWidget* widget, quint32 bgrValue)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, bgr(bgrValue));
    widget->setPalette(p);
    // Child widgets do not paint their Window colour unless auto-fill is on, so without this the
    // colour would not show.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, quint32 bgrValue)
{
    QPalette p = widget->palette();
    // Setting all three roles covers label text, button captions and edit text alike.
    p.setColor(QPalette::WindowText, bgr(bgrValue));
    p.setColor(QPalette::ButtonText, bgr(bgrValue));
    p.setColor(QPalette::Text, bgr(bgrValue));
    widget->setPalette(p);
}

QSize screenSize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {800, 600};
}

void centreOnScreen(QWidget* window)
{
    const QSize screen = screenSize();
    // Centres on the whole primary screen using the window's current size, so the window must be
    // sized first: a 600-pixel-wide window on a 1920-pixel screen goes to x 660. A window larger
    // than the screen gets a negative position.
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

void makePlayWindow(QWidget* window, const QString& caption, quint32 bgrBackground)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundColour(window, bgrBackground);
    window->setGeometry(QRect(QPoint(0, 0), screenSize()));
    window->setWindowState(Qt::WindowMaximized);
}

void makeFixedDialog(QWidget* window, const QString& caption, double widthTwips, double heightTwips, Qt::WindowType kind)
{
    // A title and a close box only: no minimise or maximise button, and a size of its own that the
    // window manager may not change (a fixed size is how it learns that the window cannot be
    // maximised).
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The fixed size is set before centreOnScreen, which reads the window's width and height.
    window->setFixedSize(Twips::size(widthTwips, heightTwips));
    centreOnScreen(window);
    KeyboardAccess::closeOnEscape(window);
}

QLabel* addOptionsTitle(QWidget* window, const QString& text)
{
    auto* title = new QLabel(text, window);
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(text);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(serif(24, true, true));
    setTextColour(title, 0x00573D1D);
    // Spans the full 7200-twip width so the centred text sits in the middle of the options window.
    setTwipsGeometry(title, 0, 120, 7200, 700);
    return title;
}

void outlineText(QWidget* widget)
{
    auto* halo = new QGraphicsDropShadowEffect(widget);
    // A zero offset with a blur spreads the shadow evenly on every side, making a halo rather than
    // a drop shadow.
    halo->setOffset(0, 0);
    halo->setBlurRadius(5);
    halo->setColor(QColor(0x1D, 0x35, 0x57));  // the navy of the program's pictures
    widget->setGraphicsEffect(halo);
}

QPixmap picture(const QString& imageName)
{
    // The format comes from the name's suffix and auto-detection is off, so only that format's
    // reader is tried; a file that fails to read gives a null pixmap.
    QImageReader reader(Folders::imagePath(imageName), QFileInfo(imageName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void loadPictureReader(const QByteArray& format)
{
    // An empty buffer gives the reader nothing to decode, so canRead only looks up the format's
    // handler.
    QBuffer nothing;
    QImageReader reader(&nothing, format);
    reader.setAutoDetectImageFormat(false);
    reader.canRead();  // finds the format's reader, loading its plugin, and reads nothing
}

QLabel* addBackgroundPicture(QWidget* parent, const QString& imageName, const QString& accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("BackgroundPicture"));
    label->setAccessibleName(accessibleName);
    label->setScaledContents(true);
    label->setPixmap(picture(imageName));
    // The picture covers the parent's rectangle at this moment and does not follow later resizes.
    // lower puts it beneath existing siblings, and children created afterwards stack above it
    // anyway.
    label->setGeometry(parent->rect());
    label->lower();
    return label;
}

void setTwipsGeometry(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

QGroupBox* addOptionsFrame(QWidget* parent, const QString& name, const QString& title, double left, double top,
                           double width, double height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setAccessibleName(title);
    // The QLabel and QRadioButton rule reaches the frame's children, and the top margin leaves
    // room for the title box drawn over the border.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { color: #F1FAEE; font-weight: bold; border: 2px solid #2B2D42; border-radius: 6px; margin-top: 14px;"
        " background: rgba(29, 53, 87, 200); }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 6px; background: #1D3557;"
        " border: 2px solid #2B2D42; border-radius: 4px; }"
        "QLabel, QRadioButton { color: #F1FAEE; }"));
    frame->setFont(serif(12));
    setTwipsGeometry(frame, left, top, width, height);
    return frame;
}

QLabel* addText(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height, Qt::Alignment align)
{
    return Controls::label(
        parent, name, text,
        Controls::Look().withFont(serif(11, false)).aligned(align).wrapped().at({left, top, width, height}));
}

void markAsPrompt(QWidget* promptWindow) { promptWindow->setProperty("parlevoPrompt", true); }

namespace {

bool isPrompt(const QWidget* w) { return w && w->property("parlevoPrompt").toBool(); }

// Watches a window lose the activation and, once the new active window is known, calls back when that
// window is another of ours (not a message box and not a window of another program).
class ActivationWatcher : public QObject {
public:
    ActivationWatcher(QWidget* window, std::function<void(QWidget*)> onOther)
        : QObject(window), window_(window), onOther_(std::move(onOther))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowDeactivate) {
            QPointer<QWidget> self = window_;
            // The check waits for the next turn of the event loop. self is a guarded pointer, so a
            // window that is deleted or hidden by then is left alone.
            QTimer::singleShot(0, this, [this, self] {
                if (!self || !self->isVisible())
                    return;
                QWidget* active = QApplication::activeWindow();
                // An active window that self is an ancestor of counts as its own and triggers
                // nothing.
                if (active && active != self && !isPrompt(active) && !self->isAncestorOf(active))
                    onOther_(self);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void(QWidget*)> onOther_;
};

} // namespace

void closeWhenOtherWindowActivates(QWidget* window)
{
    // The watcher is a child of the window, so it is deleted with it; each call adds another
    // watcher.
    new ActivationWatcher(window, [](QWidget* w) { w->close(); });
}

void stayInFront(QWidget* window, bool beep, std::function<bool()> onlyWhile)
{
    new ActivationWatcher(window, [beep, onlyWhile = std::move(onlyWhile)](QWidget* w) {
        // An empty onlyWhile always lets the window come back; a given one is asked each time
        // another window becomes active.
        if (onlyWhile && !onlyWhile())
            return;
        w->raise();
        w->activateWindow();
        // The beep goes through the Prompts service rather than straight to Qt.
        if (beep)
            Services::prompts().beep();
    });
}

} // namespace WindowStyle
