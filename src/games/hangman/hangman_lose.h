#pragma once

#include "dialogs/word_result_window.h"

class Hangman;

// "Vous Avez Perdu!": the word that was not found.
class LoseForm : public WordResultWindow {
    Q_OBJECT
public:
    explicit LoseForm(Hangman* game);
};
