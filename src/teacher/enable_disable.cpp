/*
 * Shows ten check boxes, one per activity, filled from the activity-switch file, and writes their
 * states back on Done or on closing. manager_ is the management window, which stays hidden while
 * this one is open; done and closeEvent both show it again. finished_ is set by whichever runs
 * first, so the close that done triggers does not save a second time. A failed write in done keeps
 * the window open; in closeEvent it only shows the message.
 */
#include "teacher/enable_disable.h"

#include "data/activity_table.h"
#include "data/app_state.h"
#include "data/settings_file.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "ui/clickable_label.h"
#include "ui/window_style.h"
#include "teacher/teacher_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

EnableDisable::EnableDisable(QWidget* manager, QWidget* parent) : QWidget(parent, Qt::Dialog), manager_(manager)
{
    setObjectName(QStringLiteral("EnableDisable"));
    TeacherControls::setUp(this, QStringLiteral("Enable/ Disable Parlevo Activities"), 7200, 4440);

    auto* heading = TeacherControls::label(this, QStringLiteral("To disable a game, uncheck the box before it."),
                                           QStringLiteral("Label1"), 240, 180, 6720, 420, 12);
    heading->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(heading, TeacherControls::Ink);

    // A file that cannot be read is passed to readOffered as no lines.
    const auto offered = SwitchFile::readOffered(
        TextFile::readLines(SwitchFile::pathIn(appState().session.DataFolder)).value_or(QStringList{}));
    // Two columns of five: boxes 0–4 at left 600, boxes 5–9 at 3900, each row 540 twips lower. For
    // example, box 7 sits at left 3900, top 840 + 2 × 540 = 1920.
    for (int i = 0; i < 10; ++i) {
        const double left = i < 5 ? 600 : 3900;
        const double top = 840 + (i % 5) * 540;
        const QString caption = tileCaption(i);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("ActCheck(%1)").arg(i));
        box->setAccessibleName(caption);
        box->setChecked(offered[i]);
        WindowStyle::setTwipsGeometry(box, left, top, 300, 360);
        // The caption beside a box toggles it, as the box's own caption would.
        auto* text = new ClickableLabel(caption, this);
        text->captionOnly();
        connect(text, &ClickableLabel::clicked, box, &QCheckBox::toggle);
        text->setObjectName(QStringLiteral("ActLabel(%1)").arg(i));
        text->setAccessibleName(caption);
        text->setFont(WindowStyle::serif(12));
        WindowStyle::setTextColour(text, TeacherControls::Ink);
        WindowStyle::setTwipsGeometry(text, left + 360, top, 2700, 360);
        actCheck_[i] = box;
    }

    auto* doneButton = TeacherControls::button(this, QStringLiteral("Done"), QStringLiteral("Done"), 3000, 3660);
    connect(doneButton, &QPushButton::clicked, this, &EnableDisable::done);
}

EnableDisable* EnableDisable::showSwitches(QWidget* manager)
{
    auto* window = new EnableDisable(manager);
    window->show();
    window->activateWindow();
    return window;
}

bool EnableDisable::save()
{
    std::array<bool, SwitchFile::Activities> offered{};
    for (int i = 0; i < SwitchFile::Activities; ++i)
        offered[i] = actCheck_[i]->isChecked();
    QString error;
    if (TextFile::writeLines(SwitchFile::pathIn(appState().session.DataFolder), SwitchFile::linesFor(offered), &error))
        return true;
    Services::prompts().ok(windowTitle(), error);
    return false;
}

bool EnableDisable::done()
{
    if (!save())
        return false;
    // finished_ is set before close(), so the closeEvent that close() triggers skips its own save.
    finished_ = true;
    // manager_ is a QPointer, so a deleted management window is null here and is skipped.
    if (manager_)
        manager_->show();
    close();
    return true;
}

void EnableDisable::closeEvent(QCloseEvent* event)
{
    // The close box saves like "Done"; should the file be unwritable, the menu still comes back.
    if (!finished_) {
        finished_ = true;
        save();
        if (manager_)
            manager_->show();
    }
    // The close is accepted even when the save failed, so the window always goes.
    event->accept();
}
