// Anagrams and sub-anagrams on the real store, against the lower limit: an in-process letter-count
// scan of the same words, already in memory.

#include "cli/clisurface.h"
#include "ratioreporter.h"
#include "search/anagrams.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"

#include <array>

using namespace verbulon;

namespace {

// main fills this from argv[0] before the benchmarks run; the searches and the scans both read it,
// so they work on the same words.
StoreLocation store;

struct Draw
{
    const char *letters;
    // Must equal the number of "?" in letters: the scan takes its allowance from here, while the
    // search sees only the text.
    int jokers;
};
// Draws of 5, 7, 9 and 12 letters, each once without and once with jokers ("?").
const Draw draws[] = {{"ARBRE", 0},     {"ARBR?", 1},     {"RAISONS", 0},      {"RAISO??", 2},
                      {"ANAGRAMME", 0}, {"ANAGRAM??", 2}, {"CONSTITUERAS", 0}, {"CONSTITUE???", 3}};

// How many of the words have letter counts that the predicate accepts.
template <typename Fits> int countFitting(const QStringList &words, Fits fits)
{
    // Each predicate result is a bool, so adding it counts 1 for a word that fits and 0 otherwise.
    int found = 0;
    for (const QString &word : words)
        found += fits(letterCounts(word));
    return found;
}

void BM_Anagrams(benchmark::State &state)
{
    const Draw &draw = draws[state.range(0)];
    for (auto _ : state) {
        // Built afresh in every round, so setting up the surface is part of the measured time.
        CliSurface surface(store, false);
        surface.setEntryText(QString::fromLatin1(draw.letters));
        runSearch(surface, anagrammes);
        benchmark::DoNotOptimize(surface.resultLines());
    }
    state.SetLabel(draw.letters);
}

void BM_AnagramsScan(benchmark::State &state)
{
    const Draw &draw = draws[state.range(0)];
    const QString letters = QString::fromLatin1(draw.letters);
    const std::array<int, 26> drawn = letterCounts(letters);
    const QStringList &words = tableWords(store, int(letters.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(countFitting(words, [&](const std::array<int, 26> &counts) {
            // Sums the letters the word needs beyond those drawn, each costing one joker. ARBRE
            // against "ARBR?" lacks only its E: 1 <= 1, kept. The max with 0 stops a surplus of
            // one letter from paying for the lack of another.
            int missing = 0;
            for (std::size_t i = 0; i < 26; ++i)
                missing += std::max(0, counts[i] - drawn[i]);
            return missing <= draw.jokers;
        }));
    state.SetLabel(draw.letters);
}

// Sub-anagrams: the words one letter shorter than the draw (its jokers are refused, so only the
// draws without them).
void BM_SubAnagrams(benchmark::State &state)
{
    const Draw &draw = draws[state.range(0)];
    const QString letters = QString::fromLatin1(draw.letters);
    for (auto _ : state) {
        CliSurface surface(store, false);
        surface.setEntryText(letters);
        // Asks for words one letter shorter than the draw: "4" for ARBRE, the same length the scan
        // below reads.
        surface.typeLetterCount(QString::number(letters.size() - 1));
        runSearch(surface, lettres);
        benchmark::DoNotOptimize(surface.resultLines());
    }
    state.SetLabel(draw.letters);
}

void BM_SubAnagramsScan(benchmark::State &state)
{
    const Draw &draw = draws[state.range(0)];
    const QString letters = QString::fromLatin1(draw.letters);
    const std::array<int, 26> drawn = letterCounts(letters);
    const QStringList &words = tableWords(store, int(letters.size()) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(countFitting(words, [&](const std::array<int, 26> &counts) {
            // One letter used more often than it was drawn rules the word out. From ARBRE, RARE
            // fits with its two R, while ERRE fails because it needs two E.
            for (std::size_t i = 0; i < 26; ++i)
                if (counts[i] > drawn[i])
                    return false;
            return true;
        }));
    state.SetLabel(draw.letters);
}

} // namespace

BENCHMARK(BM_Anagrams)->DenseRange(0, std::size(draws) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnagramsScan)->DenseRange(0, std::size(draws) - 1)->Unit(benchmark::kMillisecond);
// The step of 2 visits draws 0, 2, 4 and 6, the ones without jokers. It relies on the table
// alternating a plain draw with a joker one.
BENCHMARK(BM_SubAnagrams)->DenseRange(0, std::size(draws) - 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubAnagramsScan)->DenseRange(0, std::size(draws) - 1, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    store = benchStore(argv[0]);

    std::vector<std::pair<std::string, std::string>> pairs;
    // The names must match the registered ones, argument included. Odd draws get no sub-anagram
    // pair, since those benchmarks are registered for even indexes only.
    for (std::size_t i = 0; i < std::size(draws); ++i) {
        const std::string n = std::to_string(i);
        pairs.emplace_back("BM_Anagrams/" + n, "BM_AnagramsScan/" + n);
        if (i % 2 == 0)
            pairs.emplace_back("BM_SubAnagrams/" + n, "BM_SubAnagramsScan/" + n);
    }
    return runWithRatios(argc, argv, pairs);
}
