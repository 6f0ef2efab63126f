#pragma once

#include "dialogs/word_result_window.h"

class Scramble;

// "Vous Avez Perdu!": the word that was not found. Nothing is scored.
class ScrambleLose : public WordResultWindow {
    Q_OBJECT
public:
    explicit ScrambleLose(Scramble* game);
};
