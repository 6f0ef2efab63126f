#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The program's state, in one record per concern. Each record is owned by the windows named above
// it: they fill it in, and the windows after them in the same run read it. Rules never reach the
// global record; they are handed the records (or the values) they read.

// Written by the main menu (folder, sound setting, tile) and the list chooser (list name); read
// everywhere after.
struct Session {
    QString DataFolder;
    int ActivityIndex = 0;
    QString ActivityName;
    QString CurrentList;
    int SoundOn = 0;
};

// The list being played: filled when an activity loads CurrentList, and by the teacher's editor
// while it shows a list. The current pair is the word of the round.
struct LoadedList {
    static constexpr int MaxWords = 600;  // slots 1 to 600 of the word arrays; slot 0 is unused

    std::array<QString, MaxWords + 1> FrenchWords;
    std::array<QString, MaxWords + 1> EnglishWords;
    int WordCount = 0;
    QString CurrentFrench;
    QString CurrentEnglish;
};

// The score of the game being played, and the top-ten record the top-ten table is working on.
struct ScoreSheet {
    std::int32_t Score = 0;
    int FinalScore = 0;  // Word Zap's score as its result window shows it

    // The high-score record being worked on: entries 0 to 10, fixed widths 3 and 7.
    std::array<QString, 11> HighNames;
    std::array<QString, 11> HighScores;
};

// Answer choices of the quiz (slots 1 to 4) and Word Zap (slots 1 to 5), and which of them is right.
struct AnswerChoices {
    std::array<QString, 6> ChoiceWords;
    int AnswerSlot = 0;
};

// Teacher Management's screens: the password being changed, the list being made, renamed or edited.
struct TeacherEdit {
    QString StoredPassword;
    QString NewListName;
    QString EditListName;
    int SelectedWordIndex = 0;
};

// One record per activity, written by its options window and read by its play window.
struct FlashCardSettings {
    int CardOrder = 0;
    int CardDirection = 0;
    QString StartLetter;
    int CardPosition = 0;
};

struct QuizSettings {
    int QuizType = 0;
    int QuestionsLeft = 0;
    int QuestionDirection = 0;
    QString QuestionText;
    int ChosenSlot = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
};

struct ScrambleSettings {
    int ScrambleSeconds = 0;
};

struct ConcentrationSettings {
    int CardCount = 0;
};

struct LetterDropSettings {
    int DropSpeed = 0;
    bool ShowDefinition = false;
};

struct WordZapSettings {
    int GameSpeed = 0;
    bool GameSoundOn = false;
};

struct WordSearchSettings {
    bool BankShowsFrench = false;
    int PuzzleWordCount = 0;
    int GridSize = 0;
    bool NoDiagonals = false;
    std::array<bool, 301> ChosenWords{};
};

struct AsteroidSettings {
    int GameSpeed = 0;
    bool GameSoundOn = false;
    bool ShowEnglish = false;
    bool ShowStars = false;
};

// The one global left: the windows reach their records through it, and tests set it up. Created empty
// at start-up, never saved.
struct AppState {
    Session session;              // main menu, list chooser
    LoadedList list;              // each activity's play window; the teacher's list editor
    ScoreSheet scores;            // the games' play and result windows, the top-ten table
    AnswerChoices choices;        // the quiz and Word Zap windows
    TeacherEdit teacher;          // Teacher Management's windows
    FlashCardSettings flashCards; // frmTitle, Main
    QuizSettings quiz;            // QuizOptions, Quiz, summary
    ScrambleSettings scramble;    // Scramble and its result windows
    ConcentrationSettings concentration;  // ConSkill, Concentration
    LetterDropSettings letterDrop;        // LetterDropOptions, LetterFall
    WordZapSettings wordZap;              // ZapOptions, Zap, ZapDone
    WordSearchSettings wordSearch;        // WordSearchOptions, WordSearchForm
    AsteroidSettings asteroids;           // RockCrusherOptions, RockCrusher
};

AppState& appState();
void resetAppState();  // for tests: back to the empty record of start-up

// Storing into the fixed-width high-score fields cuts the value or pads it on the right with blanks.
QString fixedWidth(const QString& value, int width);
