#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// Opens the asteroid game's options in front of the list chooser, which stays open behind it.
void openAsteroidsOptions(QWidget* chooser);

// The asteroid game's options: sound, the English meaning, the star field and the speed.
class RockCrusherOptions final : public QWidget {
    Q_OBJECT
public:
    explicit RockCrusherOptions(QWidget* chooser = nullptr);

    void Continuez();
    void Arrete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* addChoice(QWidget* frame, const QString& buttonName, const QString& labelName,
                            const QString& caption, int top);

    QPointer<QWidget> chooser_;
    QRadioButton* soundOn_ = nullptr;
    QRadioButton* soundOff_ = nullptr;
    QRadioButton* showEnglish_ = nullptr;
    QRadioButton* hideEnglish_ = nullptr;
    QRadioButton* showStars_ = nullptr;
    QRadioButton* hideStars_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
};
