// Every search kind on the real store three ways: the window's path with the in-memory index
// ready, today's path reading the file, and an in-process letter-count scan of the same words
// already in memory followed by the same sort. Each search also opens the encrypted file, which
// sets a floor under the index's times. Then what building the index costs, in time and memory,
// against one search from the file: what a command that answers one search per process would
// pay for it.

#include "cli/clisurface.h"
#include "cli/criteriaoptions.h"
#include "ratioreporter.h"
#include "results/hiddenlist.h"
#include "search/anagrams.h"
#include "search/criteria.h"
#include "search/extensions.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "store/basemots.h"
#include "store/connectioncache.h"
#include "store/indexengine.h"
#include "store/tables.h"
#include "store/wordindex.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace verbulon;

namespace {

StoreLocation fileStore;
StoreLocation indexedStore;

// The scan: the words of the lengths that fit, sorted as the hidden list sorts them; or, for the
// criteria search, listed in store order up to the list's capacity.
void scan(int shortest, int longest, const std::function<bool(const QString &)> &fits, bool sorted)
{
    HiddenList hidden;
    QStringList listed;
    for (int length = shortest; length <= longest && listed.size() < criteria::listCapacity; ++length)
        for (const QString &word : tableWords(fileStore, length)) {
            if (!fits(word))
                continue;
            if (sorted) {
                hidden.add(word);
            } else {
                if (listed.size() == criteria::listCapacity)
                    break;
                listed << word;
            }
        }
    benchmark::DoNotOptimize(hidden.line(0));
    benchmark::DoNotOptimize(listed);
}

bool holdsAll(const QString &word, const std::array<int, 26> &drawn)
{
    const std::array<int, 26> counts = letterCounts(word);
    return std::equal(drawn.begin(), drawn.end(), counts.begin(), std::less_equal<>());
}

bool holdsOnly(const QString &word, const std::array<int, 26> &drawn)
{
    const std::array<int, 26> counts = letterCounts(word);
    return std::equal(counts.begin(), counts.end(), drawn.begin(), std::less_equal<>());
}

struct Case
{
    std::string label;
    // Fills the surface as the player would, then runs the search as the window does.
    std::function<void(CliSurface &)> search;
    // The same words found by scanning memory.
    std::function<void()> reference;
};

Case entrySearch(const std::string &label, void (*search)(SearchSurface &), const QString &entry,
                 std::function<void()> reference, const QString &letterCount = {})
{
    return {label,
            [=](CliSurface &surface) {
                surface.setEntryText(entry);
                if (!letterCount.isEmpty())
                    surface.typeLetterCount(letterCount);
                runSearch(surface, search);
            },
            std::move(reference)};
}

Case criteriaSearch(const std::string &label, const QStringList &options, int shortest, int longest,
                    std::function<bool(const QString &)> fits)
{
    return {"criteria " + label,
            [=](CliSurface &surface) {
                cli::fillCriteria(surface.panel(), options);
                runSearch(surface, Code_RCommand2);
            },
            [=] {
                scan(shortest, longest, fits, false);
            }};
}

std::vector<Case> makeCases()
{
    std::vector<Case> cases;
    for (const char *letters : {"ARBRE", "RAISONS", "ANAGRAMME", "CONSTITUERAS"}) {
        const QString entry = QString::fromLatin1(letters);
        const std::array<int, 26> drawn = letterCounts(entry);
        const auto n = int(entry.size());
        cases.push_back(entrySearch(std::string("anagrams ") + letters, anagrammes, entry, [=] {
            scan(
                n, n, [&](const QString &word) { return holdsAll(word, drawn); }, true);
        }));
        cases.push_back(entrySearch(
            std::to_string(n - 1) + " letters of " + letters, lettres, entry,
            [=] {
                scan(
                    n - 1, n - 1, [&](const QString &word) { return holdsOnly(word, drawn); }, true);
            },
            QString::number(n - 1)));
    }
    for (const char *letters : {"ARBRE", "AEINRST"}) {
        const QString entry = QString::fromLatin1(letters);
        const std::array<int, 26> drawn = letterCounts(entry);
        const auto n = int(entry.size()) + 1;
        cases.push_back(entrySearch(std::string("N+1 ") + letters, nPlusUn, entry, [=] {
            scan(
                n, n, [&](const QString &word) { return holdsAll(word, drawn); }, true);
        }));
    }
    cases.push_back(entrySearch("pivots ART", chercherPivots, QStringLiteral("ART"), [] {
        scan(
            4, 4, [](const QString &word) { return word.startsWith(u"ART") || word.endsWith(u"ART"); }, true);
    }));
    for (const char *letters : {"RAT", "RA"}) {
        const QString entry = QString::fromLatin1(letters);
        cases.push_back(entrySearch(std::string("rallonges ") + letters, rallonges, entry, [=] {
            scan(
                int(entry.size()) + 1, tables::longest, [&](const QString &word) { return word.contains(entry); },
                true);
        }));
    }
    cases.push_back(criteriaSearch("MA?SON", {"--structure", "MA?SON"}, 6, 6, [](const QString &word) {
        return word.startsWith(u"MA") && word.mid(3) == u"SON";
    }));
    cases.push_back(criteriaSearch("Commence par MAI", {"--commence", "MAI"}, 3, tables::longest,
                                   [](const QString &word) { return word.startsWith(u"MAI"); }));
    cases.push_back(criteriaSearch("* with E", {"--structure", "*", "--obligatoires", "E"}, tables::shortest,
                                   tables::longest, [](const QString &word) { return word.contains(u'E'); }));
    // A*R*E: a pattern the index's sets only narrow down, the dialect's matcher deciding.
    cases.push_back(criteriaSearch("A*R*E", {"--structure", "A*R*E"}, 3, tables::longest, [](const QString &word) {
        const auto r = word.indexOf(u'R', 1);
        return word.startsWith(u'A') && word.endsWith(u'E') && r > 0 && r < word.size() - 1;
    }));
    return cases;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = makeCases();
    return all;
}

void runCase(benchmark::State &state, const StoreLocation &store)
{
    const Case &c = cases()[std::size_t(state.range(0))];
    int lines = 0;
    for (auto _ : state) {
        CliSurface surface(store, false);
        c.search(surface);
        lines = surface.resultCount();
        benchmark::DoNotOptimize(surface.resultLines());
    }
    state.counters["lines"] = lines;
    state.SetLabel(c.label);
}

void BM_Index(benchmark::State &state)
{
    runCase(state, indexedStore);
}

void BM_File(benchmark::State &state)
{
    runCase(state, fileStore);
}

void BM_Scan(benchmark::State &state)
{
    const Case &c = cases()[std::size_t(state.range(0))];
    for (int length = tables::shortest; length <= tables::longest; ++length)
        tableWords(fileStore, length); // read before the clock starts
    for (auto _ : state)
        c.reference();
    state.SetLabel(c.label);
}

// What every search pays before its first statement: opening the encrypted file.
void BM_StoreOpen(benchmark::State &state)
{
    for (auto _ : state) {
        BaseMots base(fileStore);
        base.open();
        base.close();
    }
}

void BM_IndexBuild(benchmark::State &state)
{
    const std::atomic<bool> stop{false};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::shared_ptr<const WordIndex> index = WordIndex::build(fileStore, stop);
        bytes = index->memoryBytes();
    }
    state.counters["MiB"] = double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    fileStore = benchStore(argv[0]);
    indexedStore = fileStore;
    indexedStore.engine = std::make_shared<IndexEngine>();
    // As in the window: the connection stays open between searches.
    indexedStore.connections = std::make_shared<ConnectionCache>();
    indexedStore.engine->prepare(indexedStore);
    indexedStore.engine->waitForBuilds();
    if (!indexedStore.engine->indexFor(indexedStore)) {
        std::fprintf(stderr, "the index of %s was not built\n", qPrintable(fileStore.filePath()));
        return 1;
    }

    const auto last = int(cases().size()) - 1;
    benchmark::RegisterBenchmark("BM_IndexBuild", BM_IndexBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_StoreOpen", BM_StoreOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Index", BM_Index)->DenseRange(0, last)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_File", BM_File)->DenseRange(0, last)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Scan", BM_Scan)->DenseRange(0, last)->Unit(benchmark::kMillisecond);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i <= last; ++i) {
        const std::string n = std::to_string(i);
        pairs.emplace_back("BM_Index/" + n, "BM_Scan/" + n);
        pairs.emplace_back("BM_Index/" + n, "BM_File/" + n);
        pairs.emplace_back("BM_Index/" + n, "BM_StoreOpen");
        pairs.emplace_back("BM_IndexBuild/real_time", "BM_File/" + n);
    }
    return runWithRatios(argc, argv, pairs);
}
