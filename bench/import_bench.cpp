// Importing a word list file beside reading the same file's lines with QFile::readLine (the least any
// reader of the file costs): a 10,000-row CSV made here, a flash-card app's export of as many cards in
// HTML, and the largest French KVTML file of the
// system's KDE education data when it is installed. The import is what happens before anything is
// written: the file read, decoded and parsed, the pairs checked against the list file and the new
// block made. "ratio" is import time over line-reading time, both measured in the same iteration;
// "cpu_ratio" the same for processor time.
#include "data/list_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kRows = 10'000;

QString makeCsv(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("vocabulaire.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray text = "Fran\xC3\xA7"
                      "ais;Anglais\r\n";
    for (int row = 0; row < kRows; ++row) {
        const QByteArray n = QByteArray::number(row);
        if (row % 10 == 0)
            text += "\"l'\xC3\xA9l\xC3\xA8ve; le " + n + "\";\"the \"\"pupil\"\" " + n + "\"\r\n";
        else
            text += "le mot fran\xC3\xA7"
                    "ais " +
                    n + ";the English word " + n + "\r\n";
    }
    file.write(text);
    return path;
}

// A flash-card app's plain-text export of as many cards, every field in HTML.
QString makeNotesExport(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray text = "#separator:tab\n#html:true\n#tags column:3\n";
    for (int row = 0; row < kRows; ++row) {
        const QByteArray n = QByteArray::number(row);
        text += "<b>le</b> mot " + n + "<br>\t\"<span style=\"\"color: rgb(0, 0, 0);\"\">the&nbsp;word " + n +
                "</span>\"\tvocabulaire\n";
    }
    file.write(text);
    return path;
}

QString largestFrenchKvtml()
{
    const QFileInfoList files = QDir(QStringLiteral("/usr/share/apps/kvtml/fr"))
                                    .entryInfoList({QStringLiteral("*.kvtml")}, QDir::Files, QDir::Size);
    return files.isEmpty() ? QString() : files.first().filePath();
}

qsizetype readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    qsizetype lines = 0;
    while (!file.atEnd()) {
        benchmark::DoNotOptimize(file.readLine());
        ++lines;
    }
    return lines;
}

qsizetype import(const QString& path, const QStringList& fileLines)
{
    const ListImport::Source source = ListImport::readFile(path);
    const ListImport::Choice choice{source.frenchColumn, source.englishColumn, source.header, {}};
    const ListImport::Plan plan = ListImport::plan(source, choice, fileLines);
    const QStringList block = ListImport::block(plan);
    benchmark::DoNotOptimize(block);
    return source.rows.size();
}

double seconds(const std::chrono::steady_clock::time_point& from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// `rows`: how many rows the file holds, or -1 for any number but none.
void ImportAgainstReadingLines(benchmark::State& state, const QString& path, qsizetype rows)
{
    // A list file of ordinary size for the names and the code page to be checked against.
    QStringList fileLines;
    for (int k = 0; k < 2000; ++k)
        fileLines << QStringLiteral("mot %1").arg(k);
    double importing = 0, reading = 0;
    std::clock_t importingCpu = 0, readingCpu = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpu = std::clock();
        readLines(path);
        reading += seconds(start);
        readingCpu += std::clock() - cpu;
        start = std::chrono::steady_clock::now();
        cpu = std::clock();
        const qsizetype imported = import(path, fileLines);
        if (imported == 0 || (rows >= 0 && imported != rows))
            state.SkipWithError("wrong number of rows");
        importing += seconds(start);
        importingCpu += std::clock() - cpu;
    }
    state.counters["read_lines_ms"] = 1000 * reading / state.iterations();
    state.counters["import_ms"] = 1000 * importing / state.iterations();
    state.counters["ratio"] = importing / reading;
    state.counters["cpu_ratio"] =
        static_cast<double>(importingCpu) / static_cast<double>(std::max<std::clock_t>(readingCpu, 1));
}

void Csv10000Rows(benchmark::State& state)
{
    const QTemporaryDir folder;
    // Only the lines a list can use are read.
    ImportAgainstReadingLines(state, makeCsv(folder), std::min(kRows + 1, ListImport::MaxLinesRead));
}
BENCHMARK(Csv10000Rows)->Unit(benchmark::kMillisecond)->Iterations(20);

void NotesExport10000RowsOfHtml(benchmark::State& state)
{
    const QTemporaryDir folder;
    ImportAgainstReadingLines(state, makeNotesExport(folder), -1);
}
BENCHMARK(NotesExport10000RowsOfHtml)->Unit(benchmark::kMillisecond)->Iterations(5);

void LargestFrenchKvtml(benchmark::State& state)
{
    const QString path = largestFrenchKvtml();
    if (path.isEmpty()) {
        state.SkipWithError("the kdeedu-kvtml-data package is not installed");
        for (auto _ : state) {
        }
        return;
    }
    ImportAgainstReadingLines(state, path, -1);
}
BENCHMARK(LargestFrenchKvtml)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
