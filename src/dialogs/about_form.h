#pragma once

#include <QWidget>

// "About Parlevo". "OK" closes it; so does a click on another window of the program.
class AboutForm : public QWidget {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);
    static AboutForm* showAbout();
};
