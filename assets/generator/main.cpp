// Writes the program's delivered content into the program folder:
//   parlevo_assetgen <assets source folder> <program folder>
// images/  pictures rendered from assets/images/*.svg (and a few drawn in code)
// sounds/  synthesised effects and spoken clips (espeak-ng)
// defaults/ the word lists, settings and music a fresh data folder is seeded with
// (and sounds/france.ogg, that music rendered with FluidSynth and sox)
#include "content.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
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

bool runTool(const QString& name, const QString& configured, const QStringList& arguments)
{
    const QString program = configured.isEmpty() ? QStandardPaths::findExecutable(name) : configured;
    if (program.isEmpty()) {
        std::fprintf(stderr, "parlevo_assetgen: %s is needed: run scripts/install-deps\n", qPrintable(name));
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        std::fprintf(stderr, "parlevo_assetgen: cannot start %s: run scripts/install-deps\n", qPrintable(program));
        return false;
    }
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "parlevo_assetgen: %s failed: %s\n", qPrintable(name),
                     process.readAllStandardError().constData());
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
        && Content::renderMusic(programDir)
        && Content::makePictures(sourceDir, programDir) && Content::makeSounds(programDir);
    return ok ? 0 : 1;
}
