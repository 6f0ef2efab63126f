/*
 * Draws a random slot from 1 to WordCount and draws again while the French word there is longer
 * than maxLength. With 3 pairs, the limit is 6, and the seventh redraw ends the loop with found
 * false.
 */
#include "data/word_draw.h"

#include "data/app_state.h"
#include "platform/random.h"

#include <algorithm>

WordDraw DrawShortWord(const LoadedList& list, int maxLength, bool reseedEachDraw)
{
    WordDraw draw;
    const int count = list.WordCount;
    if (count <= 0 || count > LoadedList::MaxWords)
        return draw;

    auto drawOnce = [&] {
        if (reseedEachDraw)
            Randomize();
        // Clamping keeps the index inside slots 1 to count whatever RandomOneTo returns.
        draw.index = std::clamp(RandomOneTo(count), 1, count);
    };
    const int limit = 2 * count;
    drawOnce();
    while (list.FrenchWords[draw.index].size() > maxLength && draw.redraws <= limit) {
        drawOnce();
        ++draw.redraws;
    }
    draw.found = draw.redraws <= limit;
    return draw;
}
