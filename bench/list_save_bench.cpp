// Saving one list of a large thelists.dat (200 lists of 600 pairs, about 6 MB) from the list editor,
// beside copying the same file: the save reads, cuts, appends and rewrites the whole file, so a copy
// (read every byte, write them to a new file and sync it) is the least it could cost. The "ratio"
// counter is save time over copy time, both measured in the same iteration; "cpu_ratio" the same for
// processor time, which a busy machine disturbs less than the time on the clock.
// Also: reading the file when every pair holds a typographic apostrophe (’), which sends the text
// through the check for decomposed accents, beside the same file with plain apostrophes.
#include "data/word_list_file.h"
#include "platform/text_file.h"
#include "teacher/list_file_edits.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kLists = 200;
constexpr int kPairs = 600;

QByteArray largeText(const char* apostrophe)
{
    QByteArray text;
    for (int list = 0; list < kLists; ++list) {
        if (list > 0)
            text += "<New List>\r\n";
        text += "Liste num\xE9ro " + QByteArray::number(list + 1) + "\r\n";
        for (int pair = 0; pair < kPairs; ++pair) {
            text += QByteArray("l") + apostrophe + "oiseau fran\xE7" "ais " + QByteArray::number(pair) + "\r\n";
            text += "the English word " + QByteArray::number(pair) + "\r\n";
        }
    }
    return text;
}

struct Folder {
    QTemporaryDir dir;
    QString lists = WordListFile::pathIn(dir.path());
    QString copy = dir.filePath("copy.dat");

    explicit Folder(const QByteArray& bytes)
    {
        QFile file(lists);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

void copyFile(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.flush() || ::fsync(out.handle()) != 0)
        std::abort();
}

void saveMiddleList(const Folder& folder)
{
    const QString name = QStringLiteral("Liste num\u00E9ro %1").arg(kLists / 2);
    QString error;
    const bool ok = ListFileEdits::rewriteFile(folder.dir.path(), folder.lists, [&](QStringList lines) {
        const auto block = WordListFile::readBlock(lines, ListFileEdits::findNameLine(lines, name));
        if (block.french.size() != kPairs)
            std::abort();
        return std::optional(ListFileEdits::saveEditedList(std::move(lines), name, name, block.french, block.english).lines);
    }, &error);
    if (!ok)
        std::abort();
}

double seconds(const std::chrono::steady_clock::time_point& from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void SaveListAgainstCopy(benchmark::State& state)
{
    const Folder folder(largeText("'"));
    double saving = 0, copying = 0;
    std::clock_t savingCpu = 0, copyingCpu = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpu = std::clock();
        copyFile(folder.lists, folder.copy);
        copying += seconds(start);
        copyingCpu += std::clock() - cpu;
        start = std::chrono::steady_clock::now();
        cpu = std::clock();
        saveMiddleList(folder);
        saving += seconds(start);
        savingCpu += std::clock() - cpu;
    }
    state.counters["copy_ms"] = 1000 * copying / state.iterations();
    state.counters["save_ms"] = 1000 * saving / state.iterations();
    state.counters["ratio"] = saving / copying;
    state.counters["cpu_ratio"] = static_cast<double>(savingCpu) / static_cast<double>(copyingCpu);
}
BENCHMARK(SaveListAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

void ReadLargeFile(benchmark::State& state, const char* apostrophe)
{
    const Folder folder(largeText(apostrophe));
    for (auto _ : state) {
        const auto lines = TextFile::readLines(folder.lists);
        if (!lines || lines->size() != kLists * (2 * kPairs + 2) - 1)
            state.SkipWithError("wrong number of lines");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK_CAPTURE(ReadLargeFile, plain_apostrophe, "'")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadLargeFile, typographic_apostrophe, "\x92")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
