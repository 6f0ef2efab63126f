// The word-search generator over 1000 seeded runs per case: the median and the slowest run, so that a
// pathological tail (a puzzle a student would wait for) shows. Cases: 20 words at grid sizes 10 and
// 20, with and without diagonals; words up to 17 letters that make a grid of 10 grow; a word that can
// never fit, so the generator rebuilds at 20 until it gives up.
#include "games/wordsearch/word_search_rules.h"
#include "platform/random.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <random>
#include <vector>

namespace {

// A seeded stand-in for the clock-seeded generator: re-seeding keeps the sequence, so every run with
// the same seed builds the same puzzle.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void randomize() override {}

private:
    std::mt19937 engine_;
};

// The thread's own CPU time: on a busy machine a wall clock would measure the other programs too.
double threadMicros()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

QStringList wordsOf(int count, int minLength, int maxLength)
{
    QStringList words;
    std::mt19937 lengths(7);
    for (int i = 0; i < count; ++i) {
        const int length = minLength + static_cast<int>(lengths() % (maxLength - minLength + 1));
        QString w;
        for (int c = 0; c < length; ++c)
            w.append(QChar(u'a' + static_cast<char16_t>((i * 7 + c * 3) % 26)));
        words.append(w);
    }
    return words;
}

void runCase(benchmark::State& state, const QStringList& words, int gridSize, bool noDiagonals)
{
    std::vector<double> micros;
    int failed = 0;
    int largestGrid = 0;
    for (auto _ : state) {
        micros.clear();
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            SeededRandom random(seed);
            setRandomSource(&random);
            WordSearch::PuzzleGrid grid;
            const double start = threadMicros();
            const WordSearch::Outcome out = WordSearch::generate(grid, words, gridSize, noDiagonals);
            micros.push_back(threadMicros() - start);
            failed += out.ok ? 0 : 1;
            largestGrid = std::max(largestGrid, out.gridSize);
            setRandomSource(nullptr);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["slowest_us"] = micros.back();
    state.counters["tail_ratio"] = micros.back() / std::max(micros[micros.size() / 2], 1e-9);
    state.counters["gave_up"] = failed / static_cast<double>(state.iterations());
    state.counters["largest_grid"] = largestGrid;
}

void Grid10(benchmark::State& s) { runCase(s, wordsOf(20, 3, 8), 10, false); }
void Grid10NoDiagonals(benchmark::State& s) { runCase(s, wordsOf(20, 3, 8), 10, true); }
void Grid20(benchmark::State& s) { runCase(s, wordsOf(20, 5, 17), 20, false); }
void Grid20NoDiagonals(benchmark::State& s) { runCase(s, wordsOf(20, 5, 17), 20, true); }
void Grid10MustGrow(benchmark::State& s) { runCase(s, wordsOf(20, 10, 17), 10, false); }
void GivesUp(benchmark::State& s)
{
    QStringList words = wordsOf(19, 5, 12);
    words.append(QString(20, u'z'));
    runCase(s, words, 20, false);
}

BENCHMARK(Grid10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid10NoDiagonals)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid20NoDiagonals)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid10MustGrow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GivesUp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
