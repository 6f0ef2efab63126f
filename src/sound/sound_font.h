#pragma once

#include <QString>

// The General MIDI soundfont MIDI music is played with: the first of the system's soundfonts that
// exists, smallest first; empty when none is installed. Both the program and the build, which
// renders the delivered music, take it from here, so the two sound alike.
QString soundFontPath();
