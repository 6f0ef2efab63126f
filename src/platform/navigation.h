#pragma once

#include <QString>
#include <cstdint>

// Where a window hands over to the rest of the program: back to the main menu, the end of the
// program, the top-ten table and the list chooser. The activities call these instead of the shell's
// windows, so that every layer below the shell stays free of it; main() installs the program's own,
// tests a recorder.
class Navigation {
public:
    virtual ~Navigation() = default;

    // Creates the main menu anew and shows it.
    virtual void showMainMenu() = 0;
    // Ends the program: the music stops and the event loop ends.
    virtual void quit() = 0;
    // Offers a score to the current activity's top ten; true when it placed (see InsertHighScore).
    virtual bool insertHighScore(std::int32_t score, const QString& promptStart = QStringLiteral("You placed number "),
                                 const QString& emptyInitials = QString()) = 0;
    // Shows the list chooser again, as when the activity's tile was clicked.
    virtual void showListChooser() = 0;
};

namespace Services {

// Until main() or a test installs one, nothing opens, nothing places and the program goes on.
Navigation& navigation();
void setNavigation(Navigation* navigation);

} // namespace Services
