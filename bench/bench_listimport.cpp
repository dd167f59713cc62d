// The player's own word list: building its store on the window's path (the list file read in the
// encoding it is in, then written, on a worker thread, with the progress counted) against
// verbulon-mkstore on the same list of 400 000 lines; then how a search answers while such a build
// runs beside it, against the same search with nothing else running: the search alone, and a
// click on "Anagrammes" in the main window while the window itself builds the list.

#include "app/frmmain.h"
#include "app/messagebox.h"
#include "app/openfiledialog.h"
#include "app/wordlistmenu.h"
#include "cli/clisurface.h"
#include "ratioreporter.h"
#include "search/anagrams.h"
#include "search/searchrunner.h"
#include "store/buildprogress.h"
#include "store/indexengine.h"
#include "store/listimport.h"
#include "store/storewriter.h"

#include <verbulon/config.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <thread>

using namespace verbulon;

namespace {

constexpr int listLines = 400000;

QString binDirectory;
QString listPath;
QTemporaryDir *work = nullptr;
StoreLocation indexedStore;

// The window's path: the list file read in the encoding it is in, then written.
void buildList(const QString &store, BuildProgress &progress)
{
    const listimport::ReadOutcome read = listimport::readListFile(listPath, progress);
    if (read.refusal.isEmpty())
        writeStore(read.list.words, store, config::databasePassword, &progress);
}

void BM_WindowBuild(benchmark::State &state)
{
    const QString store = work->filePath(QStringLiteral("liste-fenetre.db"));
    for (auto _ : state) {
        BuildProgress progress;
        // On a worker thread, as the window runs it.
        std::thread worker([&] { buildList(store, progress); });
        worker.join();
        if (progress.done != progress.total || progress.total == 0)
            state.SkipWithError("the build did not write every word");
    }
}

void BM_Mkstore(benchmark::State &state)
{
    const QString store = work->filePath(QStringLiteral("liste-mkstore.db"));
    for (auto _ : state) {
        QProcess mkstore;
        mkstore.start(binDirectory + QStringLiteral("/verbulon-mkstore"), {QStringLiteral("--out"), store, listPath});
        if (!mkstore.waitForFinished(-1) || mkstore.exitCode() != 0)
            state.SkipWithError("verbulon-mkstore failed");
    }
}

// Anagrams of a draw, as the window runs them on its in-memory index.
void search(benchmark::State &state)
{
    int lines = 0;
    for (auto _ : state) {
        CliSurface surface(indexedStore, false);
        surface.setEntryText(QStringLiteral("AEINRST"));
        runSearch(surface, anagrammes);
        lines = surface.resultCount();
    }
    state.counters["lines"] = lines;
}

void BM_SearchAlone(benchmark::State &state)
{
    search(state);
}

void BM_SearchDuringBuild(benchmark::State &state)
{
    // Builds one after the other for as long as the searches run.
    std::atomic<bool> done{false};
    std::thread builds([&] {
        const QString store = work->filePath(QStringLiteral("liste-pendant.db"));
        while (!done) {
            BuildProgress progress;
            buildList(store, progress);
        }
    });
    // Once the first build is well under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    search(state);
    done = true;
    builds.join();
}

FrmMain *window = nullptr;

// A click on "Anagrammes": the window runs the search before the click returns.
void click(benchmark::State &state)
{
    window->setEntryText(QStringLiteral("AEINRST"));
    for (auto _ : state)
        QTest::mouseClick(window->controls().RCommand7, Qt::LeftButton);
    state.counters["lines"] = window->resultModel().count();
}

void BM_ClickAlone(benchmark::State &state)
{
    click(state);
}

void BM_ClickDuringBuild(benchmark::State &state)
{
    // The window's own build, its events handled between clicks; cancelled at the end, so that the
    // clicks all search the list in force, on its index.
    OpenFileDialog::setNextFileName(listPath);
    window->controls().ListeDeMotsToolStripMenuItem->trigger();
    QTest::qWait(300);
    window->setEntryText(QStringLiteral("AEINRST"));
    for (auto _ : state) {
        QTest::mouseClick(window->controls().RCommand7, Qt::LeftButton);
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (!window->wordLists().building())
            state.SkipWithError("the build ended before the clicks");
        state.ResumeTiming();
    }
    QTest::mouseClick(window->controls().AnnulerListe, Qt::LeftButton);
    window->wordLists().waitForBuild();
}

// The first lines of the lexicon the build exports, or of $VERBULON_LIST.
bool writeList(const QString &source)
{
    QFile in(source);
    QFile out(listPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    int lines = 0;
    while (lines < listLines && !in.atEnd()) {
        out.write(in.readLine());
        ++lines;
    }
    return lines == listLines;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window's stores and settings go to folders of their own; its messages are kept, not shown.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    messagebox::setRecording(true);
    binDirectory = QString::fromStdString(std::filesystem::absolute(argv[0]).parent_path());
    QTemporaryDir dir;
    work = &dir;
    listPath = dir.filePath(QStringLiteral("liste.txt"));
    const QString variable = qEnvironmentVariable("VERBULON_LIST");
    const QString source = variable.isEmpty() ? binDirectory + QStringLiteral("/../lexique-grammalecte.txt") : variable;
    if (!writeList(source)) {
        std::fprintf(stderr, "no list of %d lines at %s\n", listLines, qPrintable(source));
        return 1;
    }
    indexedStore = benchStore(argv[0]);
    indexedStore.engine = std::make_shared<IndexEngine>();
    indexedStore.engine->prepare(indexedStore);
    indexedStore.engine->waitForBuilds();

    FrmMain frame(indexedStore, QString());
    frame.show();
    window = &frame;

    benchmark::RegisterBenchmark("BM_WindowBuild", BM_WindowBuild)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_Mkstore", BM_Mkstore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    benchmark::RegisterBenchmark("BM_SearchAlone", BM_SearchAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_SearchDuringBuild", BM_SearchDuringBuild)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ClickAlone", BM_ClickAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_ClickDuringBuild", BM_ClickDuringBuild)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(200);
    const int status = runWithRatios(argc, argv,
                                     {{"BM_WindowBuild/iterations:5/real_time", "BM_Mkstore/iterations:5/real_time"},
                                      {"BM_SearchDuringBuild/real_time", "BM_SearchAlone/real_time"},
                                      {"BM_ClickDuringBuild/iterations:200/real_time", "BM_ClickAlone/real_time"}});
    QDir(listimport::ownListsDirectory()).removeRecursively();
    return status;
}
