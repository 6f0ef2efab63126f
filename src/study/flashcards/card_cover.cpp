/*
 * Shrinks the cover by a third each tick until 10 twips remain.
 */
#include "study/flashcards/card_cover.h"

#include <cmath>

void CardCover::tick()
{
    if (height > 10 && uncovering)
        height -= std::floor(height / 3);
    else
        uncovering = false;
}
