#include "app/activity_routes.h"

#include "games/asteroids/rock_crusher_options.h"
#include "games/concentration/con_skill.h"
#include "games/hangman/hangman_window.h"
#include "games/safecracker/safe_cracker_window.h"
#include "games/scramble/scramble_window.h"
#include "games/wordsearch/word_search_options.h"

namespace {

enum class Chooser { Stays, Closes };

struct Route {
    const char* activityName;
    void (*open)(QWidget* chooser);  // nullptr until the activity exists
    Chooser chooser;
};

// One line per activity: the screen that follows the list chooser.
const Route kRoutes[] = {
    {"Quiz", nullptr, Chooser::Stays},
    {"Flash Cards", nullptr, Chooser::Stays},
    {"Hangman", &openHangman, Chooser::Closes},
    {"Scramble", &openScramble, Chooser::Closes},
    {"Concentration", &openConcentration, Chooser::Stays},
    {"Letter Drop", nullptr, Chooser::Stays},
    {"Word Zap", nullptr, Chooser::Stays},
    {"Safe Cracker", &openSafeCracker, Chooser::Closes},
    {"Word Search", &openWordSearchOptions, Chooser::Stays},
    {"Asteroid Blast", &openAsteroidsOptions, Chooser::Stays},
};

} // namespace

bool openActivityAfterChooser(const QString& activityName, QWidget* chooser)
{
    for (const Route& route : kRoutes) {
        if (activityName == QLatin1String(route.activityName) && route.open) {
            route.open(chooser);
            return route.chooser == Chooser::Closes;
        }
    }
    return false;  // any other value: nothing opens and the chooser stays
}
