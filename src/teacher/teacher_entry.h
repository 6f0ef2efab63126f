#pragma once

class QWidget;

// The main menu's "Professeur" button: opens the password gate over the menu.
void openPasswordGate(QWidget* mainMenu);
