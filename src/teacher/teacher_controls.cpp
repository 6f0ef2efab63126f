#include "teacher/teacher_controls.h"

#include "app/program.h"
#include "platform/twips.h"
#include "platform/window_style.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace TeacherControls {

QPushButton* button(QWidget* parent, const QString& caption, const QString& objectName, double left, double top,
                    double width, double height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAccessibleName(caption);
    b->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    WindowStyle::setTwipsGeometry(b, left, top, width, height);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const QString& objectName, double left, double top, double width,
              double height, double points, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAccessibleName(text);
    l->setWordWrap(true);
    l->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), points, bold));
    WindowStyle::setTwipsGeometry(l, left, top, width, height);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& objectName, const QString& accessibleName, double left, double top,
               double width, double height, int maxLength)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleName);
    b->setMaxLength(maxLength);
    b->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75));
    WindowStyle::setTwipsGeometry(b, left, top, width, height);
    return b;
}

void mask(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

QToolBar* toolbar(QWidget* parent, std::initializer_list<Tool> tools)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setStyleSheet(QStringLiteral("QToolBar { background: #F1FAEE; border-bottom: 1px solid #2B2D42; spacing: 2px; }"
                                      "QToolButton { font: bold 9pt 'Liberation Sans'; padding: 3px 6px; }"));
    for (const Tool& t : tools) {
        QAction* a = bar->addAction(t.caption);
        a->setObjectName(t.caption);
        a->setToolTip(t.tip);
        if (QWidget* w = bar->widgetForAction(a)) {
            w->setObjectName(t.caption);
            w->setAccessibleName(t.caption);
        }
    }
    bar->setGeometry(0, 0, parent->width(), bar->sizeHint().height());
    return bar;
}

QAction* tool(QToolBar* bar, const QString& caption) { return bar->findChild<QAction*>(caption); }

} // namespace TeacherControls

TeacherWindow::TeacherWindow(QWidget* parent) : QWidget(parent) {}

void TeacherWindow::closeFromCode()
{
    closingFromCode_ = true;
    close();
}

void TeacherWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!closingFromCode_)
        closedByUser();
}

void TeacherWindow::closedByUser() { Program::quit(); }
