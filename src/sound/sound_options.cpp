/*
 * Builds the Sound Options dialog: two option buttons for the default sound and a check box for
 * speaking French, filled from the settings file when the window is made and written back only by
 * Save. Each caption is a separate clickable label, so the option button stays small while
 * clicking its text still selects it. Cancel just closes; a failed rewrite shows its error and
 * leaves the window open.
 */
#include "sound/sound_options.h"

#include "data/app_state.h"
#include "data/settings_file.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/clickable_label.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr quint32 kInk = 0x00573A1D;  // navy ink: white would vanish on the light background

// The option's caption as a label of its own: clicking it selects the option, as the caption of an
// option button does.
QLabel* captionFor(QRadioButton* option, const QString& text, QWidget* parent)
{
    // Checking the option from a label click unchecks its partner, since radio buttons sharing one
    // parent frame are exclusive by default.
    auto* label = new ClickableLabel(text, parent);
    label->captionOnly();
    QObject::connect(label, &ClickableLabel::clicked, option, [option] { option->setChecked(true); });
    label->setAccessibleName(text);
    WindowStyle::setTextColour(label, kInk);
    label->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    return label;
}
} // namespace

SoundOptions::SoundOptions(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("SoundOptions"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Sound Options"), 7020, 3090);
    WindowStyle::setBackgroundColour(this, 0x00FF8080);
    // Opened from the teacher's menu, whose screens are English.
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"), QStringLiteral("background picture"));

    auto* frame = new QGroupBox(QStringLiteral("Choose the default sound setting"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAccessibleName(frame->title());
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: white; font-weight: bold; border: 2px solid #1D3557; margin-top: 12px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 1px 6px; background: #1D3557; }"));
    WindowStyle::setTwipsGeometry(frame, 150, 90, 6720, 1650);

    const QString onText = QStringLiteral("Sound is  ON  by default. (Best for stand-alone computers)");
    const QString offText = QStringLiteral("Sound is  OFF  by default. (Best for running over networks)");
    on_ = new QRadioButton(frame);
    on_->setObjectName(QStringLiteral("OptionOn"));
    on_->setAccessibleName(onText);
    // The buttons get room for their indicator only; their captions come from captionFor, placed
    // to the right at the same heights.
    WindowStyle::setTwipsGeometry(on_, 240, 420, 300, 300);
    off_ = new QRadioButton(frame);
    off_->setObjectName(QStringLiteral("OptionOff"));
    off_->setAccessibleName(offText);
    WindowStyle::setTwipsGeometry(off_, 240, 1020, 300, 300);
    WindowStyle::setTwipsGeometry(captionFor(on_, onText, frame), 600, 420, 6000, 300);
    WindowStyle::setTwipsGeometry(captionFor(off_, offText, frame), 600, 1020, 6000, 300);

    // Below the frame, which is about the default sound alone: speech is its own choice.
    speak_ = new QCheckBox(QStringLiteral("Speak French words"), this);
    speak_->setObjectName(QStringLiteral("SpeakFrench"));
    speak_->setAccessibleName(speak_->text());
    speak_->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    WindowStyle::setTextColour(speak_, kInk);
    WindowStyle::setTwipsGeometry(speak_, 390, 1890, 6300, 360);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    WindowStyle::setTwipsGeometry(cancel, 1500, 2430, 1500, 450);
    // Cancel closes without writing anything to the settings file.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("Save"));
    WindowStyle::setTwipsGeometry(saveButton, 4020, 2430, 1500, 450);
    connect(saveButton, &QPushButton::clicked, this, &SoundOptions::save);

    // Anything but "Sound Off" leaves the ON option selected.
    const QStringList lines = SettingsFile::readAll(appState().session.DataFolder);
    on_->setChecked(true);
    // lines.at(2) is the file's third line; the size check keeps a file with fewer lines from
    // being indexed, and such a file shows ON.
    if (lines.size() >= 3 && lines.at(2) == SettingsFile::SoundOffText)
        off_->setChecked(true);
    // The speaking switch comes from the same lines, so both controls reflect one reading of the
    // file.
    speak_->setChecked(SettingsFile::speaksFrench(lines));

    WindowStyle::closeWhenOtherWindowActivates(this);
}

SoundOptions* SoundOptions::showOptions()
{
    // No parent is given, so the dialog is a window of its own; activateWindow after show brings
    // it to the front.
    auto* options = new SoundOptions;
    options->show();
    options->activateWindow();
    return options;
}

void SoundOptions::save()
{
    QString error;
    const QString text = on_->isChecked() ? SettingsFile::SoundOnText : SettingsFile::SoundOffText;
    const bool speak = speak_->isChecked();
    const auto change = [&text, speak](QStringList& lines) {
        SettingsFile::setLine(lines, 3, text);
        SettingsFile::setSpeaksFrench(lines, speak);
    };
    // On failure the error is shown and the window stays open so the choice can be saved again;
    // only a successful rewrite closes it.
    if (!SettingsFile::rewrite(appState().session.DataFolder, change, &error)) {
        Services::prompts().ok(QStringLiteral("Sound Options"), error);
        return;
    }
    close();
}
