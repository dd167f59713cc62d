#include "ratioreporter.h"

#include <verbulon/config.h>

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
        if (m != reporter.times.end() && r != reporter.times.end() && r->second > 0)
            std::printf("  %-55s / %-45s = %6.2f\n", measured.c_str(), reference.c_str(), m->second / r->second);
    }
    benchmark::Shutdown();
    return 0;
}

verbulon::StoreLocation benchStore(const char *argv0)
{
    const QString variable = qEnvironmentVariable("VERBULON_STORE");
    const QFileInfo file(variable.isEmpty() ? QString::fromStdString(std::filesystem::absolute(argv0).parent_path()) +
                                                  u'/' + QString::fromLatin1(verbulon::config::storeFileName)
                                            : variable);
    return {file.absolutePath(), file.fileName(), verbulon::config::databasePassword, {}};
}
