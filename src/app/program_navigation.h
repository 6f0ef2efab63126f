#pragma once

#include "platform/navigation.h"

// The program's own way home: the real main menu, list chooser and top-ten table.
class ProgramNavigation final : public Navigation {
public:
    void showMainMenu() override;
    void quit() override;
    bool insertHighScore(std::int32_t score, const QString& promptStart, const QString& emptyInitials) override;
    void showListChooser() override;
};
