// One copy of the program's file work, run many times at once over one data folder by the shared
// folder test:
//   stress_worker scores <folder> <worker number> <count>   inserts <count> random scores into the
//                                                            Scramble table, printing each score
#include "data/high_scores.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5 || args.at(1) != QLatin1String("scores"))
        return 2;
    const QString folder = args.at(2);
    const int worker = args.at(3).toInt();
    const int count = args.at(4).toInt();
    QRandomGenerator random(static_cast<quint32>(worker) * 7919u + 17u);
    for (int i = 0; i < count; ++i) {
        const auto score = static_cast<std::int32_t>(random.bounded(-5000, 100000));
        QString error;
        HighScoreFile::insertScore(folder, 2, score, QStringLiteral("W%1").arg(worker), nullptr, &error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%d\n", score);
    }
    return 0;
}
