// The index engine around the searches: which file version it answers for, what it leaves to
// the file, and that the searches see the same thing through it.

#include "fakesurface.h"
#include "fixturestore.h"
#include "search/anagrams.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"
#include "store/basemots.h"
#include "store/cipher.h"
#include "store/connectioncache.h"
#include "store/fileidentity.h"
#include "store/indexengine.h"
#include "storequery.h"
#include "store/storewriter.h"
#include "store/wordlist.h"

#include <verbulon/config.h>

#include <sqlite3.h>

#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace verbulon;

namespace {

wordlist::Words listWords(const QString &name)
{
    QFile list(FixtureStore::dataPath(name));
    if (!list.open(QIODevice::ReadOnly))
        qFatal("missing list %s", qPrintable(name));
    return wordlist::read(list).words;
}

// An engine with the fixture's index built.
StoreLocation indexed(const FixtureStore &store, const std::shared_ptr<IndexEngine> &engine)
{
    StoreLocation location = store.location();
    location.engine = engine;
    engine->prepare(location);
    engine->waitForBuilds();
    return location;
}

} // namespace

class TestIndexEngine : public QObject
{
    Q_OBJECT

private slots:
    void rebuiltStoreIsNoticed();
    void newHeadIsNoticed();
    void workersJoined();
    void searchesSeeTheSame_data();
    void searchesSeeTheSame();
    void shadowsOnlyNamedTables();
    void patternsTheSetsCannotDecide_data();
    void patternsTheSetsCannotDecide();
    void tableWithOtherColumnsReadsTheFile();
    void keptConnectionFollowsTheFile_data();
    void keptConnectionFollowsTheFile();
    void cacheGivesBackOnlyWhatFits();
};

// A store rebuilt under the same name: the next search reads the new file at once, and the
// index of the new file takes over once built.
void TestIndexEngine::rebuiltStoreIsNoticed()
{
    const FixtureStore store;
    const auto engine = std::make_shared<IndexEngine>();
    const StoreLocation location = indexed(store, engine);
    const QString statement = QStringLiteral("Select mots FROM tab4 WHERE mots like '%A%'");
    QVERIFY(engine->indexFor(location));
    QCOMPARE(wordsOf(location, statement), (QStringList{"ABRI", "MAIS", "RATE"}));

    QCOMPARE(writeStore(listWords(QStringLiteral("lettres.txt")), store.filePath(), config::databasePassword),
             QString());
    const QStringList rebuilt{"ABER", "ABRI", "ACHE", "BAIE", "BRAS", "CHAR", "CHAT", "ERRA", "RARE"};
    QCOMPARE(wordsOf(location, statement), rebuilt);
    QVERIFY(!readsIndex(location, statement));

    engine->waitForBuilds();
    QVERIFY(engine->indexFor(location));
    QVERIFY(readsIndex(location, statement));
    QCOMPARE(wordsOf(location, statement), rebuilt);
}

// The same file rewritten in place with another store of the same size, its modification time
// put back: only its first bytes tell, and they are enough.
void TestIndexEngine::newHeadIsNoticed()
{
    const FixtureStore store;
    const FixtureStore twin; // the same words, another salt
    QFile source(twin.filePath());
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();

    const auto engine = std::make_shared<IndexEngine>();
    const StoreLocation location = indexed(store, engine);
    QVERIFY(engine->indexFor(location));
    const std::optional<FileIdentity> before = FileIdentity::of(store.filePath());
    QVERIFY(before);
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(store.filePath()).constData(), &status), 0);
    QCOMPARE(qint64(bytes.size()), before->size);

    QFile target(store.filePath());
    QVERIFY(target.open(QIODevice::ReadWrite));
    QCOMPARE(target.write(bytes), qint64(bytes.size()));
    target.close();
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(store.filePath()).constData(), times, 0), 0);

    const std::optional<FileIdentity> after = FileIdentity::of(store.filePath());
    QVERIFY(after);
    QCOMPARE(after->inode, before->inode);
    QCOMPARE(after->size, before->size);
    QCOMPARE(after->modifiedNs, before->modifiedNs);
    QVERIFY(after->head != before->head);
    QVERIFY(!engine->indexFor(location));
    engine->waitForBuilds();
    QVERIFY(engine->indexFor(location));
}

// Each version of the file has its build and its worker; an ended worker is joined at the next
// build at the latest, so a store changed again and again holds no more than the one running.
void TestIndexEngine::workersJoined()
{
    const FixtureStore store;
    const auto engine = std::make_shared<IndexEngine>();
    const StoreLocation location = indexed(store, engine);
    QCOMPARE(engine->workerThreads(), std::size_t(0));
    const std::array lists{QStringLiteral("lettres.txt"), QStringLiteral("mots.txt")};
    for (const QString &list : lists) {
        for (int version = 0; version < 3; ++version) {
            QCOMPARE(writeStore(listWords(list), store.filePath(), config::databasePassword), QString());
            QVERIFY(!engine->indexFor(location));
            // Builds end on their own; the next one joins them.
            QTRY_COMPARE(readsIndex(location, QStringLiteral("Select mots FROM tab4 WHERE mots like '%A%'")), true);
            QVERIFY(engine->workerThreads() <= 1);
        }
    }
    engine->waitForBuilds();
    QCOMPARE(engine->workerThreads(), std::size_t(0));
}

void TestIndexEngine::searchesSeeTheSame_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("letterCount");
    QTest::addColumn<bool>("exclude");

    QTest::newRow("anagrammes") << "anagrammes"
                                << "arbre"
                                << "" << false;
    QTest::newRow("anagrammes, jokers, conjugated forms left out") << "anagrammes"
                                                                   << "ra?e"
                                                                   << "" << true;
    QTest::newRow("lettres") << "lettres"
                             << "ARBRES"
                             << "4" << false;
    QTest::newRow("verifier, small letters") << "verifier"
                                             << "maison"
                                             << "" << false;
    QTest::newRow("verifier, a conjugated form left out") << "verifier"
                                                          << "MANGEAIS"
                                                          << "" << true;
}

// Each search through the engine shows what it shows from the file, and --sql still sees
// exactly the statements that run.
void TestIndexEngine::searchesSeeTheSame()
{
    QFETCH(QString, search);
    QFETCH(QString, entry);
    QFETCH(QString, letterCount);
    QFETCH(bool, exclude);
    const std::map<QString, void (*)(SearchSurface &)> searches{
        {QStringLiteral("anagrammes"), anagrammes},
        {QStringLiteral("lettres"), lettres},
        {QStringLiteral("verifier"), verifierMot},
    };

    const FixtureStore store(QStringLiteral("equivalence.txt"));
    const auto engine = std::make_shared<IndexEngine>();
    QStringList seen[2];
    FakeSurface surfaces[2] = {FakeSurface(store.location()), FakeSurface(indexed(store, engine))};
    for (int i = 0; i < 2; ++i) {
        FakeSurface &surface = surfaces[i];
        surface.store.statementObserver = [&seen, i](const QString &statement) {
            seen[i] << statement;
        };
        surface.entry = entry;
        surface.letterCount = letterCount;
        surface.exclude = exclude;
        runSearch(surface, searches.at(search));
    }
    QVERIFY(!surfaces[0].result.isEmpty());
    QCOMPARE(surfaces[1].result, surfaces[0].result);
    QCOMPARE(surfaces[1].countText, surfaces[0].countText);
    QCOMPARE(surfaces[1].storeFailures, QStringList());
    QCOMPARE(seen[1], seen[0]);
    QCOMPARE(seen[1].size(), 1);
    QVERIFY(readsIndex(surfaces[1].store, seen[1].first()));
}

// A connection shadows the tables its statements read, and only those.
void TestIndexEngine::shadowsOnlyNamedTables()
{
    const FixtureStore store;
    const auto engine = std::make_shared<IndexEngine>();
    BaseMots base(indexed(store, engine));
    base.open();
    const auto shadows = [&base] {
        LecteurMots reader = base.execute(QStringLiteral("Select name FROM sqlite_temp_master ORDER BY name"));
        QStringList names;
        while (reader.advance())
            names << reader.word();
        return names;
    };
    QCOMPARE(shadows(), QStringList());
    base.execute(QStringLiteral("Select mots FROM tab5 WHERE mots like '%R%R%'")).close();
    QCOMPARE(shadows(), QStringList{"tab5"});
    base.execute(QStringLiteral("Select * FROM TAB6 WHERE mots = 'MAISON'")).close();
    base.execute(QStringLiteral("Select mots FROM tab5")).close();
    QCOMPARE(shadows(), (QStringList{"tab5", "tab6"}));
    // A table the store lacks fails as it does on the file.
    try {
        base.execute(QStringLiteral("Select * FROM tab16 WHERE mots = 'A'"));
        QFAIL("no StoreError raised");
    } catch (const StoreError &error) {
        QCOMPARE(error.kind(), StoreError::Kind::UnknownTable);
    }
}

void TestIndexEngine::patternsTheSetsCannotDecide_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("letters in order") << "%R%A%T%" << 6 << QStringList{"PIRATE", "GRATIN", "RATION", "RATAIT"};
    QTest::newRow("two classes") << "%[NZ]%[NZ]%" << 6 << QStringList{"NATION"};
    QTest::newRow("first, middle and last") << "R%A%T" << 6 << QStringList{"RATAIT"};
    QTest::newRow("a class in the middle")
        << "%A[IT]%" << 5 << QStringList{"CARAT", "RATEZ", "TRAIT", "MAIRE", "AIMER", "MAINS"};
}

// Shapes the index's sets only narrow down: the dialect's matcher decides, and the rows are
// those of the file.
void TestIndexEngine::patternsTheSetsCannotDecide()
{
    QFETCH(QString, pattern);
    QFETCH(int, length);
    QFETCH(QStringList, words);

    const FixtureStore store(QStringLiteral("equivalence.txt"));
    const auto engine = std::make_shared<IndexEngine>();
    const QString statement = QStringLiteral("Select mots FROM tab%1 WHERE mots like '%2'").arg(length).arg(pattern);
    const StoreLocation location = indexed(store, engine);
    QVERIFY(readsIndex(location, statement));
    const QStringList fromIndex = wordsOf(location, statement);
    QCOMPARE(fromIndex, wordsOf(store.location(), statement));
    QStringList sorted = fromIndex;
    sorted.sort();
    words.sort();
    QCOMPARE(sorted, words);
}

// A table whose columns are not mots and fc is left to the file: "Select *" keeps its columns.
void TestIndexEngine::tableWithOtherColumnsReadsTheFile()
{
    const FixtureStore store;
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(store.filePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(cipher::keyConnection(db, config::databasePassword), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "ALTER TABLE tab5 ADD COLUMN sens TEXT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(db);
    }
    const auto engine = std::make_shared<IndexEngine>();
    const StoreLocation location = indexed(store, engine);
    QVERIFY(engine->indexFor(location));
    QVERIFY(!readsIndex(location, QStringLiteral("Select * FROM tab5 WHERE mots like '%R%R%'")));
    QVERIFY(readsIndex(location, QStringLiteral("Select * FROM tab4 WHERE mots like '%R%'")));
    QCOMPARE(wordsOf(location, QStringLiteral("Select * FROM tab5 WHERE mots like '%R%R%'")),
             (QStringList{"ARBRE", "BARRE"}));
}

void TestIndexEngine::keptConnectionFollowsTheFile_data()
{
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("file read") << false;
    QTest::newRow("index read") << true;
}

// The searches of the window keep their connection open between searches: a store rebuilt under
// the same name is read at once, and a removed store fails as missing.
void TestIndexEngine::keptConnectionFollowsTheFile()
{
    QFETCH(bool, withIndex);
    const FixtureStore store;
    const auto engine = std::make_shared<IndexEngine>();
    StoreLocation location = withIndex ? indexed(store, engine) : store.location();
    location.connections = std::make_shared<ConnectionCache>();
    const QString statement = QStringLiteral("Select mots FROM tab4 WHERE mots like '%A%'");
    QCOMPARE(wordsOf(location, statement), (QStringList{"ABRI", "MAIS", "RATE"}));
    QCOMPARE(wordsOf(location, statement), (QStringList{"ABRI", "MAIS", "RATE"}));
    QCOMPARE(readsIndex(location, statement), withIndex);

    QCOMPARE(writeStore(listWords(QStringLiteral("lettres.txt")), store.filePath(), config::databasePassword),
             QString());
    const QStringList rebuilt{"ABER", "ABRI", "ACHE", "BAIE", "BRAS", "CHAR", "CHAT", "ERRA", "RARE"};
    QCOMPARE(wordsOf(location, statement), rebuilt);

    QVERIFY(QFile::remove(store.filePath()));
    try {
        wordsOf(location, statement);
        QFAIL("a removed store was read");
    } catch (const StoreError &error) {
        QCOMPARE(error.kind(), StoreError::Kind::MissingFile);
    }
}

// The kept connection comes back for the same file version and index only; another one is closed.
void TestIndexEngine::cacheGivesBackOnlyWhatFits()
{
    const FixtureStore store;
    const std::optional<FileIdentity> identity = FileIdentity::of(store.filePath());
    QVERIFY(identity);
    FileIdentity other = *identity;
    ++other.size;
    ConnectionCache cache;
    const auto keepOne = [&] {
        sqlite3 *db = nullptr;
        sqlite3_open(":memory:", &db);
        cache.keep({db, store.filePath(), *identity, nullptr, {QStringLiteral("tab4")}});
        return db;
    };
    sqlite3 *kept = keepOne();
    std::optional<OpenConnection> taken = cache.take(store.filePath(), *identity, nullptr);
    QVERIFY(taken);
    QCOMPARE(taken->db, kept);
    QCOMPARE(taken->shadowed, QStringList{"tab4"});
    QVERIFY(!cache.take(store.filePath(), *identity, nullptr)); // taken once
    sqlite3_close(taken->db);

    keepOne();
    QVERIFY(!cache.take(store.filePath(), other, nullptr));
    QVERIFY(!cache.take(store.filePath(), *identity, nullptr)); // closed by the mismatch
    keepOne();
    QVERIFY(!cache.take(store.filePath() + u'x', *identity, nullptr));
}

QTEST_GUILESS_MAIN(TestIndexEngine)
#include "tst_indexengine.moc"
