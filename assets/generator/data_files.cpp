// The delivered data files. Text files are kept in assets/data/ as UTF-8 (readable and diffable)
// and delivered the way the program's own writers store them: Windows-1252, CR LF after every line.
#include "content.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace Content {
namespace {

bool convertText(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "parlevo_assetgen: cannot read %s\n", qPrintable(source));
        return false;
    }
    const QString text = QString::fromUtf8(in.readAll());
    QStringList lines = TextFile::splitLines(text);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the source's final newline is not an extra empty line
    const QByteArray bytes = TextFile::encodeLines(lines);
    // A character outside the code page would silently become '?': refuse it instead.
    if (TextFile::splitLines(TextFile::decode(bytes)).mid(0, lines.size()) != lines) {
        std::fprintf(stderr, "parlevo_assetgen: %s holds a character that Windows-1252 cannot store\n",
                     qPrintable(source));
        return false;
    }
    return writeFile(target, bytes);
}

} // namespace

bool makeDataFiles(const QString& sourceDir, const QString& programDir)
{
    const QDir data(QDir(sourceDir).filePath(QStringLiteral("data")));
    const QDir out(QDir(programDir).filePath(QStringLiteral("defaults")));
    for (const QString& name : data.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".txt"))) {
            if (!convertText(data.filePath(name), out.filePath(name.chopped(4))))
                return false;
            continue;
        }
        const QString target = out.filePath(name);
        QFile::remove(target);
        if (!QFile::copy(data.filePath(name), target)) {
            std::fprintf(stderr, "parlevo_assetgen: cannot copy %s\n", qPrintable(name));
            return false;
        }
    }
    return true;
}

} // namespace Content
