// The file work of opening the list chooser (reading the list file and its names) and of saving a
// score (the locked read, place and write of a top-ten table), in the data folder named by
// PARLEVO_BENCH_DATA_DIR. bench/share_bench.py runs it on a classroom folder on a file server and on a
// local folder in the same run.
#include "data/high_scores.h"
#include "data/word_list_file.h"

#include <benchmark/benchmark.h>

namespace {

QString dataFolder()
{
    return qEnvironmentVariable("PARLEVO_BENCH_DATA_DIR");
}

void OpenChooser(benchmark::State& state)
{
    const QString path = WordListFile::pathIn(dataFolder());
    for (auto _ : state) {
        const WordListFile::Text file = WordListFile::readText(path);
        const WordListFile::ListIndex index = WordListFile::readIndex(file.lines);
        benchmark::DoNotOptimize(index.names.size());
    }
}
BENCHMARK(OpenChooser)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveScore(benchmark::State& state)
{
    const QString folder = dataFolder();
    // A score higher than any before always places, so every round writes the table (repetitions
    // included).
    static std::int32_t score = 1;
    for (auto _ : state) {
        QString error;
        if (HighScoreFile::insertScore(folder, 1, score++, QStringLiteral("BEN"), nullptr, &error) == 0) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}
BENCHMARK(SaveScore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
