#pragma once

#include <QWidget>

class QRadioButton;

// "Sound Options": whether sound is on by default (line 3 of the settings file).
class SoundOptions : public QWidget {
    Q_OBJECT
public:
    explicit SoundOptions(QWidget* parent = nullptr);
    static SoundOptions* showOptions();

    void save();

private:
    QRadioButton* on_;
    QRadioButton* off_;
};
