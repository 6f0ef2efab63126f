#include "games/asteroids/asteroid_routes.h"

// The high-score window and the main menu live in their own folders; until they are part of the
// build the game simply has no table to place a score in and nowhere else to go.
#if __has_include("dialogs/high_score_form.h")
#include "dialogs/high_score_form.h"
#define PARLEVO_HAS_HIGH_SCORES 1
#endif
#if __has_include("app/main_menu.h")
#include "app/main_menu.h"
#define PARLEVO_HAS_MAIN_MENU 1
#endif

namespace AsteroidRoutes {
namespace {
Overrides& current()
{
    static Overrides o;
    return o;
}
} // namespace

bool insertHighScore(std::int32_t score)
{
    if (current().insertHighScore)
        return current().insertHighScore(score);
#ifdef PARLEVO_HAS_HIGH_SCORES
    return InsertHighScore(score);
#else
    (void)score;
    return false;
#endif
}

void showMainMenu()
{
    if (current().showMainMenu) {
        current().showMainMenu();
        return;
    }
#ifdef PARLEVO_HAS_MAIN_MENU
    First::showMainMenu();
#endif
}

void setOverrides(Overrides overrides) { current() = std::move(overrides); }

} // namespace AsteroidRoutes
