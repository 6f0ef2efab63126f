/*
 * Shows a game's top-score table and runs the end-of-game step that puts a new score into it.
 * InsertHighScore reads the record for the current ActivityIndex and asks for initials. It saves
 * through a LockedSave, which may have to wait for another copy's lock, copies the result into
 * appState's score arrays and opens the form through showTable. The form fills its labels with
 * showRecord and shows save progress with setSaveStatus. Each game registers its OK step with
 * setOkAction in a shared table keyed by activity name, and the form looks it up when OK is
 * pressed.
 */
#include "dialogs/high_score_form.h"

#include "data/activity_table.h"
#include "data/app_state.h"
#include "data/high_scores.h"
#include "platform/locked_save.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// A function-local static, built on first use, so actions registered before any form exists are
// kept.
QHash<QString, std::function<void()>>& okActions()
{
    static QHash<QString, std::function<void()>> actions;
    return actions;
}

} // namespace

QString HighScoreForm::titleFor(const QString& activityName)
{
    for (const Activity& a : ActivityTable) {
        // The caption comes from the first table entry with this activity name and a tile other
        // than 0, 1 or 7. If there is none, the title is the bare prefix.
        if (activityName == QLatin1String(a.activityName) && a.tile != 0 && a.tile != 1 && a.tile != 7)
            return QStringLiteral("High Scores for ") + QString::fromUtf8(a.caption);
    }
    return QStringLiteral("High Scores for ");
}

void HighScoreForm::setOkAction(const QString& activityName, std::function<void()> action)
{
    // insert replaces any action already registered under the same name, so the last registration
    // wins.
    okActions().insert(activityName, std::move(action));
}

HighScoreForm::HighScoreForm(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("HighScoreForm"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Les Meilleurs Points"), 6510, 6795);
    // With the close button hint removed and closeEvent refusing other closes, OK is the only way
    // out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    const AppState& state = appState();
    Controls::label(this, QStringLiteral("Title"), titleFor(state.session.ActivityName),
                    Controls::Look()
                        .withFont(WindowStyle::serif(20.25, true, true))
                        .withColour(0x000000FF)
                        .aligned(Qt::AlignCenter)
                        .at({120, 120, 6150, 600}));
    const Controls::Look heading = Controls::Look()
                                       .withFont(WindowStyle::serif(12, true, false, true))
                                       .withColour(0x00000000)
                                       .aligned(Qt::AlignCenter);
    Controls::label(this, QStringLiteral("HeadingPlace"), QStringLiteral("Nombre"), heading.at({360, 840, 1300, 330}));
    Controls::label(this, QStringLiteral("HeadingName"), QStringLiteral("Nom"), heading.at({2100, 840, 1500, 330}));
    Controls::label(this, QStringLiteral("HeadingScore"), QStringLiteral("Score"), heading.at({3900, 840, 2000, 330}));

    const Controls::Look place =
        Controls::Look().withFont(WindowStyle::serif(15.75)).withColour(0x000000FF).aligned(Qt::AlignCenter);
    const Controls::Look initials = place.withColour(0x00C00000);
    const Controls::Look points = place.withColour(0x00800080);
    for (int p = 1; p <= HighScoreRecord::Entries; ++p) {
        // Rows are 420 twips apart, starting at 1200: place 3 sits at 1200 + 2*420 = 2040.
        const double top = 1200 + (p - 1) * 420;
        Controls::label(this, QStringLiteral("Place(%1)").arg(p), QStringLiteral("#%1").arg(p),
                        place.at({360, top, 1300, 400}));
        // The name and score labels start empty. showRecord finds them again by these object
        // names, so the names must match there.
        Controls::label(this, QStringLiteral("Initials(%1)").arg(p), QString(), initials.at({2100, top, 1500, 400}));
        Controls::label(this, QStringLiteral("Points(%1)").arg(p), QString(), points.at({3900, top, 2000, 400}));
    }
    // Filled from the file as it is now. InsertHighScore then overwrites this with its own record.
    showRecord(HighScoreFile::read(state.session.DataFolder, state.session.ActivityIndex));
    saveStatus_ = Controls::label(
        this, QStringLiteral("SaveStatus"), QString(),
        Controls::Look().withFont(WindowStyle::serif(9)).withColour(0x00000080).at({120, 6150, 6270, 400}));
    saveStatus_->setWordWrap(true);
    saveStatus_->hide();

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OK"));
    okButton->setFont(WindowStyle::serif(20.25));
    WindowStyle::setTwipsGeometry(okButton, 2355, 5520, 1800, 600);
    connect(okButton, &QPushButton::clicked, this, &HighScoreForm::ok);

    WindowStyle::stayInFront(this, false);
}

void HighScoreForm::showRecord(const HighScoreRecord& record)
{
    for (int p = 1; p <= HighScoreRecord::Entries; ++p) {
        // Labels are looked up by name, and a missing one is skipped rather than dereferenced.
        if (auto* label = findChild<QLabel*>(QStringLiteral("Initials(%1)").arg(p)))
            label->setText(HighScoreRecord::shown(record.name(p)));
        if (auto* label = findChild<QLabel*>(QStringLiteral("Points(%1)").arg(p)))
            label->setText(HighScoreRecord::shown(record.score(p)));
    }
}

void HighScoreForm::setSaveStatus(const QString& text)
{
    saveStatus_->setText(text);
    saveStatus_->setVisible(!text.isEmpty());
}

HighScoreForm* HighScoreForm::showTable()
{
    auto* form = new HighScoreForm;
    form->show();
    form->activateWindow();
    return form;
}

void HighScoreForm::ok()
{
    // The action is looked up by the activity that is current when OK is pressed, not when the
    // form opened. With none registered, OK just closes.
    const auto action = okActions().value(appState().session.ActivityName);
    // Set before the action runs and before close(), so closeEvent accepts the close that follows.
    closingByOk_ = true;
    if (action)
        action();
    close();
}

void HighScoreForm::closeEvent(QCloseEvent* event)
{
    // Its close box does nothing: the table is left through "OK" only.
    if (closingByOk_)
        event->accept();
    else
        event->ignore();
}

bool InsertHighScore(std::int32_t score, const QString& promptStart, const QString& emptyInitials)
{
    AppState& state = appState();
    HighScoreRecord record = HighScoreFile::read(state.session.DataFolder, state.session.ActivityIndex);
    // placeFor returns 0 when the score does not reach the table. Then nothing is asked, saved or
    // shown.
    const int place = record.placeFor(score);
    if (place == 0)
        return false;

    const QString prompt = promptStart + QString::number(place) +
                           QStringLiteral(" in the high score records! Enter your initials.");
    QString initials = Services::prompts().input(QStringLiteral("Parlevo"), prompt).value_or(QString());
    // A cancelled prompt also yields an empty string through value_or, so both cases end up as
    // emptyInitials.
    if (initials.isEmpty())
        initials = emptyInitials;

    // Another copy of the program may have written the table while the initials were typed: the score
    // is placed again against what the file holds now, under the lock. Until it is saved, the table
    // shows it where it goes in the table as read.
    const QString folder = state.session.DataFolder;
    const int recordNumber = state.session.ActivityIndex;
    // The local copy gets the score at the place found above. The table shows it unless the save
    // reports the file's newer record.
    record.insert(place, initials, score);
    struct Saved {
        HighScoreRecord record;
        bool placed = false;
    };
    // Shared, so the save callback and the finished handler can still reach the record after this
    // function has returned.
    auto saved = std::make_shared<Saved>(Saved{record});
    // Parented to the application object, so it outlives this function while the save waits for
    // the lock.
    auto* save = new LockedSave(QCoreApplication::instance());
    QString error;
    const LockedSave::Outcome outcome = save->start(
        folder,
        [=](QString* why) {
            HighScoreRecord result;
            // A nonzero result from insertScore means the score was placed in the file's current
            // record, which then replaces the provisional one.
            saved->placed = HighScoreFile::insertScore(folder, recordNumber, score, initials, &result, why) != 0;
            if (saved->placed)
                saved->record = result;
            // A score that no longer places, with no error text, still counts as done. An error
            // text makes the save fail.
            return saved->placed || why->isEmpty();
        },
        &error);
    // When not waiting, the save has already ended, so the object is deleted here. Saved but no
    // longer placed returns false with nothing shown. Failed shows the error, and the table still
    // opens with the provisional record.
    if (outcome != LockedSave::Outcome::Waiting) {
        delete save;
        if (outcome == LockedSave::Outcome::Saved && !saved->placed)
            return false;
        if (outcome == LockedSave::Outcome::Failed)
            Services::prompts().ok(QStringLiteral("Parlevo"), error);
    }
    // Copies places 0 through Entries of whichever record stands now into the session's score
    // arrays.
    for (int k = 0; k <= HighScoreRecord::Entries; ++k) {
        state.scores.HighNames[k] = saved->record.name(k);
        state.scores.HighScores[k] = saved->record.score(k);
    }
    // The QPointer becomes null if the student closes the table, and the finished handler checks
    // for that.
    QPointer<HighScoreForm> form = HighScoreForm::showTable();
    form->showRecord(saved->record);
    if (outcome != LockedSave::Outcome::Waiting)
        return true;

    form->setSaveStatus(save->waitingText());
    // While the save waits, each new waiting text it sends replaces the status line.
    QObject::connect(save, &LockedSave::waiting, form.data(), &HighScoreForm::setSaveStatus);
    QObject::connect(save, &LockedSave::finished, save, [save, saved, form](bool ok, const QString& why) {
        if (form) {
            // Success clears the line and failure shows the reason. The table is redrawn only when
            // the score was actually placed.
            form->setSaveStatus(ok ? QString() : why);
            if (ok && saved->placed)
                form->showRecord(saved->record);
        }
        // A student who has left the table is still told that the score was not saved.
        if (!ok && !why.isEmpty() && !form)
            Services::prompts().ok(QStringLiteral("Parlevo"), why);
        // deleteLater defers deleting save until control returns to the event loop, after this
        // handler has finished.
        save->deleteLater();
    });
    return true;
}
