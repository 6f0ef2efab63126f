/*
 * Maps the activity name that the menu stored to the function that opens its next screen, and says
 * whether the list chooser should then close. The lookup walks the table in order and runs only
 * the first entry whose name matches exactly.
 */
#include "app/activity_routes.h"

#include "games/asteroids/asteroids_options.h"
#include "games/concentration/concentration_options.h"
#include "games/hangman/hangman_window.h"
#include "games/letterdrop/letter_drop_options.h"
#include "games/safecracker/safe_cracker_window.h"
#include "games/scramble/scramble_window.h"
#include "games/wordsearch/word_search_options.h"
#include "games/wordzap/word_zap_options.h"
#include "study/flashcards/flash_cards_options.h"
#include "study/quiz/quiz_options.h"

namespace {

// Closes marks the games that open at once; Stays marks the activities that first show an options
// screen over the chooser.
enum class Chooser { Stays, Closes };

struct Route {
    const char* activityName;
    void (*open)(QWidget* chooser);
    Chooser chooser;
};

// One line per activity: the screen that follows the list chooser.
const Route kRoutes[] = {
    {"Quiz", &openQuiz, Chooser::Stays},
    {"Flash Cards", &openFlashCards, Chooser::Stays},
    {"Hangman", &openHangman, Chooser::Closes},
    {"Scramble", &openScramble, Chooser::Closes},
    {"Concentration", &openConcentration, Chooser::Stays},
    {"Letter Drop", &openLetterDrop, Chooser::Stays},
    {"Word Zap", &openWordZap, Chooser::Stays},
    {"Safe Cracker", &openSafeCracker, Chooser::Closes},
    {"Word Search", &openWordSearchOptions, Chooser::Stays},
    {"Asteroid Blast", &openAsteroidsOptions, Chooser::Stays},
};

} // namespace

bool openActivityAfterChooser(const QString& activityName, QWidget* chooser)
{
    for (const Route& route : kRoutes) {
        // The match is exact and case-sensitive. An entry with a null function is passed over, as
        // if its name were unknown.
        if (activityName == QLatin1String(route.activityName) && route.open) {
            route.open(chooser);
            return route.chooser == Chooser::Closes;
        }
    }
    return false;  // any other value: nothing opens and the chooser stays
}
