#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

// The controls every teacher screen is made of, each with its object name, an accessible name and a
// place given in twips.
namespace TeacherControls {

QPushButton* button(QWidget* parent, const QString& caption, const QString& objectName, double left, double top,
                    double width = 1200, double height = 420);
QLabel* label(QWidget* parent, const QString& text, const QString& objectName, double left, double top, double width,
              double height, double points = 9.75, bool bold = true);
QLineEdit* box(QWidget* parent, const QString& objectName, const QString& accessibleName, double left, double top,
               double width, double height = 360, int maxLength = 32767);
void mask(QLineEdit* box);  // typed characters show as "*"

struct Tool {
    QString caption;
    QString tip;
};
// A toolbar of captioned buttons with tool tips across the top of `parent`; the actions are named
// after their captions.
QToolBar* toolbar(QWidget* parent, std::initializer_list<Tool> tools);
QAction* tool(QToolBar* bar, const QString& caption);

} // namespace TeacherControls

// A teacher window that tells a close from code (going on to the next screen) from the user's close
// box, which does what the screen says: by default the close box ends the program.
class TeacherWindow : public QWidget {
    Q_OBJECT
public:
    explicit TeacherWindow(QWidget* parent = nullptr);
    void closeFromCode();

protected:
    void closeEvent(QCloseEvent* event) override;
    virtual void closedByUser();

private:
    bool closingFromCode_ = false;
};
