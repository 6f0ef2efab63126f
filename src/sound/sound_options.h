#pragma once

#include <QWidget>

class QCheckBox;
class QRadioButton;

// "Sound Options": whether sound is on by default (line 3 of the settings file), and whether French
// words are spoken aloud (the settings file's speaking switch).
class SoundOptions : public QWidget {
    Q_OBJECT
public:
    explicit SoundOptions(QWidget* parent = nullptr);
    static SoundOptions* showOptions();

    void save();

private:
    QRadioButton* on_;
    QRadioButton* off_;
    QCheckBox* speak_;
};
