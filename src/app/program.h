#pragma once

namespace Program {
// Ends the program: stops the music and leaves the event loop.
void quit();
}
