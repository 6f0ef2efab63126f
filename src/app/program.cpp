/*
 * Stops the menu music, then leaves the event loop with status 0.
 */
#include "app/program.h"

#include "sound/sound_system.h"

#include <QCoreApplication>

namespace Program {
void quit()
{
    StopMenuMusic();
    QCoreApplication::exit(0);
}
} // namespace Program
