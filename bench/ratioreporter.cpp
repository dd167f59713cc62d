/*
 * Runs the benchmarks under a reporter that keeps their times by name, then looks the names of
 * each pair up to print their ratio. It also gives the benchmarks their data: the place of the
 * store, its words in memory and bare connections to it.
 */
#include "ratioreporter.h"

#include "store/basemots.h"
#include "store/cipher.h"
#include "store/likefunction.h"

#include <sqlite3.h>
#include <verbulon/config.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as means are left out. Repetitions share one name, so the last one's
        // time stays. The time is in the benchmark's own unit: both sides of a pair must be
        // registered with the same Unit.
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> times;
};

} // namespace

int runWithRatios(int argc, char **argv, const std::vector<std::pair<std::string, std::string>> &pairs)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (measured / reference, real time, this run):\n");
    for (const auto &[measured, reference] : pairs) {
        const auto m = reporter.times.find(measured);
        const auto r = reporter.times.find(reference);
        // A pair with a side that did not run, under a filter for instance, is left out. Times of
        // 30 and 20 print 1.50.
        if (m != reporter.times.end() && r != reporter.times.end() && r->second > 0)
            std::printf("  %-55s / %-45s = %6.2f\n", measured.c_str(), reference.c_str(), m->second / r->second);
    }
    benchmark::Shutdown();
    return 0;
}

verbulon::StoreLocation benchStore(const char *argv0)
{
    // A variable set to nothing counts as unset.
    const QString variable = qEnvironmentVariable("VERBULON_STORE");
    const QFileInfo file(variable.isEmpty() ? QString::fromStdString(std::filesystem::absolute(argv0).parent_path()) +
                                                  u'/' + QString::fromLatin1(verbulon::config::storeFileName)
                                            : variable);
    return {file.absolutePath(), file.fileName(), verbulon::config::databasePassword, {}};
}

const QStringList &tableWords(const verbulon::StoreLocation &store, int length)
{
    static std::map<int, QStringList> tables;
    // References into a std::map stay valid when other lengths are added, so callers may keep
    // theirs.
    QStringList &words = tables[length];
    if (words.isEmpty()) {
        verbulon::BaseMots base(store);
        base.open();
        verbulon::LecteurMots reader = base.execute(QStringLiteral("Select mots FROM tab%1").arg(length));
        while (reader.advance())
            words << reader.word();
    }
    return words;
}

sqlite3 *openConnection(const verbulon::StoreLocation &store, bool dialect)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(store.filePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The key must be given before anything reads the database. The caller closes the connection.
    verbulon::cipher::keyConnection(db, store.password);
    if (dialect)
        verbulon::registerLikeFunction(db);
    return db;
}

std::array<int, 26> letterCounts(const QString &word)
{
    std::array<int, 26> counts{};
    // ANANAS gives 3 at index 0, 2 at 13 and 1 at 18.
    for (QChar c : word)
        if (c >= u'A' && c <= u'Z')
            ++counts[std::size_t(c.unicode() - u'A')];
    return counts;
}
