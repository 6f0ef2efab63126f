#pragma once

#include <QPushButton>

// A small button with the loudspeaker picture that speaks a French word or phrase when clicked. It
// shows only while it has a word and the teacher lets French words be spoken (Sound Options, read
// when the button is made). It never takes the keyboard from the box a student types in.
class SpeakerButton : public QPushButton {
    Q_OBJECT
public:
    static inline const QString DefaultName = QStringLiteral("\u00C9couter");

    explicit SpeakerButton(QWidget* parent, const QString& objectName = QStringLiteral("Speaker"),
                           const QString& accessibleName = DefaultName);

    // The word a click speaks; an empty word hides the button.
    void setWord(const QString& french);
    const QString& word() const { return word_; }

protected:
    void resizeEvent(QResizeEvent* event) override;  // the picture fills the button, however big

private:
    QString word_;
    bool allowed_ = false;
};
