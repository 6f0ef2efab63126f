/*
 * Holds the single AppState, created on first call, and the fixed-width formatter.
 */
#include "data/app_state.h"

AppState& appState()
{
    static AppState state;
    return state;
}

void resetAppState() { appState() = AppState{}; }

QString fixedWidth(const QString& value, int width)
{
    // At width 3, "abcd" gives "abc" and "a" gives "a" plus two blanks.
    return value.left(width).leftJustified(width, QLatin1Char(' '));
}
