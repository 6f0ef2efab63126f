#pragma once

#include "dialogs/word_result_window.h"

class Hangman;

// "Vous avez gagné!": the word found, with the Frenchman as he was at the start.
class youwin : public WordResultWindow {
    Q_OBJECT
public:
    explicit youwin(Hangman* game);
};
