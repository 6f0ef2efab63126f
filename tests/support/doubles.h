#pragma once

// Test doubles for the services windows use. Install them with a Doubles object: its constructor
// hands them to the program and its destructor takes them back.

#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "sound/sound_system.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Records every box and beep; answers in the order scripted, then with `fallback`.
class ScriptedPrompts final : public Prompts {
public:
    struct Shown {
        QString kind;  // "message", "input"
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        const QWidget* owner = nullptr;
    };

    Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                   QWidget* owner = nullptr) override;
    std::optional<QString> input(const QString& title, const QString& prompt) override;
    void beep() override { ++beeps; }

    void answer(Answer a) { answers.push_back(a); }
    void type(std::optional<QString> text) { inputs.push_back(std::move(text)); }
    // Called while a box is "open", to act as the user would at that moment (for example to check
    // what the window shows behind it).
    std::function<void(const Shown&)> onShow;

    std::vector<Shown> shown;
    int beeps = 0;
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    Answer fallback = Answer::Ok;

    QStringList texts() const;
};

// Records the sound calls.
class RecordingSound final : public SoundSystem {
public:
    void playEffect(const QString& f) override { calls.append(QStringLiteral("effect ") + f); }
    void playLoop(const QString& f) override { calls.append(QStringLiteral("loop ") + f); }
    void stopLoop() override { calls.append(QStringLiteral("stop loop")); }
    void openMusic(const QString& p) override { calls.append(QStringLiteral("open music ") + p); }
    void playMusic() override { calls.append(QStringLiteral("play music")); }
    void closeMusic() override { calls.append(QStringLiteral("close music")); }
    void speak(const QString& french) override { calls.append(QStringLiteral("speak ") + french); }
    QStringList calls;
};

// Records where windows hand over to the rest of the program, in order: "went home", "quit",
// "chooser", "score <n>". Nothing opens and nothing ends; a score goes on to the real top-ten table
// (so tests still see the initials box and the bytes written) unless `scoreAnswer` is set.
class RecordingNavigation final : public Navigation {
public:
    void showMainMenu() override { calls.append(QStringLiteral("went home")); }
    void quit() override { calls.append(QStringLiteral("quit")); }
    bool insertHighScore(std::int32_t score, const QString& promptStart, const QString& emptyInitials) override;
    void showListChooser() override { calls.append(QStringLiteral("chooser")); }

    bool wentHome() const { return calls.contains(QStringLiteral("went home")); }

    std::optional<bool> scoreAnswer;  // "placed" or not, in place of the real table
    QStringList calls;
};

// Hands out scripted values in turn, then repeats the last one (0 when none was given).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
    double next() override;
    void randomize() override { ++reseeds; }
    void push(double v) { values_.push_back(v); }
    // Value r such that RandomOneTo(n) gives k.
    static double pick(int k, int n) { return (k - 0.5) / n; }
    int reseeds = 0;

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

// Installs the doubles and a fresh AppState for one test, and a temporary data folder that is the
// working directory while the test runs.
class Doubles {
public:
    Doubles();
    ~Doubles();
    Doubles(const Doubles&) = delete;
    Doubles& operator=(const Doubles&) = delete;

    ScriptedPrompts prompts;
    RecordingSound sound;
    ScriptedRandom random;
    RecordingNavigation navigation;

    QString dataFolder() const { return dir_.path(); }
    QString path(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // Writes the lines with CR LF after each.
    void writeLines(const QString& name, const QStringList& lines) const;

private:
    QTemporaryDir dir_;
    QString oldWorkingDir_;
};

// Closes every top-level window and lets pending deletions run.
void closeAllWindows();
// Finds a visible top-level window of the given class.
template <typename T>
T* findWindow();

#include <QApplication>
#include <QWidget>
template <typename T>
T* findWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && w->isVisible())
            return t;
    }
    return nullptr;
}
