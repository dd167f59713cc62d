// The word store on the real data: opening it, the word check, and the dialect's LIKE against
// SQLite's own on the same tables and patterns.

#include "ratioreporter.h"
#include "search/wordcheck.h"
#include "store/basemots.h"

#include <sqlite3.h>

#include <QFile>

using namespace verbulon;

namespace {

// Set by main before the benchmarks run, since the place of the store can depend on argv[0].
StoreLocation store;

// Patterns without "[", which SQLite's LIKE reads the same way.
const char *const patterns[] = {"%R%R%", "MAI%", "%TION", "%ANT%", "_A_S_N__", "%E%E%E%", "%"};

// Times only the count itself: opening, keying and preparing come before the loop. state.range(0)
// is an index into patterns.
void countMatches(benchmark::State &state, bool dialect)
{
    sqlite3 *db = openConnection(store, dialect);
    // The pattern goes into the SQL text as it stands, so it must hold no single quote. Index 1
    // gives LIKE 'MAI%'.
    const std::string sql = std::string("SELECT count(*) FROM tab8 WHERE mots LIKE '") + patterns[state.range(0)] + "'";
    sqlite3_stmt *statement = nullptr;
    // After SkipWithError the loop below makes no pass, and sqlite3_finalize accepts the null
    // statement a failed prepare leaves.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
    for (auto _ : state) {
        sqlite3_step(statement);
        benchmark::DoNotOptimize(sqlite3_column_int(statement, 0));
        // One step gives the single count row; the reset makes the next pass scan the table again
        // instead of stepping past that row.
        sqlite3_reset(statement);
    }
    state.SetLabel(patterns[state.range(0)]);
    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void BM_LikeDialect(benchmark::State &state)
{
    countMatches(state, true);
}

void BM_LikeSqlite(benchmark::State &state)
{
    countMatches(state, false);
}

void BM_Open(benchmark::State &state)
{
    for (auto _ : state) {
        BaseMots base(store);
        base.open();
        base.close();
    }
}

// What this takes beyond BM_Open is the cost of building and running the word check.
void BM_OpenAndWordCheck(benchmark::State &state)
{
    for (auto _ : state) {
        BaseMots base(store);
        base.open();
        LecteurMots reader = base.execute(wordcheck::statement(QStringLiteral("maison"), true));
        benchmark::DoNotOptimize(reader.hasRows());
        reader.close();
        base.close();
    }
}

// SQLCipher's own default key derivation (64,000 rounds), for comparison with the pinned count.
void BM_OpenWithDefaultKdf(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(store.filePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_key(db, store.password.constData(), int(store.password.size()));
        // SQLCipher derives the key at the first page read, not in sqlite3_key, so these settings
        // still count here.
        sqlite3_exec(db, "PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000", nullptr, nullptr, nullptr);
        // Fails (another key), but only after the derivation has run.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

} // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndWordCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenWithDefaultKdf)->Unit(benchmark::kMicrosecond);
// Both ends of DenseRange are included: the seven patterns run as /0 to /6, the suffixes main
// builds its pairs with.
BENCHMARK(BM_LikeDialect)->DenseRange(0, std::size(patterns) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LikeSqlite)->DenseRange(0, std::size(patterns) - 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    store = benchStore(argv[0]);

    std::vector<std::pair<std::string, std::string>> pairs{{"BM_OpenWithDefaultKdf", "BM_Open"}};
    // Both names carry the same index, so each ratio compares one pattern: /1 is MAI% on both
    // sides.
    for (std::size_t i = 0; i < std::size(patterns); ++i)
        pairs.emplace_back("BM_LikeDialect/" + std::to_string(i), "BM_LikeSqlite/" + std::to_string(i));
    return runWithRatios(argc, argv, pairs);
}
