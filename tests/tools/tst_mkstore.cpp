// verbulon-mkstore as a user runs it: refused builds leave the old store as it was, a failed
// write is no success, an interrupted build leaves no file behind.

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Depends on VERBULON_BIN_DIR being set: without it the path is "/verbulon-mkstore" at the root of
// the disk.
QString program()
{
    return qEnvironmentVariable("VERBULON_BIN_DIR") + QStringLiteral("/verbulon-mkstore");
}

struct Run
{
    // Stays -1 for a run ended by a signal, a value that none of the tests expects.
    int exitCode = -1;
    QString err;
};

// Runs the program to its end with the given standard input. With an output file named, standard
// output goes there; only standard error is kept for the caller.
Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program(), arguments);
    process.write(input);
    // Standard input must end, even when it is empty: a build that reads its list from there would
    // otherwise wait for more until the time limit.
    process.closeWriteChannel();
    // Also false when the program could not be started, so a wrong path stops the whole test
    // program here.
    if (!process.waitForFinished(60000))
        qFatal("verbulon-mkstore did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A missing file and an empty one both give an empty array, which is why init() checks that the
// store it made has content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestMkStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedBuildKeepsStore_data();
    void refusedBuildKeepsStore();
    void failedOutput_data();
    void failedOutput();
    void interruptedBuild_data();
    void interruptedBuild();
    void badLineQuotedSafely();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_store;
    QByteArray m_storeContent;
};

// Every test starts from a folder holding a store of two words.
void TestMkStore::init()
{
    // Replacing the pointer deletes the folder of the test before, with what was left in it.
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = m_dir->filePath(QStringLiteral("mots.db"));
    QVERIFY(write(m_dir->filePath(QStringLiteral("old.txt")), "arbre\nmaison\n"));
    QCOMPARE(run({QStringLiteral("--out"), m_store, m_dir->filePath(QStringLiteral("old.txt"))}).exitCode, 0);
    // The list goes once the store is built, because the tests compare the folder's file names
    // exactly.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("old.txt"))));
    m_storeContent = contentOf(m_store);
    QVERIFY(!m_storeContent.isEmpty());
}

void TestMkStore::refusedBuildKeepsStore_data()
{
    QTest::addColumn<QByteArray>("list"); // written to liste.txt
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    // Arguments hold bare file names, as the folder changes with each row; the test puts its path
    // before those that do not start with a hyphen.
    const QStringList fromFile{"--out", "mots.db", "liste.txt"};
    const QStringList fromInput{"--out", "mots.db"};
    const QString noWord = QStringLiteral("la liste ne donne aucun mot de 2 à 15 lettres : aucune base écrite");
    QTest::newRow("an empty list") << QByteArray() << fromFile << QByteArray() << noWord;
    // Nothing here is malformed, yet no line gives a word: a digit, no letter at all, then a
    // single letter.
    QTest::newRow("every line dropped") << QByteArray("1er\n-\nx\t0\n") << fromFile << QByteArray() << noWord;
    QTest::newRow("an empty standard input") << QByteArray() << fromInput << QByteArray() << noWord;
    QTest::newRow("a Latin-1 list") << QByteArray("maison\n\xe9t\xe9\n") << fromFile << QByteArray()
                                    << "ligne 2 : ce n'est pas du texte UTF-8";
    QTest::newRow("a Latin-1 standard input")
        << QByteArray() << fromInput << QByteArray("caf\xe9\n") << "ligne 1 : ce n'est pas du texte UTF-8";
    QTest::newRow("--out names the list") << QByteArray("arbre\n") << QStringList{"--out", "liste.txt", "liste.txt"}
                                          << QByteArray() << "liste.txt désigne la liste elle-même";
    QTest::newRow("--out a second name of the list")
        << QByteArray("arbre\n") << QStringList{"--out", "lien.txt", "liste.txt"} << QByteArray()
        << "lien.txt désigne la liste elle-même";
    // The test turns "." into the folder's path followed by "/.", hence the start of the expected
    // message.
    QTest::newRow("--out a folder") << QByteArray("arbre\n") << QStringList{"--out", ".", "liste.txt"} << QByteArray()
                                    << "/. » est un dossier";
}

void TestMkStore::refusedBuildKeepsStore()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    const QDir dir(m_dir->path());
    QVERIFY(write(dir.filePath(QStringLiteral("liste.txt")), list));
    // Made for every row, though one row uses it, so that the list of files expected at the end is
    // the same for all.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("liste.txt")), dir.filePath(QStringLiteral("lien.txt"))));
    QStringList paths;
    for (const QString &argument : arguments)
        paths << (argument.startsWith(u'-') ? argument : dir.filePath(argument));
    const Run result = run(paths, input);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QCOMPARE(contentOf(m_store), m_storeContent);
    QCOMPARE(contentOf(dir.filePath(QStringLiteral("liste.txt"))), list);
    // The exact list proves that no temporary file stays behind. QDir::System also lists links
    // whose target is gone.
    QCOMPARE(dir.entryList(QDir::Files | QDir::System), (QStringList{"lien.txt", "liste.txt", "mots.db"}));
}

void TestMkStore::failedOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--dump") << QStringList{"--dump", "mots.db"};
    QTest::newRow("--help") << QStringList{"--help"};
}

// Standard output on a full disk: the program says so and does not end as a success.
void TestMkStore::failedOutput()
{
    QFETCH(QStringList, arguments);
    // A Linux device on which every write fails as if the disk were full; other systems may lack
    // it.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    // "--help" holds no store name and passes through unchanged.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("mots.db"), m_store);
    const Run result = run(arguments, {}, QStringLiteral("/dev/full"));
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.contains(QStringLiteral("la sortie standard n'a pas pu être écrite en entier")),
             qPrintable(result.err));
}

void TestMkStore::interruptedBuild_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("caught"); // SIGKILL cannot be

    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << true;
    QTest::newRow("SIGKILL: the next build cleans up") << int(SIGKILL) << false;
}

// Stopped while it writes, a build removes its temporary file and leaves the old store. What a
// kill that cannot be caught leaves, the next build of the same store removes.
void TestMkStore::interruptedBuild()
{
    QFETCH(int, signal);
    QFETCH(bool, caught);
    const QDir dir(m_dir->path());
    // The list is long so that the build is still running when its temporary file is noticed and
    // the signal sent.
    QVERIFY(write(dir.filePath(QStringLiteral("longue.txt")), generatedWordList(300000)));

    QProcess process;
    process.start(program(), {QStringLiteral("--out"), m_store, dir.filePath(QStringLiteral("longue.txt"))});
    QVERIFY(process.waitForStarted());
    const QStringList building{QStringLiteral("mots.db.en-construction-*")};
    // Waits for the temporary file before the signal goes out: stopped any earlier, the build
    // would have nothing to remove and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!dir.entryList(building, QDir::Files).isEmpty(), 30000);
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(30000));
    // QProcess reports CrashExit for a process ended by a signal. A program that cleaned up and
    // then exited with a code would fail here, for the caught signals too.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(contentOf(m_store), m_storeContent);
    // One file must remain after SIGKILL; without it the next build would have nothing to clean
    // up.
    QCOMPARE(dir.entryList(building, QDir::Files).size(), caught ? 0 : 1);

    QVERIFY(write(dir.filePath(QStringLiteral("courte.txt")), "rat\n"));
    // This build succeeds and replaces the store, so the old content is no longer compared, only
    // the names left in the folder.
    QCOMPARE(run({QStringLiteral("--out"), m_store, dir.filePath(QStringLiteral("courte.txt"))}).exitCode, 0);
    QCOMPARE(dir.entryList(QDir::Files), (QStringList{"courte.txt", "longue.txt", "mots.db"}));
}

// A bad line is quoted by its start, its control characters written as escapes.
void TestMkStore::badLineQuotedSafely()
{
    const QDir dir(m_dir->path());
    // The tab ends the first column, so the second starts with "2" and cannot be 0 or 1. The
    // escape character after it would clear a terminal if printed raw.
    QVERIFY(write(dir.filePath(QStringLiteral("liste.txt")), "arbre\t2\x1b[2J" + QByteArray(300, 'y') + "\n"));
    const Run result = run({QStringLiteral("--out"), m_store, dir.filePath(QStringLiteral("liste.txt"))});
    QCOMPARE(result.exitCode, 1);
    // 11 characters before the y: 80 in all.
    const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The limit counts characters of the line, not of its escaped form: tab and escape count as
    // one each though four are printed, so 80 - 11 leaves 69 y before the ellipsis.
    QCOMPARE(lines.at(0), "verbulon-mkstore : ligne 1 : la seconde colonne doit valoir 0 ou 1 : « arbre\\x092\\x1B[2J" +
                              QString(69, u'y') + "… »");
    QCOMPARE(contentOf(m_store), m_storeContent);
}

QTEST_GUILESS_MAIN(TestMkStore)
#include "tst_mkstore.moc"
