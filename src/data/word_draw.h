#pragma once

#include <QString>

struct LoadedList;

// Draws a word of the loaded list (slots 1 to WordCount) that is short enough for a game. A long word
// is drawn again; after 2 x WordCount + 1 extra draws the game gives up, even when that last draw was
// short enough, so a list of only long words fails after a bounded number of draws. A list with no
// pairs fails at once rather than playing whatever an earlier list left in slot 1.
struct WordDraw {
    int index = 0;    // slot of the word drawn last
    int redraws = 0;  // draws after the first
    bool found = false;
};

// `reseedEachDraw`: re-seed the generator from the clock before every draw, as some games do.
WordDraw DrawShortWord(const LoadedList& list, int maxLength, bool reseedEachDraw);
