#pragma once

#include <QString>

class QWidget;

// Where the list chooser goes once a list is chosen, by ActivityName. Returns true when the chooser
// is to close (the game opened directly), false when it stays open behind the next screen or when the
// activity has no screen.
bool openActivityAfterChooser(const QString& activityName, QWidget* chooser);
