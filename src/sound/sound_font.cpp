/*
 * Probes a fixed list of system soundfont files in order and returns the first that exists, or
 * empty.
 */
#include "sound/sound_font.h"

#include <QFileInfo>

QString soundFontPath()
{
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    }
    return {};
}
