#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Where the asteroid game hands over to the rest of the program: the top-ten table and the main
// menu. Tests replace them with recorders.
namespace AsteroidRoutes {

bool insertHighScore(std::int32_t score);  // true when the score placed
void showMainMenu();

struct Overrides {
    std::function<bool(std::int32_t)> insertHighScore;
    std::function<void()> showMainMenu;
};
void setOverrides(Overrides overrides);  // an empty Overrides returns to the program's own

} // namespace AsteroidRoutes
