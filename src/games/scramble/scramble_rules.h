#pragma once

#include <QString>
#include <cstdint>

// The rules of one Scramble turn: the scrambled word, the two ways a guess is judged, and the points.
class ScrambleTurn {
public:
    static constexpr int MaxLength = 20;
    static constexpr int PointsPerLetter = 2000;
    static constexpr int PointsPerSecond = 500;
    static constexpr int HintCost = 1000;

    // Enter in the guess box forgives case; the "Entrez" button wants the word exactly.
    enum class Way { EnterKey, EntrezButton };

    // Every character of the word (spaces, apostrophes and hyphens too) in a uniformly random order,
    // drawn position by position with RandomOneTo. The result may equal the word itself.
    static QString scramble(const QString& word);

    static bool isRight(const QString& guess, const QString& word, Way way);

    // What a win adds to the score: 2000 per letter less 500 per second, kept within 32 bits.
    static std::int32_t winPoints(const QString& word, int seconds);
};
