// Writes the program's delivered content into the program folder:
//   parlevo_assetgen <assets source folder> <program folder>
// images/  pictures rendered from assets/images/*.svg (and a few drawn in code)
// sounds/  synthesised effects and spoken clips (espeak-ng)
// defaults/ the word lists, settings and music a fresh data folder is seeded with
#include "content.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace Content {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "parlevo_assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace Content

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: parlevo_assetgen <assets folder> <program folder>\n");
        return 2;
    }
    const QString sourceDir = QString::fromLocal8Bit(argv[1]);
    const QString programDir = QString::fromLocal8Bit(argv[2]);
    for (const char* sub : {"images", "sounds", "defaults"}) {
        if (!QDir().mkpath(programDir + QLatin1Char('/') + QLatin1String(sub))) {
            std::fprintf(stderr, "parlevo_assetgen: cannot create %s/%s\n", qPrintable(programDir), sub);
            return 1;
        }
    }
    const bool ok = Content::makeDataFiles(sourceDir, programDir) && Content::makeMusic(programDir)
        && Content::makePictures(sourceDir, programDir) && Content::makeSounds(programDir);
    return ok ? 0 : 1;
}
