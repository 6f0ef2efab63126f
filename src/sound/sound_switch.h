#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

// A screen's own sound switch: a checkable menu item (on the menu bar itself or inside one of its
// menus) whose caption tells its state. It starts
// unchecked with `startCaption`; each click flips it and shows `onCaption` or `offCaption`.
// The common captions are "Son-- Non", "Sonde-- Oui" and "Sonde-- Non".
class SoundSwitch : public QObject {
    Q_OBJECT
public:
    SoundSwitch(QWidget* menu, QObject* parent, const QString& startCaption = QStringLiteral("Son-- Non"),
                const QString& onCaption = QStringLiteral("Sonde-- Oui"),
                const QString& offCaption = QStringLiteral("Sonde-- Non"));

    QAction* action() const { return action_; }
    bool isOn() const;
    void click();
    // A screen that starts from the default sound setting clicks once when SoundOn is 1.
    void startFrom(int soundOn);

signals:
    void toggled(bool on);

private:
    QAction* action_;
    QString onCaption_;
    QString offCaption_;
};
