// Reading a large thelists.dat (200 lists of 600 pairs): what the list chooser does to gather the
// names and the word count, and what an activity does to load the last list, beside a plain scan that
// only counts the file's line ends (the least any reader of the file can cost).
#include "data/app_state.h"
#include "data/word_list_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kLists = 200;
constexpr int kPairs = 600;

struct LargeFile {
    QTemporaryDir folder;
    QString path;
    QString lastName;

    LargeFile()
    {
        path = WordListFile::pathIn(folder.path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        QByteArray text;
        for (int list = 0; list < kLists; ++list) {
            if (list > 0)
                text += "<New List>\r\n";
            lastName = QStringLiteral("Liste num\u00E9ro %1").arg(list + 1);
            text += lastName.toUtf8() + "\r\n";
            for (int pair = 0; pair < kPairs; ++pair) {
                text += "le mot fran\xC3\xA7" "ais " + QByteArray::number(pair) + "\r\n";
                text += "the English word " + QByteArray::number(pair) + "\r\n";
            }
        }
        file.write(text);
    }
};

const LargeFile& largeFile()
{
    static const LargeFile file;
    return file;
}

void PlainScanOfLineEnds(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(largeFile().path);
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.constData(), "rb");
        long lineEnds = 0;
        size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            lineEnds += std::count(buffer.data(), buffer.data() + n, '\n');
        std::fclose(f);
        benchmark::DoNotOptimize(lineEnds);
    }
}
BENCHMARK(PlainScanOfLineEnds)->Unit(benchmark::kMillisecond);

// What both readers below share: the file decoded and its lines found.
void ReadTextOnly(benchmark::State& state)
{
    for (auto _ : state) {
        const WordListFile::Text file = WordListFile::readText(largeFile().path);
        if (file.lines.size() != kLists * (2 * kPairs + 2) - 1)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(ReadTextOnly)->Unit(benchmark::kMillisecond);

// The teacher's screens, which rewrite the file, take it as a string per line.
void ReadLinesAsStrings(benchmark::State& state)
{
    for (auto _ : state) {
        const QStringList lines = WordListFile::read(largeFile().path);
        if (lines.size() != kLists * (2 * kPairs + 2) - 1)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(ReadLinesAsStrings)->Unit(benchmark::kMillisecond);

void ChooserNamesAndCounts(benchmark::State& state)
{
    for (auto _ : state) {
        const WordListFile::ListIndex index = WordListFile::readIndex(WordListFile::readText(largeFile().path).lines);
        if (index.names.size() != kLists || index.wordCount != kLists * kPairs)
            state.SkipWithError("wrong names or count");
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(ChooserNamesAndCounts)->Unit(benchmark::kMillisecond);

void LoadLastList(benchmark::State& state)
{
    AppState& app = appState();
    app.session.DataFolder = largeFile().folder.path();
    app.session.CurrentList = largeFile().lastName;
    for (auto _ : state) {
        LoadCurrentList();
        if (app.list.WordCount != kPairs)
            state.SkipWithError("wrong number of pairs loaded");
    }
}
BENCHMARK(LoadLastList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
