// Every search kind on the real store three ways: the window's path with the in-memory index
// ready, today's path reading the file, and an in-process letter-count scan of the same words
// already in memory followed by the same sort. Each search also opens the encrypted file, which
// sets a floor under the index's times. Then what building the index costs, in time and memory,
// against one search from the file: what a command that answers one search per process would
// pay for it.

#include "cli/clisurface.h"
#include "ratioreporter.h"
#include "results/hiddenlist.h"
#include "search/anagrams.h"
#include "search/letters.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "store/basemots.h"
#include "store/indexengine.h"
#include "store/wordindex.h"

#include <functional>

using namespace verbulon;

namespace {

constexpr int longestWord = 15;
// The criteria search's result list refuses the word after this many.
constexpr int fullList = 32736;

StoreLocation fileStore;
StoreLocation indexedStore;

// Statements the window's path runs and how it takes their rows: into the hidden list, sorted
// once at the end, or straight into the result list up to its capacity.
struct Statements
{
    QStringList texts;
    bool sorted = true;
};

// The searches whose statements are written out here in their exact shapes.
QString mustContain(const QString &table, const QString &letters)
{
    QString sql = table;
    bool first = true;
    for (const QString &run : groupes_lettres(trie(letters), 0)) {
        sql += letters::mustContainClause(run, first);
        first = false;
    }
    return sql;
}

Statements nPlusOne(const QString &w)
{
    return {{mustContain(letters::selectMots + QString::number(w.size() + 1), w)}};
}

Statements pivots(const QString &w)
{
    return {
        {QStringLiteral("Select * FROM tab%1 WHERE (mots Like '_%2') or (mots Like '%2_')").arg(w.size() + 1).arg(w)}};
}

Statements rallonges(const QString &w)
{
    Statements out;
    for (auto length = w.size() + 1; length <= longestWord; ++length)
        out.texts << QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%%2%')").arg(length).arg(w);
    return out;
}

Statements criteria(const QString &pattern, int shortest, int longest, const QString &clauses = {})
{
    Statements out{{}, false};
    for (int length = shortest; length <= longest; ++length)
        out.texts << QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%2') ").arg(length).arg(pattern) + clauses;
    return out;
}

void runStatements(CliSurface &surface, const Statements &statements)
{
    BaseMots base(surface.storeLocation());
    base.open();
    for (const QString &statement : statements.texts) {
        LecteurMots reader = base.execute(statement);
        while (reader.advance() && (statements.sorted || surface.resultCount() < fullList)) {
            if (statements.sorted)
                surface.addHidden(reader.word());
            else
                surface.addResult(reader.word());
        }
    }
    base.close();
    if (statements.sorted)
        benchmark::DoNotOptimize(surface.hiddenLine(0));
}

// The scan: the words of the lengths, kept when they fit, then sorted as the hidden list sorts.
void scan(int shortest, int longest, const std::function<bool(const QString &)> &fits, bool sorted)
{
    HiddenList hidden;
    QStringList listed;
    for (int length = shortest; length <= longest; ++length)
        for (const QString &word : tableWords(fileStore, length))
            if (fits(word)) {
                if (!sorted) {
                    listed << word;
                    if (listed.size() == fullList)
                        return;
                } else {
                    hidden.add(word);
                }
            }
    benchmark::DoNotOptimize(hidden.line(0));
    benchmark::DoNotOptimize(listed);
}

bool holdsAll(const QString &word, const std::array<int, 26> &drawn)
{
    const std::array<int, 26> counts = letterCounts(word);
    for (std::size_t i = 0; i < 26; ++i)
        if (counts[i] < drawn[i])
            return false;
    return true;
}

bool holdsOnly(const QString &word, const std::array<int, 26> &drawn)
{
    const std::array<int, 26> counts = letterCounts(word);
    for (std::size_t i = 0; i < 26; ++i)
        if (counts[i] > drawn[i])
            return false;
    return true;
}

struct Case
{
    const char *label;
    // The search as the window runs it, on the surface's store.
    std::function<void(CliSurface &)> search;
    // The same words found by scanning memory.
    std::function<void()> reference;
};

Case letterSearch(const char *label, void (*search)(SearchSurface &), const QString &entry, const QString &count,
                  std::function<void()> reference)
{
    return {label,
            [=](CliSurface &surface) {
                surface.setEntryText(entry);
                if (!count.isEmpty())
                    surface.typeLetterCount(count);
                runSearch(surface, search);
            },
            std::move(reference)};
}

Case anagramCase(const char *label, const QString &entry)
{
    const std::array<int, 26> drawn = letterCounts(entry);
    const auto n = int(entry.size());
    return letterSearch(label, anagrammes, entry, {}, [=] {
        scan(
            n, n, [&](const QString &w) { return holdsAll(w, drawn); }, true);
    });
}

Case subAnagramCase(const char *label, const QString &entry)
{
    const std::array<int, 26> drawn = letterCounts(entry);
    const auto n = int(entry.size()) - 1;
    return letterSearch(label, lettres, entry, QString::number(n), [=] {
        scan(
            n, n, [&](const QString &w) { return holdsOnly(w, drawn); }, true);
    });
}

Case statementCase(const char *label, const Statements &statements, int shortest, int longest,
                   std::function<bool(const QString &)> fits)
{
    return {label, [=](CliSurface &surface) { runStatements(surface, statements); },
            [=] {
                scan(shortest, longest, fits, statements.sorted);
            }};
}

std::vector<Case> makeCases()
{
    std::vector<Case> cases{
        anagramCase("anagrams ARBRE", QStringLiteral("ARBRE")),
        anagramCase("anagrams RAISONS", QStringLiteral("RAISONS")),
        anagramCase("anagrams ANAGRAMME", QStringLiteral("ANAGRAMME")),
        anagramCase("anagrams CONSTITUERAS", QStringLiteral("CONSTITUERAS")),
        subAnagramCase("4 letters of ARBRE", QStringLiteral("ARBRE")),
        subAnagramCase("6 letters of RAISONS", QStringLiteral("RAISONS")),
        subAnagramCase("8 letters of ANAGRAMME", QStringLiteral("ANAGRAMME")),
        subAnagramCase("11 letters of CONSTITUERAS", QStringLiteral("CONSTITUERAS")),
    };
    for (const char *entry : {"ARBRE", "AEINRST"}) {
        const QString w = QString::fromLatin1(entry);
        const std::array<int, 26> drawn = letterCounts(w);
        const auto n = int(w.size()) + 1;
        cases.push_back(statementCase(entry == QStringLiteral("ARBRE") ? "N+1 ARBRE" : "N+1 AEINRST", nPlusOne(w), n, n,
                                      [=](const QString &word) { return holdsAll(word, drawn); }));
    }
    cases.push_back(statementCase("pivots ART", pivots(QStringLiteral("ART")), 4, 4, [](const QString &word) {
        return word.startsWith(u"ART") || word.endsWith(u"ART");
    }));
    cases.push_back(statementCase("rallonges RAT", rallonges(QStringLiteral("RAT")), 4, longestWord,
                                  [](const QString &word) { return word.contains(u"RAT"); }));
    cases.push_back(statementCase("rallonges RA", rallonges(QStringLiteral("RA")), 3, longestWord,
                                  [](const QString &word) { return word.contains(u"RA"); }));
    cases.push_back(statementCase("criteria MA?SON", criteria(QStringLiteral("MA_SON"), 6, 6), 6, 6,
                                  [](const QString &word) { return word.startsWith(u"MA") && word.endsWith(u"SON"); }));
    cases.push_back(statementCase("criteria Commence par MAI", criteria(QStringLiteral("MAI%"), 3, longestWord), 3,
                                  longestWord, [](const QString &word) { return word.startsWith(u"MAI"); }));
    cases.push_back(statementCase("criteria * with E",
                                  criteria(QStringLiteral("%"), 2, longestWord, QStringLiteral(" and mots like '%E%'")),
                                  2, longestWord, [](const QString &word) { return word.contains(u'E'); }));
    // Cells A * R * E: a pattern the index's sets only narrow down, the matcher deciding.
    cases.push_back(statementCase(
        "criteria A*R*E", criteria(QStringLiteral("A%R%E"), 3, longestWord), 3, longestWord, [](const QString &word) {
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
    for (auto _ : state) {
        CliSurface surface(store, false);
        c.search(surface);
        benchmark::DoNotOptimize(surface.resultLines());
    }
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
    for (int length = 2; length <= longestWord; ++length)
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
