#pragma once

#include <QString>
#include <array>

// The ten activities in the order of the main menu's tiles (tile number = ActivityIndex = the
// activity's record in highscores.dat).
struct Activity {
    int tile;
    const char* caption;  // as on the tile, "Guillotine " with its trailing blank
    double captionPoints;
    const char* activityName;
};

inline constexpr std::array<Activity, 10> ActivityTable = {{
    {0, "Quiz Vocabulaire", 18, "Quiz"},
    {1, "Guillotine ", 20.25, "Hangman"},
    {2, "Embrouillement", 18, "Scramble"},
    {3, "Concentration", 20.25, "Concentration"},
    {4, "Voleur!", 20.25, "Safe Cracker"},
    {5, "Lettre Chute", 20.25, "Letter Drop"},
    {6, "Mot Zap", 20.25, "Word Zap"},
    {7, "Cartes D'\u00C9tudes", 18, "Flash Cards"},
    {8, "Recherche De Mot", 15.75, "Word Search"},
    {9, "Ast\u00E9ro\u00EFdes!", 20.25, "Asteroid Blast"},
}};

inline QString tileCaption(int tile) { return QString::fromUtf8(ActivityTable.at(tile).caption); }
