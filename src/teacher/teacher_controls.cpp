/*
 * Builds the teacher screens' widgets with one shared look: buttons, labels and line edits placed
 * in twips and set in "MS Sans Serif", the fixed frame with its background colour and picture, and
 * the list windows' six-action toolbar. Each maker gives the new widget to the `parent` passed in,
 * so Qt frees it with that window. `acceptListName` is the one check with a side effect: a refused
 * name raises a message through the program's prompt service.
 */
#include "teacher/teacher_controls.h"

#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace TeacherControls {

QPushButton* button(QWidget* parent, const QString& caption, const QString& objectName, double left, double top,
                    double width, double height)
{
    // Every button gets the same bold 9.75-point font; only the caption, name and twips rectangle
    // differ.
    return Controls::button(parent, objectName, caption,
                            Controls::Look()
                                .withFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75, true))
                                .at({left, top, width, height}));
}

QLabel* label(QWidget* parent, const QString& text, const QString& objectName, double left, double top, double width,
              double height, double points, bool bold)
{
    // `wrapped()` lets a long text break over lines inside the given width; size and weight come
    // from the caller, 9.75 bold by default.
    return Controls::label(parent, objectName, text,
                           Controls::Look()
                               .withFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), points, bold))
                               .wrapped()
                               .at({left, top, width, height}));
}

QLineEdit* box(QWidget* parent, const QString& objectName, const QString& accessibleName, double left, double top,
               double width, double height, int maxLength)
{
    // Made directly rather than through `Controls`, with a plain 9.75-point font since no bold
    // flag is passed.
    auto* b = new QLineEdit(parent);
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleName);
    // The caller's limit, 32767 characters by default, caps what can be typed or pasted.
    b->setMaxLength(maxLength);
    b->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75));
    WindowStyle::setTwipsGeometry(b, left, top, width, height);
    return b;
}

void appendAndFocus(QLineEdit* box, QChar letter)
{
    // The letter always goes to the end, wherever the cursor or selection was.
    box->setText(box->text() + letter);
    box->setFocus(Qt::OtherFocusReason);
}

void mask(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    // The style sheet sets the masking character itself rather than leaving it to the platform's
    // style.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

void setUp(QWidget* window, const QString& caption, double widthTwips, double heightTwips, Frame frame)
{
    // `Frame::Window` makes a top-level screen of its own; any other value gives a dialog.
    WindowStyle::makeFixedDialog(window, caption, widthTwips, heightTwips,
                                 frame == Frame::Window ? Qt::Window : Qt::Dialog);
    WindowStyle::setBackgroundColour(window, 0x00FF8080);
    WindowStyle::addBackgroundPicture(window, QStringLiteral("tessory.jpg"), QStringLiteral("background picture"));
}

QToolBar* listToolbar(QWidget* parent, const QString& exitCaption, const QString& exitTip,
                      const std::array<std::function<void()>, 6>& actions)
{
    // The order here is the order of `actions`: `actions[0]` runs for "Add Word" and `actions[5]`
    // for the window's way out, so callers must pass the callbacks in this order.
    const std::pair<QString, QString> tools[] = {
        {QStringLiteral("Add Word"), QStringLiteral("Add a word to the list")},
        {QStringLiteral("Delete Word"), QStringLiteral("Delete Selected word")},
        {QStringLiteral("Edit Word"), QStringLiteral("Edit selected word")},
        {QStringLiteral("Rename List"), QStringLiteral("Rename this vocabulary list")},
        {QStringLiteral("Save and Quit"), QStringLiteral("Save changes and quit")},
        {exitCaption, exitTip},
    };
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setStyleSheet(QStringLiteral("QToolBar { background: #F1FAEE; border-bottom: 1px solid #2B2D42; spacing: 2px; }"
                                      "QToolButton { font: bold 9pt 'Liberation Sans'; padding: 3px 6px; }"));
    for (int i = 0; i < 6; ++i) {
        const auto& [caption, tip] = tools[i];
        QAction* a = bar->addAction(caption);
        a->setObjectName(caption);
        a->setToolTip(tip);
        // With `parent` as context, the connection goes when the window is destroyed.
        QObject::connect(a, &QAction::triggered, parent, actions[i]);
        // The tool button made for the action is named as well, so it can be found by name and is
        // announced by its caption; it is skipped if the bar made none.
        if (QWidget* w = bar->widgetForAction(a)) {
            w->setObjectName(caption);
            w->setAccessibleName(caption);
        }
    }
    // Set once from the parent's width at this moment; the height is the bar's own preferred
    // height.
    bar->setGeometry(0, 0, parent->width(), bar->sizeHint().height());
    return bar;
}

bool acceptListName(const QString& name)
{
    // Only an all-blank name is refused: "   " fails, while " Verbs " passes untrimmed.
    if (!name.trimmed().isEmpty())
        return true;
    Services::prompts().ok(QStringLiteral("Hey!"), QStringLiteral("You need to type a name for the list."));
    return false;
}

} // namespace TeacherControls
