#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The program-wide record every screen reads and writes. Created empty at start-up, never saved.
struct AppState {
    static constexpr int MaxWords = 600;  // slots 1 to 600 of the word arrays; slot 0 is unused

    // Folders and lists
    QString DataFolder;
    QString ListsPath;
    int ActivityIndex = 0;
    QString ActivityName;
    QString CurrentList;
    std::array<QString, MaxWords + 1> FrenchWords;
    std::array<QString, MaxWords + 1> EnglishWords;
    int WordCount = 0;
    QString CurrentFrench;
    QString CurrentEnglish;
    int SoundOn = 0;
    std::int32_t Score = 0;

    // The high-score record being worked on: entries 0 to 10, fixed widths 3 and 7.
    std::array<QString, 11> HighNames;
    std::array<QString, 11> HighScores;

    // Answer choices of the quiz (slots 1 to 4) and Word zap (slots 1 to 5)
    std::array<QString, 6> ChoiceWords;
    int AnswerSlot = 0;

    // Teacher screens
    QString StoredPassword;
    QString NewListName;
    QString EditListName;
    int AddPending = 0;
    int EditPending = 0;
    int SelectedWordIndex = 0;

    // Flash cards
    int CardOrder = 0;
    int CardDirection = 0;
    QString StartLetter;
    int CardPosition = 0;

    // Quiz
    int QuizType = 0;
    int QuestionsLeft = 0;
    int QuestionDirection = 0;
    QString QuestionText;
    int ChosenSlot = 0;
    int CorrectCount = 0;
    int WrongCount = 0;

    // Scramble
    int ScrambleSeconds = 0;

    // Concentration
    int CardCount = 0;

    // Letter drop
    int DropSpeed = 0;
    bool ShowDefinition = false;

    // Word zap and Asteroids
    int GameSpeed = 0;
    bool GameSoundOn = false;
    int FinalScore = 0;

    // Word search
    bool BankShowsFrench = false;
    int PuzzleWordCount = 0;
    int GridSize = 0;
    bool NoDiagonals = false;
    std::array<bool, 301> ChosenWords{};

    // Asteroids
    bool ShowEnglish = false;
    bool ShowStars = false;
};

AppState& appState();
void resetAppState();  // for tests: back to the empty record of start-up

// Storing into the fixed-width high-score fields cuts the value or pads it on the right with blanks.
QString fixedWidth(const QString& value, int width);
