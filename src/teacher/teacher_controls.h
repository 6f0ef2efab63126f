#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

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
// Puts a letter from the accent strip at the end of `box` and gives `box` the keyboard, so that the
// teacher types on there (and a Space does not press the strip's button again).
void appendAndFocus(QLineEdit* box, QChar letter);

// Whether a typed list name may be used: an empty or all-blank name is refused with a message.
bool acceptListName(const QString& name);

// Text on the management screens' light picture.
constexpr quint32 Ink = 0x0057351D;

// The management screens' look: fixed size in twips, centred, blue under the picture tessory.jpg. A
// Window (rather than a Dialog) is a screen of its own, as the menu and the list windows are.
enum class Frame { Dialog, Window };
void setUp(QWidget* window, const QString& caption, double widthTwips, double heightTwips, Frame frame = Frame::Dialog);

// The toolbar of the list windows across the top of `parent`: "Add Word", "Delete Word", "Edit Word",
// "Rename List", "Save and Quit" and the window's own way out, with their tool tips. The actions are
// named after their captions and call `actions` in that order.
QToolBar* listToolbar(QWidget* parent, const QString& exitCaption, const QString& exitTip,
                      const std::array<std::function<void()>, 6>& actions);

} // namespace TeacherControls
