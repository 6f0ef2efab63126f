/*
 * Sends the asteroid game's two hand-overs, placing a score in the high-score table and showing
 * the main menu, to a replacement function when one is set, and otherwise to the program's own.
 */
#include "games/asteroids/asteroid_routes.h"

#include "app/main_menu.h"
#include "dialogs/high_score_form.h"

namespace AsteroidRoutes {
namespace {
Overrides& current()
{
    // Made on first use, so setOverrides works before or after any hand-over.
    static Overrides o;
    return o;
}
} // namespace

bool insertHighScore(std::int32_t score)
{
    if (current().insertHighScore)
        return current().insertHighScore(score);
    return InsertHighScore(score);
}

void showMainMenu()
{
    if (current().showMainMenu) {
        current().showMainMenu();
        return;
    }
    First::showMainMenu();
}

// An Overrides with both functions empty makes each route fall back to the program's own.
void setOverrides(Overrides overrides) { current() = std::move(overrides); }

} // namespace AsteroidRoutes
