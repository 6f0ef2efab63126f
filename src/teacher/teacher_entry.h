#pragma once

#include <functional>

// The main menu's "Professeur" button: opens the password gate over the menu. `closeMainMenu` runs
// when the right password opens Teacher Management.
void openPasswordGate(std::function<void()> closeMainMenu);
