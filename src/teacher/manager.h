#pragma once

#include "teacher/teacher_controls.h"
#include "ui/close_aware_window.h"

class QMenu;

// "Parlevo Teacher Management": the hub of the teacher screens. Its close box ends the program.
class Manager : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit Manager(QWidget* parent = nullptr);
    static Manager* showManager();

    void backup();
    void restore();
    void clearHighScores();

private:
    void buildMenuBar();
    void addImportEntry(QMenu* lists);
    void addExportEntries(QMenu* lists);
    void goOnTo(void (*open)());
};
