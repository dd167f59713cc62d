// What the in-memory index relies on from SQLite, probed on the SQLite the program is built
// with: which terms of each statement shape SQLite hands to a virtual table's xBestIndex, that a
// TEMP table shadows the stored one of the same name, and how the module's plans come out. A
// newer SQLite that behaves otherwise fails here instead of answering differently.

#include "fixturestore.h"
#include "store/basemots.h"
#include "store/cipher.h"
#include "store/indexengine.h"
#include "store/likefunction.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace verbulon;

namespace {

// One xBestIndex call as the terms it was offered on mots: "L" for a LIKE, "E" for an =.
QStringList recordedCalls;

int recorderConnect(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **out, char **)
{
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x (mots TEXT COLLATE NOCASE, fc TEXT)");
    if (rc == SQLITE_OK)
        *out = new sqlite3_vtab{};
    return rc;
}

int recorderBestIndex(sqlite3_vtab *, sqlite3_index_info *info)
{
    QString terms;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &constraint = info->aConstraint[i];
        if (!constraint.usable || constraint.iColumn != 0)
            continue;
        if (constraint.op == SQLITE_INDEX_CONSTRAINT_LIKE)
            terms += u'L';
        else if (constraint.op == SQLITE_INDEX_CONSTRAINT_EQ)
            terms += u'E';
        else
            terms += u'?';
    }
    recordedCalls << terms;
    info->estimatedCost = 1e6;
    return SQLITE_OK;
}

int recorderDisconnect(sqlite3_vtab *vtab)
{
    delete vtab;
    return SQLITE_OK;
}

int recorderOpen(sqlite3_vtab *, sqlite3_vtab_cursor **out)
{
    *out = new sqlite3_vtab_cursor{};
    return SQLITE_OK;
}

int recorderClose(sqlite3_vtab_cursor *cursor)
{
    delete cursor;
    return SQLITE_OK;
}

// An empty table: the probe only looks at the planning and at which table answers.
int recorderFilter(sqlite3_vtab_cursor *, int, const char *, int, sqlite3_value **)
{
    return SQLITE_OK;
}
int recorderNext(sqlite3_vtab_cursor *)
{
    return SQLITE_OK;
}
int recorderEof(sqlite3_vtab_cursor *)
{
    return 1;
}
int recorderColumn(sqlite3_vtab_cursor *, sqlite3_context *context, int)
{
    sqlite3_result_null(context);
    return SQLITE_OK;
}
int recorderRowid(sqlite3_vtab_cursor *, sqlite3_int64 *rowid)
{
    *rowid = 0;
    return SQLITE_OK;
}

sqlite3_module recorderModule()
{
    sqlite3_module module{};
    module.xCreate = recorderConnect;
    module.xConnect = recorderConnect;
    module.xBestIndex = recorderBestIndex;
    module.xDisconnect = recorderDisconnect;
    module.xDestroy = recorderDisconnect;
    module.xOpen = recorderOpen;
    module.xClose = recorderClose;
    module.xFilter = recorderFilter;
    module.xNext = recorderNext;
    module.xEof = recorderEof;
    module.xColumn = recorderColumn;
    module.xRowid = recorderRowid;
    return module;
}
const sqlite3_module recorder = recorderModule();

// The fixture store opened as the program opens it, with the recorder behind temp.<table>.
class ProbeConnection
{
public:
    ProbeConnection(const FixtureStore &store, const QString &table)
    {
        sqlite3_open_v2(QFile::encodeName(store.filePath()).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        if (cipher::keyConnection(m_db, store.location().password) != SQLITE_OK ||
            registerLikeFunction(m_db) != SQLITE_OK ||
            sqlite3_create_module(m_db, "recorder", &recorder, nullptr) != SQLITE_OK)
            qFatal("probe connection not set up: %s", sqlite3_errmsg(m_db));
        exec("CREATE VIRTUAL TABLE temp." + table + " USING recorder");
    }
    ~ProbeConnection() { sqlite3_close_v2(m_db); }

    void exec(const QString &sql)
    {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(m_db));
    }
    // Prepares the statement, which is when SQLite plans it.
    QStringList plan(const QString &sql)
    {
        recordedCalls.clear();
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        return recordedCalls;
    }
    int count(const QString &table)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, ("SELECT count(*) FROM " + table).toUtf8().constData(), -1, &statement, nullptr);
        sqlite3_step(statement);
        const int rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace

class TestPushDown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offeredTerms_data();
    void offeredTerms();
    void modulePlans_data();
    void modulePlans();
    void tempShadowsMain();
    void declaredCollation();

private:
    FixtureStore m_store;
    std::shared_ptr<IndexEngine> m_engine = std::make_shared<IndexEngine>();
    StoreLocation m_indexed;
};

void TestPushDown::initTestCase()
{
    qInfo("SQLite %s", sqlite3_libversion());
    m_indexed = m_store.location();
    m_indexed.engine = m_engine;
    m_engine->prepare(m_indexed);
    m_engine->waitForBuilds();
    QVERIFY(m_engine->indexFor(m_indexed));
}

namespace {

// Every statement shape the searches write, each with the terms on mots that SQLite offers
// the table (the greatest number of LIKE terms in one call, whether an = is offered) and the
// plans the module then makes (idxStr of each scan of the table, in order).
void addShapes()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("likes");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QStringList>("plans");

    const QString fc = QStringLiteral(" AND (fc IS NULL OR fc ='0')");
    QTest::newRow("anagrams") << "Select mots FROM tab5 WHERE mots like '%A%' and mots like '%B%' and mots like "
                                 "'%E%' and mots like '%R%R%'" +
                                     fc
                              << 4 << false << QStringList{"LLLL"};
    QTest::newRow("anagrams with jokers")
        << "Select mots FROM tab4 WHERE mots like '%A%' and mots like '%B%' and mots like '%_%_%'" << 3 << false
        << QStringList{"LLL"};
    QTest::newRow("N+1") << "Select mots FROM tab6 WHERE mots like '%A%' and mots like '%B%' and mots like '%E%' "
                            "and mots like '%R%R%' and mots like '%_%'"
                         << 5 << false << QStringList{"LLLLL"};
    QTest::newRow("sub-anagrams: the NOT terms stay with SQLite")
        << "Select mots FROM tab3 WHERE mots like '[ABERR][ABERR][ABERR]' and not(mots like '%A%A%') and "
           "not(mots like '%B%B%') and not(mots like '%E%E%') and not(mots like '%R%R%R%')" +
               fc
        << 1 << false << QStringList{"L"};
    QTest::newRow("criteria, pattern only")
        << "Select * FROM tab6 WHERE (mots Like 'MA_SON') " + fc << 1 << false << QStringList{"L"};
    QTest::newRow("criteria, pattern only, no filter")
        << QStringLiteral("Select * FROM tab4 WHERE (mots Like '%TION') ") << 1 << false << QStringList{"L"};
    QTest::newRow("criteria with mandatory and forbidden letters")
        << "Select * FROM tab2 WHERE (mots Like 'A%')  and mots like '%E%E%' and mots like '%S%' and "
           "not(mots like '%Z%') and not(mots like '%E%E%')" +
               fc
        << 3 << false << QStringList{"LLL"};
    // SQLite splits the OR into one scan per branch, each handing over its own LIKE: never
    // both in one call, which would read as both at once.
    QTest::newRow("pivots") << QStringLiteral("Select * FROM tab4 WHERE (mots Like '_ART') or (mots Like 'ART_')") << 1
                            << false << QStringList{"L", "L"};
    QTest::newRow("pivots, conjugated forms left out")
        << "Select * FROM tab4 WHERE ((mots Like '_ART') or (mots Like 'ART_')) " + fc << 1 << false
        << QStringList{"L", "L"};
    QTest::newRow("rallonges") << "Select * FROM tab4 WHERE (mots Like '%RAT%')" + fc << 1 << false << QStringList{"L"};
    QTest::newRow("word check") << "Select * FROM tab6 WHERE mots = 'Maison'" + fc << 0 << true << QStringList{"E"};
    QTest::newRow("start-up query") << QStringLiteral("Select * FROM tab2 WHERE mots = 'AI'") << 0 << true
                                    << QStringList{"E"};
    QTest::newRow("whole table") << QStringLiteral("Select mots FROM tab5") << 0 << false << QStringList{""};
}

QString tableOf(const QString &statement)
{
    static const QRegularExpression from(QStringLiteral("FROM (tab\\d+)"));
    return from.match(statement).captured(1);
}

} // namespace

void TestPushDown::offeredTerms_data()
{
    addShapes();
}

void TestPushDown::offeredTerms()
{
    QFETCH(QString, statement);
    QFETCH(int, likes);
    QFETCH(bool, equal);

    ProbeConnection connection(m_store, tableOf(statement));
    const QStringList calls = connection.plan(statement);
    QVERIFY(!calls.isEmpty());
    int mostLikes = 0;
    bool equalOffered = false;
    for (const QString &call : calls) {
        mostLikes = std::max(mostLikes, int(call.count(u'L')));
        equalOffered = equalOffered || call.contains(u'E');
        QVERIFY2(!call.contains(u'?'), qPrintable(call)); // no other operator on mots
    }
    QCOMPARE(mostLikes, likes);
    QCOMPARE(equalOffered, equal);
}

void TestPushDown::modulePlans_data()
{
    addShapes();
}

void TestPushDown::modulePlans()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, plans);

    BaseMots base(m_indexed);
    base.open();
    LecteurMots reader = base.execute("EXPLAIN QUERY PLAN " + statement);
    static const QRegularExpression virtualScan(QStringLiteral("VIRTUAL TABLE INDEX \\d+:(\\w*)"));
    QStringList found;
    while (reader.advance()) {
        const QString detail = reader.column(3);
        const QRegularExpressionMatch scan = virtualScan.match(detail);
        QVERIFY2(scan.hasMatch() || detail.contains(QStringLiteral("MULTI-INDEX OR")) ||
                     detail.startsWith(QStringLiteral("INDEX ")),
                 qPrintable(detail));
        if (scan.hasMatch())
            found << scan.captured(1);
    }
    QCOMPARE(found, plans);
}

// Unqualified names find the TEMP table first; main.<name> still reaches the file.
void TestPushDown::tempShadowsMain()
{
    ProbeConnection connection(m_store, QStringLiteral("tab5"));
    QCOMPARE(connection.count(QStringLiteral("tab5")), 0);
    QCOMPARE(connection.count(QStringLiteral("TAB5")), 0);
    QVERIFY(connection.count(QStringLiteral("main.tab5")) > 0);
}

// "mots = 'maison'" on the shadowing table compares with the collation it declares, NOCASE,
// as on the stored table.
void TestPushDown::declaredCollation()
{
    BaseMots base(m_indexed);
    base.open();
    LecteurMots reader = base.execute(QStringLiteral("Select * FROM tab6 WHERE mots = 'maison'"));
    QVERIFY(reader.advance());
    QCOMPARE(reader.word(), QStringLiteral("MAISON"));
    QVERIFY(!reader.advance());
    reader.close();
    LecteurMots plan = base.execute(QStringLiteral("EXPLAIN QUERY PLAN Select * FROM tab6 WHERE mots = 'maison'"));
    QVERIFY(plan.advance());
    QVERIFY2(plan.column(3).contains(QStringLiteral("VIRTUAL TABLE")), qPrintable(plan.column(3)));
}

QTEST_GUILESS_MAIN(TestPushDown)
#include "tst_pushdown.moc"
