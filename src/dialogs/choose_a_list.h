#pragma once

#include <QWidget>

// "Hey!" — "You need to choose a list!". "OK" hides it; it closes itself when another window of the
// program becomes active. The caller sounds the beep where the screen asks for one.
class ChooseAList : public QWidget {
    Q_OBJECT
public:
    explicit ChooseAList(QWidget* parent = nullptr);
    static ChooseAList* showNotice();
};
