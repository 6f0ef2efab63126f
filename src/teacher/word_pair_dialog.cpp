/*
 * Builds the two-box word-pair dialogs. The base constructor lays out the French and English
 * boxes, an accent strip, and Cancel and confirm buttons; each subclass supplies the texts and
 * decides what `confirm` checks. Confirming emits `pairGiven` and then closes. Cancel, or another
 * window becoming active, closes without emitting, and every close hands activation back to the
 * editor if it still exists.
 */
#include "teacher/word_pair_dialog.h"

#include "dialogs/accent_strip.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/window_style.h"
#include "teacher/teacher_controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WordPairDialog::WordPairDialog(const Texts& texts, QWidget* editor) : QWidget(nullptr, Qt::Dialog), editor_(editor)
{
    setObjectName(texts.objectName);
    // Everything below the English box moves with its height: AddWord (360) puts the strip at 1560
    // and makes the window 1560+1620+840 = 4020 twips tall; EditWord (720) gives 1920 and 4380.
    const double stripTop = 1200 + texts.englishHeight;
    TeacherControls::setUp(this, texts.caption, 8040, stripTop + 1620 + 840);

    // Both captions take `Ink` so they read on the light background picture.
    for (QLabel* l : {TeacherControls::label(this, texts.frenchLabel, QStringLiteral("Label1"), 240, 120, 3600, 330),
                      TeacherControls::label(this, texts.englishLabel, QStringLiteral("Label2"), 240, 780, 3600, 330)})
        WindowStyle::setTextColour(l, TeacherControls::Ink);
    // Each box is announced by its caption's text, such as "French Word:".
    french_ = TeacherControls::box(this, texts.frenchBox, texts.frenchLabel, 240, 420, 7560);
    english_ = TeacherControls::box(this, texts.englishBox, texts.englishLabel, 240, 1080, 7560, texts.englishHeight);

    auto* strip = new AccentStrip(AccentStrip::Layout::Block, this);
    strip->setInstruction(QStringLiteral("To add a \"special character\", click on it to the left, then click \"Add to French "
                                         "Word\" or \"Add to English Meaning\" on the right."));
    strip->move(Twips::point(240, stripTop));
    // The letter goes to the end of its box, and the keyboard goes with it, so that typing carries on
    // there rather than in the button just clicked.
    connect(strip, &AccentStrip::addToFrench, this, [this](QChar c) { TeacherControls::appendAndFocus(french_, c); });
    connect(strip, &AccentStrip::addToEnglish, this, [this](QChar c) { TeacherControls::appendAndFocus(english_, c); });

    // The buttons sit 120 twips under the 1620 twips kept for the strip.
    const double buttonsTop = stripTop + 1740;
    auto* cancel = TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 2040, buttonsTop);
    // Cancel takes the plain close path, so nothing is handed over.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* ok = TeacherControls::button(this, texts.confirm, texts.confirm, 4800, buttonsTop);
    connect(ok, &QPushButton::clicked, this, &WordPairDialog::confirm);

    // Switching to another window of the program closes the dialog the same way Cancel does.
    WindowStyle::closeWhenOtherWindowActivates(this);
}

void WordPairDialog::closeEvent(QCloseEvent* event)
{
    // A close is never refused.
    event->accept();
    // Hand the activation back to the editor.
    if (editor_) {
        // `editor_` is a QPointer, so it reads null once the editor is destroyed and this step is
        // skipped.
        editor_->raise();
        editor_->activateWindow();
    }
}

AddWord::AddWord(QWidget* editor)
    : WordPairDialog({QStringLiteral("AddWord"), QStringLiteral("Add A Word To This List"), QStringLiteral("French Word:"),
                      QStringLiteral("English Meaning:"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                      QStringLiteral("Add Word"), 360},
                     editor)
{
    // Return in the English box confirms; Return in the French box does not.
    connect(english_, &QLineEdit::returnPressed, this, &AddWord::confirm);
}

void AddWord::confirm()
{
    // The texts are not trimmed, so a single space counts as filled; an empty box only beeps and
    // keeps the dialog open with what was typed.
    if (french_->text().isEmpty() || english_->text().isEmpty()) {
        Services::prompts().beep();
        return;
    }
    // Emitted before closing, so the editor gets the pair while the dialog is still open.
    emit pairGiven(french_->text(), english_->text());
    close();
}

EditWord::EditWord(const QString& french, const QString& english, QWidget* editor)
    : WordPairDialog({QStringLiteral("EditWord"), QStringLiteral("Edit"), QStringLiteral("French:"), QStringLiteral("English:"),
                      QStringLiteral("TheWord"), QStringLiteral("TheMeaning"), QStringLiteral("Done"), 720},
                     editor)
{
    french_->setText(french);
    english_->setText(english);
}

void EditWord::confirm()
{
    // No check here: empty texts are handed back as they are.
    emit pairGiven(french_->text(), english_->text());
    close();
}
