#pragma once

namespace StartUp {
// Shows the black backdrop and the banner, which goes on to the main menu.
void begin();
}
