// Writes the program's delivered content into the program folder:
//   parlevo_assetgen <assets source folder> <program folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool copyDeliveredData(const QString& sourceDir, const QString& programDir)
{
    QDir out(programDir);
    out.mkpath(QStringLiteral("defaults"));
    const QDir data(QDir(sourceDir).filePath(QStringLiteral("data")));
    for (const QString& name : data.entryList(QDir::Files)) {
        const QString target = out.filePath(QStringLiteral("defaults/") + name);
        QFile::remove(target);
        if (!QFile::copy(data.filePath(name), target)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(name));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: parlevo_assetgen <assets folder> <program folder>\n");
        return 2;
    }
    const QString sourceDir = QString::fromLocal8Bit(argv[1]);
    const QString programDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(programDir + QStringLiteral("/images"));
    QDir().mkpath(programDir + QStringLiteral("/sounds"));
    return copyDeliveredData(sourceDir, programDir) ? 0 : 1;
}
