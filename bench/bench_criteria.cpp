// The criteria search on the real store, whole search and listing, against the lower limit: an
// in-process scan of the same words, already in memory. And the fixed prefix of "Commence par"
// through the store against SQLite's own LIKE, which reads it from the index on mots.

#include "cli/clisurface.h"
#include "cli/criteriaoptions.h"
#include "ratioreporter.h"
#include "search/criteria.h"
#include "search/searchrunner.h"
#include "store/basemots.h"

#include <sqlite3.h>

#include <array>
#include <functional>

using namespace verbulon;

namespace {

StoreLocation store;

struct Case
{
    const char *label;
    QStringList options; // of verbulon-cli criteres
    int shortest;        // the lengths the search reads
    int longest;
    std::function<bool(const QString &)> fits;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        {"MA?SON",
         {"--structure", "MA?SON"},
         6,
         6,
         [](const QString &w) {
             return w.startsWith(u"MA") && w.mid(3) == u"SON";
         }},
        {"A* E,E,S not Z",
         {"--structure", "A*", "--obligatoires", "EES", "--interdites", "Z"},
         2,
         15,
         [](const QString &w) {
             const auto counts = letterCounts(w);
             return w.startsWith(u'A') && counts[4] >= 2 && counts[18] >= 1 && counts[25] == 0;
         }},
        {"Fini par TION 2-8",
         {"--finit", "TION", "--longueur", "2-8"},
         4,
         8,
         [](const QString &w) {
             return w.endsWith(u"TION");
         }},
        {"Commence par MAI 2-15",
         {"--commence", "MAI"},
         3,
         15,
         [](const QString &w) {
             return w.startsWith(u"MAI");
         }},
        {"* 2-15 (full list)",
         {"--structure", "*"},
         2,
         15,
         [](const QString &) {
             return true;
         }},
    };
    return all;
}

void BM_Criteria(benchmark::State &state)
{
    const Case &c = cases()[std::size_t(state.range(0))];
    std::size_t listed = 0;
    for (auto _ : state) {
        CliSurface surface(store, false);
        cli::fillCriteria(surface.panel(), c.options);
        runSearch(surface, Code_RCommand2);
        listed = std::size_t(surface.resultCount());
        benchmark::DoNotOptimize(surface.resultLines());
    }
    state.SetLabel(std::string(c.label) + ", " + std::to_string(listed) + " words");
}

// The same words picked from the tables in memory, length by length, as many as the list takes.
void BM_CriteriaScan(benchmark::State &state)
{
    const Case &c = cases()[std::size_t(state.range(0))];
    for (int length = c.shortest; length <= c.longest; ++length)
        tableWords(store, length);
    for (auto _ : state) {
        QStringList listed;
        for (int length = c.shortest; length <= c.longest && listed.size() < criteria::listCapacity; ++length)
            for (const QString &word : tableWords(store, length)) {
                if (!c.fits(word))
                    continue;
                if (listed.size() == criteria::listCapacity)
                    break;
                listed << word;
            }
        benchmark::DoNotOptimize(listed);
    }
    state.SetLabel(c.label);
}

// "Commence par MAI" over 2 to 15: its statements, each read to its end.
QStringList maiStatements()
{
    criteria::Panel panel;
    cli::fillCriteria(panel, {"--commence", "MAI"});
    return criteria::statements(panel, false);
}

void BM_MaiThroughStore(benchmark::State &state)
{
    const QStringList sql = maiStatements();
    for (auto _ : state) {
        BaseMots base(store);
        base.open();
        int rows = 0;
        for (const QString &statement : sql) {
            LecteurMots reader = base.execute(statement);
            while (reader.advance())
                rows += int(reader.word().size() > 0);
        }
        base.close();
        benchmark::DoNotOptimize(rows);
    }
}

// SQLite's own LIKE is case-insensitive like the dialect, and the column's NOCASE index lets it
// read a fixed prefix from the index; the query plan says whether it did.
void BM_MaiSqliteLike(benchmark::State &state)
{
    const QStringList sql = maiStatements();
    bool indexed = true;
    for (auto _ : state) {
        sqlite3 *db = openConnection(store, false);
        int rows = 0;
        for (const QString &statement : sql) {
            sqlite3_stmt *prepared = nullptr;
            sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &prepared, nullptr);
            while (sqlite3_step(prepared) == SQLITE_ROW)
                rows += sqlite3_column_bytes(prepared, 0) > 0;
            sqlite3_finalize(prepared);
        }
        sqlite3_close(db);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3 *db = openConnection(store, false);
    for (const QString &statement : sql) {
        sqlite3_stmt *plan = nullptr;
        sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + statement).toUtf8().constData(), -1, &plan, nullptr);
        bool usesIndex = false;
        while (sqlite3_step(plan) == SQLITE_ROW)
            usesIndex =
                usesIndex || QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3))).contains("INDEX");
        sqlite3_finalize(plan);
        indexed = indexed && usesIndex;
    }
    sqlite3_close(db);
    state.SetLabel(indexed ? "every statement through the index" : "NOT through the index");
}

} // namespace

BENCHMARK(BM_Criteria)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CriteriaScan)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaiThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaiSqliteLike)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    store = benchStore(argv[0]);

    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < cases().size(); ++i)
        pairs.emplace_back("BM_Criteria/" + std::to_string(i), "BM_CriteriaScan/" + std::to_string(i));
    pairs.emplace_back("BM_MaiThroughStore", "BM_MaiSqliteLike");
    return runWithRatios(argc, argv, pairs);
}
