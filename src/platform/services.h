#pragma once

class Prompts;
class SoundSystem;

// The program-wide services that windows use and tests replace: prompts and the beep, and sound.
// main() installs the real ones; the random generator has its own switch (random.h), timers theirs
// (timer.h) and folders theirs (folders.h).
namespace Services {

Prompts& prompts();
SoundSystem& sound();

void setPrompts(Prompts* prompts);
void setSound(SoundSystem* sound);

} // namespace Services
