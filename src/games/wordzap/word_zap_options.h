#pragma once

#include <QPointer>
#include <QWidget>

class QRadioButton;
class QScrollBar;

// "Mot Zap! Options": the rules, the sound and the speed at which the targets vanish. It opens over
// the list chooser and stays in front of the program's other windows until it is left.
class ZapOptions : public QWidget {
    Q_OBJECT
public:
    explicit ZapOptions(QWidget* chooser = nullptr, QWidget* parent = nullptr);
    static ZapOptions* showOptions(QWidget* chooser = nullptr);

    void start();  // "Continuez"
    void leave();  // "Quitter"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> chooser_;
    QRadioButton* soundOn_;
    QRadioButton* soundOff_;
    QWidget* soundOnCaption_;
    QWidget* soundOffCaption_;
    QScrollBar* speedBar_;
};

// The list chooser's way in.
void openWordZap(QWidget* chooser);
