// The result list: 100,000 lines listed into a view, and 100,000 words sorted through the hidden
// list, each against std::sort of the same strings; the same lines listed with the large view
// open beside the list, against the list alone.

#include "ratioreporter.h"
#include "results/hiddenlist.h"
#include "results/resultlistmodel.h"
#include "ui/largelist.h"

#include <QApplication>
#include <QListView>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

using namespace verbulon;

namespace {

constexpr int lineCount = 100'000;

QStringList randomWords()
{
    QRandomGenerator random(42);
    QStringList words;
    for (int i = 0; i < lineCount; ++i) {
        QString word;
        const int length = 2 + int(random.bounded(14));
        for (int j = 0; j < length; ++j)
            word += QChar(u'A' + random.bounded(26));
        words << word;
    }
    return words;
}

const QStringList &words()
{
    static const QStringList list = randomWords();
    return list;
}

void BM_StdSort(benchmark::State &state)
{
    for (auto _ : state) {
        QStringList copy = words();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_HiddenListSort(benchmark::State &state)
{
    HiddenList hidden;
    for (auto _ : state) {
        hidden.clear();
        for (const QString &word : words())
            hidden.add(word);
        benchmark::DoNotOptimize(hidden.line(0));
    }
}

// Small letters take the collation path of the hidden list.
void BM_HiddenListSortCollated(benchmark::State &state)
{
    QStringList lower;
    for (const QString &word : words())
        lower << word.toLower();
    HiddenList hidden;
    for (auto _ : state) {
        hidden.clear();
        for (const QString &word : lower)
            hidden.add(word);
        benchmark::DoNotOptimize(hidden.line(0));
    }
}

// The list alone, or followed by the large view, which measures its lines and lays them out in
// columns at each new list.
void listIntoResult(benchmark::State &state, bool largeView)
{
    ResultListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(208, 142);
    view.show();
    std::unique_ptr<ui::LargeList> large;
    if (largeView) {
        large = std::make_unique<ui::LargeList>(&view, &view);
        large->resize(1200, 800);
        large->show();
    }
    for (auto _ : state) {
        model.clear();
        for (const QString &word : words())
            model.add(word);
        model.flush();
        QCoreApplication::processEvents(); // the views lay out and paint their rows
    }
}

void BM_ListIntoResult(benchmark::State &state)
{
    listIntoResult(state, false);
}

void BM_ListIntoResultWithLargeView(benchmark::State &state)
{
    listIntoResult(state, true);
}

} // namespace

BENCHMARK(BM_StdSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenListSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenListSortCollated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoResult)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoResultWithLargeView)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_HiddenListSort", "BM_StdSort"},
                          {"BM_HiddenListSortCollated", "BM_StdSort"},
                          {"BM_ListIntoResult", "BM_StdSort"},
                          {"BM_ListIntoResultWithLargeView", "BM_ListIntoResult"}});
}
