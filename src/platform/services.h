#pragma once

class Prompts;
class QString;

// The program-wide services that windows use and tests replace: prompts and the beep. main() installs
// the real ones; the random generator has its own switch (random.h), timers theirs (timer.h), folders
// theirs (folders.h), navigation its own (navigation.h) and sound its own (sound/sound_system.h).
namespace Services {

Prompts& prompts();

// An OK box, unless the same text was shown already in this run: a problem with the data folder is
// told once, not again at every return to the main menu. Installing prompts starts afresh.
void tellOnce(const QString& title, const QString& text);

void setPrompts(Prompts* prompts);

} // namespace Services
