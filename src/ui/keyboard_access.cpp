#include "ui/keyboard_access.h"

#include "ui/clickable_label.h"
#include "ui/focus_ring.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

const char* const kClosesOnEscape = "parlevoClosesOnEscape";
const char* const kGroup = "parlevoKeyGroup";
const char* const kOwnFocus = "parlevoOwnFocus";

QString groupOf(const QWidget* w) { return w->property(kGroup).toString(); }

bool takesTab(const QWidget* w, const QWidget* window)
{
    return w->window() == window && !w->isWindow() && w->isEnabled() && w->isVisibleTo(window) &&
           (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const FocusRing*>(w);
}

// Controls that act as a whole when chosen: the arrows move between them by place on the screen.
bool movesByArrows(const QWidget* w)
{
    return !groupOf(w).isEmpty() || qobject_cast<const ClickableLabel*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QToolButton*>(w) || qobject_cast<const QCheckBox*>(w);
}

QRect placeIn(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// The nearest control in the direction of the arrow: the one straight that way wins over one off to
// the side, so the arrows walk rows and columns as the eye reads them.
QWidget* nearestTowards(QWidget* from, int key)
{
    QWidget* window = from->window();
    const QRect start = placeIn(from, window);
    const QString group = groupOf(from);
    QWidget* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == from || !takesTab(w, window) || (!group.isEmpty() && groupOf(w) != group))
            continue;
        const QRect r = placeIn(w, window);
        int ahead = 0;  // how far the candidate lies in the arrow's direction
        int aside = 0;  // how far off the line it lies
        switch (key) {
        case Qt::Key_Left:
            ahead = start.left() - r.right();
            aside = std::max({0, r.top() - start.bottom(), start.top() - r.bottom()});
            break;
        case Qt::Key_Right:
            ahead = r.left() - start.right();
            aside = std::max({0, r.top() - start.bottom(), start.top() - r.bottom()});
            break;
        case Qt::Key_Up:
            ahead = start.top() - r.bottom();
            aside = std::max({0, r.left() - start.right(), start.left() - r.right()});
            break;
        default:
            ahead = r.top() - start.bottom();
            aside = std::max({0, r.left() - start.right(), start.left() - r.right()});
            break;
        }
        if (ahead < 0)
            continue;
        const long long score = static_cast<long long>(ahead) + 4LL * aside;
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

// Tab from a group goes to the next control outside it, in the window's Tab order.
QWidget* nextOutsideGroup(QWidget* from, bool forward)
{
    QWidget* window = from->window();
    const QString group = groupOf(from);
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (takesTab(w, window) && groupOf(w) != group)
            return w;
    }
}

QPushButton* defaultButtonOf(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->window() == window && button->isVisibleTo(window) && button->isEnabled())
            return button;
    }
    return nullptr;
}

QMenuBar* menuBarOf(QWidget* window)
{
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() == window && bar->isVisibleTo(window) && bar->isEnabled())
            return bar;
    }
    return nullptr;
}

bool isActivationKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

KeyboardAccess::KeyboardAccess(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardAccess::~KeyboardAccess()
{
    QCoreApplication::instance()->removeEventFilter(this);
    delete ring_.data();
}

void KeyboardAccess::closeOnEscape(QWidget* window, bool on) { window->setProperty(kClosesOnEscape, on); }

void KeyboardAccess::joinGroup(QWidget* control, const char* group)
{
    control->setProperty(kGroup, QString::fromLatin1(group));
}

bool KeyboardAccess::activates(const QKeyEvent* key)
{
    const int code = key->key();
    return (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space) && !key->isAutoRepeat() &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void KeyboardAccess::drawsOwnFocus(QWidget* control) { control->setProperty(kOwnFocus, true); }

FocusRing* KeyboardAccess::visibleRing() const { return ring_ && ring_->isVisible() ? ring_.data() : nullptr; }

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            break;
        if (!keyboardInUse_ && key->key() != Qt::Key_unknown) {
            keyboardInUse_ = true;
            scheduleRing();
        }
        // A key goes first to the control with the keyboard, then up through its parents to the
        // window while nobody takes it.
        QWidget* focus = QApplication::focusWidget();
        if (widget == focus && keyAtFocus(widget, key))
            return true;
        if (widget->isWindow() && keyAtWindow(widget, key))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (keyboardInUse_) {
            keyboardInUse_ = false;
            scheduleRing();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        scheduleRing();
        break;
    case QEvent::Show:
        // A window that has not chosen where the keyboard starts gives it to its default button, so
        // Return at once does what the window is for (and not, say, "Quitter" made before it).
        if (auto* window = qobject_cast<QWidget*>(watched);
            window && window->isWindow() && !qobject_cast<QDialog*>(window) && !window->focusWidget()) {
            if (QPushButton* button = defaultButtonOf(window))
                button->setFocus(Qt::OtherFocusReason);
        }
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
        if (ring_ && ring_->target() && watched != ring_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == ring_->target() || widget->isAncestorOf(ring_->target())))
                scheduleRing();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardAccess::keyAtFocus(QWidget* focus, QKeyEvent* key)
{
    const int code = key->key();
    if ((code == Qt::Key_Tab || code == Qt::Key_Backtab) && !groupOf(focus).isEmpty() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (QWidget* next = nextOutsideGroup(focus, code == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)))
            next->setFocus(code == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if ((code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Up || code == Qt::Key_Down) &&
        key->modifiers() == Qt::NoModifier && movesByArrows(focus)) {
        if (QWidget* next = nearestTowards(focus, code))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (isActivationKey(code) && !key->isAutoRepeat()) {
        // A push button takes Return itself only in a dialog or as the default button.
        if (auto* button = qobject_cast<QPushButton*>(focus);
            button && !button->autoDefault() && !button->isDefault()) {
            button->click();
            return true;
        }
        if (auto* button = qobject_cast<QToolButton*>(focus)) {
            button->click();
            return true;
        }
    }
    if (code == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
        if (QMenuBar* bar = menuBarOf(focus->window())) {
            for (QAction* action : bar->actions()) {
                if (action->isVisible() && action->isEnabled()) {
                    bar->setActiveAction(action);
                    // Its first item is lit, so Return at once takes it, as in any desktop menu.
                    if (QMenu* menu = action->menu()) {
                        for (QAction* item : menu->actions()) {
                            if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                                menu->setActiveAction(item);
                                break;
                            }
                        }
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

bool KeyboardAccess::keyAtWindow(QWidget* window, QKeyEvent* key)
{
    // A dialog of Qt's own answers Return and Escape itself.
    if (qobject_cast<QDialog*>(window) || key->modifiers() & ~(Qt::KeypadModifier))
        return false;
    if (key->key() == Qt::Key_Escape && window->property(kClosesOnEscape).toBool()) {
        window->close();
        return true;
    }
    if (isActivationKey(key->key()) && !key->isAutoRepeat()) {
        if (QPushButton* button = defaultButtonOf(window)) {
            button->click();
            return true;
        }
    }
    // A game window that keeps the keyboard itself (or where no control has it) opens its menu too.
    if (key->key() == Qt::Key_F10)
        return keyAtFocus(window, key);
    return false;
}

void KeyboardAccess::scheduleRing()
{
    if (ringPending_)
        return;
    ringPending_ = true;
    // Once the focus change, the move or the layout is over, not in the middle of it.
    QTimer::singleShot(0, this, [this] {
        ringPending_ = false;
        placeRing();
    });
}

void KeyboardAccess::placeRing()
{
    QWidget* focus = QApplication::focusWidget();
    const bool wanted = keyboardInUse_ && focus && !focus->isWindow() && focus->isVisible() &&
                        !focus->property(kOwnFocus).toBool() && !qobject_cast<QMenuBar*>(focus) &&
                        focus->window()->windowType() != Qt::Popup;
    if (!wanted) {
        if (ring_)
            ring_->hide();
        return;
    }
    QWidget* window = focus->window();
    if (!ring_ || ring_->parentWidget() != window) {
        delete ring_.data();
        ring_ = new FocusRing(window);
    }
    ring_->surround(focus);
}
