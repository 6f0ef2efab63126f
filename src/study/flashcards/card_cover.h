#pragma once

// The wipe that uncovers a card: on every tick a cover still taller than 10 twips loses a third of
// its height (its top edge stays, so the picture shrinks upwards and the card shows from the bottom).
// A cover of a full card is gone in about 14 ticks.
struct CardCover {
    double fullHeight = 0;  // twips
    double height = 0;      // twips
    bool uncovering = false;

    void cover()
    {
        height = fullHeight;
        uncovering = false;
    }
    void tick();
};
