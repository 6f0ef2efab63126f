/*
 * Implements the test doubles. Prompts log each box and reply from their queues, navigation logs
 * score requests and hands them to the real top-ten table unless told otherwise, and random
 * replays a script. Doubles installs them all in Services together with a fresh AppState and a
 * temporary working folder, and takes them out again in its destructor.
 */
#include "support/doubles.h"

#include "data/app_state.h"
#include "dialogs/high_score_form.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

Prompts::Answer ScriptedPrompts::message(const QString& title, const QString& text, Buttons buttons, QWidget* owner)
{
    // The box is recorded before onShow runs, so the callback sees it as the last one shown.
    shown.push_back({QStringLiteral("message"), title, text, buttons, owner});
    if (onShow)
        onShow(shown.back());
    // Once the scripted answers run out, every box gets `fallback`.
    if (answers.empty())
        return fallback;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompts::input(const QString& title, const QString& prompt)
{
    shown.push_back({QStringLiteral("input"), title, prompt, Buttons::Ok});
    if (onShow)
        onShow(shown.back());
    // When no typed text is queued the input box returns no text at all.
    if (inputs.empty())
        return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        out.append(s.text);
    return out;
}

bool RecordingNavigation::insertHighScore(std::int32_t score, const QString& promptStart, const QString& emptyInitials)
{
    calls.append(QStringLiteral("score %1").arg(score));
    // A set `scoreAnswer` answers in place of the real table, which is then never touched.
    if (scoreAnswer)
        return *scoreAnswer;
    return InsertHighScore(score, promptStart, emptyInitials);
}

// With values {0.2, 0.9} the draws go 0.2, 0.9, 0.9, ...; with none they are all 0.
double ScriptedRandom::next()
{
    if (values_.empty())
        return 0.0;
    if (next_ < values_.size())
        return values_[next_++];
    return values_.back();
}

Doubles::Doubles()
{
    // The state is reset before DataFolder is set below, so the new folder is not wiped out.
    resetAppState();
    Services::setPrompts(&prompts);
    Services::setSound(&sound);
    Services::setNavigation(&navigation);
    setRandomSource(&random);
    oldWorkingDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    appState().session.DataFolder = dir_.path();
}

Doubles::~Doubles()
{
    // Windows are closed first, while the doubles are still installed, so anything a window does
    // as it closes still reaches them.
    closeAllWindows();
    QDir::setCurrent(oldWorkingDir_);
    setRandomSource(nullptr);
    Services::setSound(nullptr);
    Services::setNavigation(nullptr);
    Services::setPrompts(nullptr);
}

QString Doubles::path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

void Doubles::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // On failure the assertion returns from this function, and nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Doubles::readFile(const QString& name) const
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Doubles::writeLines(const QString& name, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";
    writeFile(name, bytes);
}

void closeAllWindows()
{
    // Closing one window can post deletions or show others, so the rounds repeat; whatever is left
    // afterwards, hidden windows included, is deleted outright.
    for (int round = 0; round < 3; ++round) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
}
