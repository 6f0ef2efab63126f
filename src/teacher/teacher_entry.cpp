#include "teacher/teacher_entry.h"

void openPasswordGate(QWidget*) {}
