#pragma once

#include "data/high_scores.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;

// "Les Meilleurs Points": the top ten of the game ActivityIndex. It comes back to the front whenever
// another window of the program is activated, and only "OK" closes it.
class HighScoreForm : public QWidget {
    Q_OBJECT
public:
    explicit HighScoreForm(QWidget* parent = nullptr);
    static HighScoreForm* showTable();

    // What "OK" does next for a game, by ActivityName (Letter drop's and Word zap's end windows,
    // Concentration's "Encore?"). Games register it when their window loads.
    static void setOkAction(const QString& activityName, std::function<void()> action);

    static QString titleFor(const QString& activityName);

    // Shows `record` in place of the table as the file held it when the window opened.
    void showRecord(const HighScoreRecord& record);
    // A line under the table saying that the score is still waiting to be saved, or why it was not;
    // an empty text hides it.
    void setSaveStatus(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ok();
    bool closingByOk_ = false;
    QLabel* saveStatus_ = nullptr;
};

// The end of a game that keeps scores: places `score` in the top ten of record ActivityIndex, asks
// for the initials, writes the record back and opens the high-score window. Returns whether the score
// was placed (nothing is written or shown when it was not). Initials left empty (or cancelled) are
// stored as `emptyInitials` (cut to three characters). When another copy of the program holds the
// data folder's lock, the table shows the score where it goes and says that it waits; the score is
// saved as soon as the lock comes, and the student goes on meanwhile.
bool InsertHighScore(std::int32_t score, const QString& promptStart = QStringLiteral("You placed number "),
                     const QString& emptyInitials = QString());
