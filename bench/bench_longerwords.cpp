// N+1, pivots and rallonges on the real store, whole search and listing, against the lower
// limit: an in-process scan of the same tables, already in memory, and a sort of the words it
// keeps. For the heaviest case, rallonges of RA, the steps are also measured one by one, and
// the statements against reading every row of the same tables.

#include "cli/clisurface.h"
#include "ratioreporter.h"
#include "results/hiddenlist.h"
#include "search/extensions.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "store/basemots.h"

#include <algorithm>
#include <array>

using namespace verbulon;

namespace {

// Set by main before any benchmark runs; the searches, the raw statements and the scans all read
// from it.
StoreLocation store;

// Selects both the search that BM_Search runs and the direct check that scanAndSort applies, so a
// new kind needs a branch in each.
enum class Kind
{
    NPlusOne,
    Pivots,
    Rallonges
};

struct Case
{
    Kind kind;
    const char *entry;
};
const Case cases[] = {{Kind::NPlusOne, "ARBRE"},
                      {Kind::NPlusOne, "AEINRST"},
                      {Kind::Pivots, "ART"},
                      {Kind::Rallonges, "RAT"},
                      {Kind::Rallonges, "RA"}};
// Index of the RA rallonges in cases. main builds the name of their scan from it, so it has to
// follow when the table is reordered.
constexpr int heaviest = 4;

// The words a direct check keeps, table by table, then sorted.
QStringList scanAndSort(const Case &c)
{
    const QString entry = QString::fromLatin1(c.entry);
    const int n = int(entry.size());
    const std::array<int, 26> drawn = letterCounts(entry);
    QStringList kept;
    // N+1 and pivots add exactly one letter, so they read a single table: length 4 for ART.
    // Rallonges go on up to 15 letters, which makes 3 to 15 for RA.
    const int last = c.kind == Kind::Rallonges ? 15 : n + 1;
    for (int length = n + 1; length <= last; ++length)
        for (const QString &word : tableWords(store, length)) {
            bool fits = false;
            switch (c.kind) {
            case Kind::NPlusOne: {
                const std::array<int, 26> counts = letterCounts(word);
                // Holds when each of the 26 drawn counts is at most the word's own. As the word is
                // one letter longer, it then has the whole draw plus one free letter: ARBRES
                // passes for ARBRE, but a word with a single R does not.
                fits = std::equal(drawn.begin(), drawn.end(), counts.begin(), std::less_equal<>());
                break;
            }
            case Kind::Pivots:
                // At this length, a match at either end means one letter added on the other side:
                // ARTS starts with ART, PART ends with it.
                fits = word.startsWith(entry) || word.endsWith(entry);
                break;
            case Kind::Rallonges:
                // The entry may sit anywhere in the word, so letters can be added on both sides at
                // once, as in GRATTE for RAT.
                fits = word.contains(entry);
                break;
            }
            if (fits)
                kept << word;
        }
    // The words were gathered length by length, so this sort is what merges the lengths into one
    // alphabetical order.
    std::sort(kept.begin(), kept.end());
    return kept;
}

void BM_Search(benchmark::State &state)
{
    const Case &c = cases[state.range(0)];
    void (*const search)(SearchSurface &) = c.kind == Kind::NPlusOne ? nPlusUn
                                            : c.kind == Kind::Pivots ? chercherPivots
                                                                     : rallonges;
    qsizetype lines = 0;
    for (auto _ : state) {
        CliSurface surface(store, false);
        surface.setEntryText(QString::fromLatin1(c.entry));
        runSearch(surface, search);
        // Counts the lines of the listing, whereas the counter of BM_Scan counts words.
        lines = surface.resultLines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel(c.entry);
    state.counters["lines"] = double(lines);
}

void BM_Scan(benchmark::State &state)
{
    const Case &c = cases[state.range(0)];
    qsizetype words = 0;
    for (auto _ : state) {
        words = scanAndSort(c).size();
        benchmark::DoNotOptimize(words);
    }
    state.SetLabel(c.entry);
    state.counters["words"] = double(words);
}

// The steps of rallonges of RA, one by one.
QStringList wordsOf(const QStringList &statements)
{
    // Runs the statements in order over one connection and appends their words unsorted. The
    // opening happens in here, so a benchmark that calls this inside its loop pays for it in each
    // round.
    QStringList words;
    BaseMots base(store);
    base.open();
    for (const QString &statement : statements) {
        LecteurMots reader = base.execute(statement);
        while (reader.advance())
            words << reader.word();
    }
    return words;
}

// BM_RaStatements times this call itself; the three benchmarks after BM_RaEveryRow call it once
// before their loop, to get their input.
QStringList rallongeWords()
{
    return wordsOf(extensions::statements(QStringLiteral("RA"), false));
}

void BM_RaStatements(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rallongeWords().size());
}

// The floor of the store: every word of the same tables, with no condition at all.
void BM_RaEveryRow(benchmark::State &state)
{
    // Tables 3 to 15, the lengths scanAndSort covers for RA. The texts are built before the loop,
    // so only running them is timed.
    QStringList everyRow;
    for (int length = 3; length <= 15; ++length)
        everyRow << QStringLiteral("Select * FROM tab%1").arg(length);
    for (auto _ : state)
        benchmark::DoNotOptimize(wordsOf(everyRow).size());
}

void BM_RaHiddenList(benchmark::State &state)
{
    const QStringList words = rallongeWords();
    HiddenList hidden;
    for (auto _ : state) {
        // The list is reused, so without this the words of earlier rounds would pile up and each
        // round would handle more than the last.
        hidden.clear();
        for (const QString &word : words)
            hidden.add(word);
        benchmark::DoNotOptimize(hidden.line(0));
    }
}

void BM_RaStdSort(benchmark::State &state)
{
    const QStringList words = rallongeWords();
    for (auto _ : state) {
        // std::sort works in place, so each round needs its own unsorted copy; otherwise later
        // rounds would sort a list already in order. The copying is part of the measured time.
        QStringList copy = words;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_RaListing(benchmark::State &state)
{
    QStringList words = rallongeWords();
    // Sorted once ahead of the loop, so that only the making of the listing is timed.
    std::sort(words.begin(), words.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(extensions::listing(QStringLiteral("RA"), words).lines.size());
}

} // namespace

// DenseRange includes its upper bound, hence the - 1: the arguments are the valid indexes of
// cases.
BENCHMARK(BM_Search)->DenseRange(0, std::size(cases) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->DenseRange(0, std::size(cases) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaHiddenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaStdSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaListing)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    store = benchStore(argv[0]);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        pairs.emplace_back("BM_Search/" + std::to_string(i), "BM_Scan/" + std::to_string(i));
    // The steps of RA take no argument, so their names carry no index. Statements and listing are
    // set against the whole scan of RA, while the hidden list is set against a plain sort of the
    // same words.
    const std::string ra = "BM_Scan/" + std::to_string(heaviest);
    pairs.emplace_back("BM_RaStatements", ra);
    pairs.emplace_back("BM_RaStatements", "BM_RaEveryRow");
    pairs.emplace_back("BM_RaHiddenList", "BM_RaStdSort");
    pairs.emplace_back("BM_RaListing", ra);
    return runWithRatios(argc, argv, pairs);
}
