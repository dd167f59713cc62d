/*
 * Checks the reader of the word store: opening the file with its password, running one read
 * statement, walking its rows, and turning each kind of failure into a StoreError with a French
 * message. The statements also pin down the dialect the searches rely on, such as letter classes
 * in LIKE and comparison without case. Damaged copies are written beside the fixture before the
 * first test, and the failure rows name them. The shared fixture itself is only read; the test
 * that damages a store builds its own.
 */
#include "fixturestore.h"
#include "store/basemots.h"
#include "storequery.h"

#include <verbulon/config.h>

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

using verbulon::BaseMots;
using verbulon::LecteurMots;
using verbulon::StoreError;
using verbulon::StoreLocation;
using Kind = verbulon::StoreError::Kind;

// Lets Qt Test carry the kind in a data column, for addColumn and QFETCH. It has to stand at
// global scope and before the first use of the type as a column.
Q_DECLARE_METATYPE(verbulon::StoreError::Kind)

class TestBaseMots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statements_data();
    void statements();
    void noRow();
    void failures_data();
    void failures();
    void damagedInside();
    void memoryStatisticsOff();

private:
    FixtureStore m_store;
};

// Damaged copies of the fixture beside it: cut at half and without its last page, both at a
// page boundary so that only their content tells; and a folder named like a store.
void TestBaseMots::initTestCase()
{
    QFile store(m_store.filePath());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray whole = store.readAll();
    constexpr qsizetype page = 1024;
    // At least four pages, so that both cuts below leave a shorter file that is not empty, and a
    // whole number of them, so that cutting off one page ends on a boundary.
    QVERIFY(whole.size() >= 4 * page && whole.size() % page == 0);
    const QDir dir(m_store.directory());
    // Returns a bool instead of using QVERIFY inside, as that macro leaves only the function it
    // stands in. The file is closed when the lambda returns, so the copy is complete for the
    // tests; a short write gives false.
    const auto writeCopy = [&](const QString &name, qsizetype size) {
        QFile copy(dir.filePath(name));
        return copy.open(QIODevice::WriteOnly) && copy.write(whole.left(size)) == size;
    };
    // Dividing by the page first keeps the cut on a boundary: nine pages, 9216 bytes, give 9 / 2 =
    // 4 pages, so 4096 bytes, where halving the bytes would give 4608, in the middle of a page.
    QVERIFY(writeCopy(QStringLiteral("moitie.db"), whole.size() / page / 2 * page));
    QVERIFY(writeCopy(QStringLiteral("sans-derniere-page.db"), whole.size() - page));
    QVERIFY(dir.mkdir(QStringLiteral("dossier.db")));
}

void TestBaseMots::statements_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("= ignores case") << "Select * FROM tab6 WHERE mots = 'maison'" << QStringList{"MAISON"};
    // Each class stands for exactly one letter, so five of them match words of five letters drawn
    // from A, B, E and R, and the first condition asks for two R. SQLite's own LIKE knows no
    // classes and would take the brackets as plain characters.
    QTest::newRow("like through SQL, both spellings")
        << "Select mots FROM tab5 WHERE mots Like '%R%R%' and mots like '[ABERR][ABERR][ABERR][ABERR][ABERR]'"
        << QStringList{"ARBRE", "BARRE"};
    QTest::newRow("not(like)") << "Select mots FROM tab3 WHERE not(mots like '%A%')" << QStringList{"ZOO"};
    QTest::newRow("conjugated forms left out")
        << "Select * FROM tab8 WHERE mots = 'MANGEAIS' AND (fc IS NULL OR fc ='0')" << QStringList{};
    QTest::newRow("conjugated forms kept") << "Select * FROM tab8 WHERE mots = 'MANGEAIS'" << QStringList{"MANGEAIS"};
    QTest::newRow("% alone: the whole table") << "Select mots FROM tab2 WHERE mots like '%'" << QStringList{"AI"};
    // LIKE with a NULL side is NULL, so its negation keeps no row; an empty text is a word like any.
    QTest::newRow("NULL word: NULL, not false") << "Select mots FROM tab2 WHERE not(NULL like 'A%')" << QStringList{};
    QTest::newRow("NULL pattern: NULL, not false")
        << "Select mots FROM tab2 WHERE not(mots like NULL)" << QStringList{};
    // Unlike NULL, an empty text gives a plain false, which not() turns into true, so the table's
    // one row is kept.
    QTest::newRow("empty word: no match") << "Select mots FROM tab2 WHERE not('' like 'A%')" << QStringList{"AI"};
    QTest::newRow("empty word: matched by %") << "Select mots FROM tab2 WHERE '' like '%'" << QStringList{"AI"};
    // The outer parentheses make the fc condition apply to both patterns. Without them AND would
    // bind tighter than OR, and RAT% would escape the filter.
    QTest::newRow("or inside parentheses, blanks free")
        << "Select * FROM tab4 WHERE ((mots like 'RAT%') or (mots like '%BRI'))  AND (fc IS NULL OR fc ='0') "
        << QStringList{"ABRI", "RATE"};
    // Words are widened from ASCII, or decoded from UTF-8 when some byte is not ASCII.
    QTest::newRow("a column that is not ASCII")
        << "Select 'élan ' || mots || ' ŒUF' FROM tab2" << QStringList{"élan AI ŒUF"};
    QTest::newRow("unclosed [ is itself") << "Select mots FROM tab2 WHERE mots like '[AI'" << QStringList{};
    // The [ has no closing bracket, so the word must contain that very character between the two
    // runs; no word of the table does.
    QTest::newRow("unclosed [ between runs")
        << "Select mots FROM tab5 WHERE mots like '%[%' and mots like '%A%'" << QStringList{};
}

void TestBaseMots::statements()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, words);
    QCOMPARE(wordsOf(m_store.location(), statement), words);
}

// hasRows() can be asked before the first advance() and uses up no row: the first advance() after
// it still lands on MAISON, and the next one returns false. The second statement runs on the same
// connection while the first reader is still in scope.
void TestBaseMots::noRow()
{
    BaseMots base(m_store.location());
    base.open();
    LecteurMots reader = base.execute(QStringLiteral("Select * FROM tab6 WHERE mots = 'MAISIN'"));
    QVERIFY(!reader.hasRows());
    QVERIFY(!reader.advance());
    LecteurMots found = base.execute(QStringLiteral("Select * FROM tab6 WHERE mots = 'MAISON'"));
    QVERIFY(found.hasRows());
    QVERIFY(found.advance());
    QCOMPARE(found.word(), QStringLiteral("MAISON"));
    QVERIFY(!found.advance());
}

// The message column holds a fragment to be found in the text, mostly the name of the file, table
// or column at fault, so the rest of the wording can change without touching the rows.
void TestBaseMots::failures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");

    const QString fileName = QString::fromLatin1(verbulon::config::storeFileName);
    const QByteArray password = verbulon::config::databasePassword;
    QTest::newRow("missing file") << "absent.db" << password << "Select * FROM tab2" << Kind::MissingFile
                                  << "introuvable";
    // The file is sound, so the error must speak of the password and not of damage.
    QTest::newRow("wrong password") << fileName << QByteArray("AAAAAAAAAAAAAA") << "Select * FROM tab2"
                                    << Kind::WrongPassword << "mot de passe";
    QTest::newRow("unknown table") << fileName << password << "Select * FROM tab16 WHERE mots = 'A'"
                                   << Kind::UnknownTable << "La table « tab16 » n'existe pas";
    QTest::newRow("a folder") << "dossier.db" << password << "Select * FROM tab2" << Kind::Directory
                              << "dossier.db » est un dossier";
    QTest::newRow("cut at half") << "moitie.db" << password << "Select * FROM tab2" << Kind::DamagedFile
                                 << "moitie.db » est endommagé.";
    QTest::newRow("last page missing") << "sans-derniere-page.db" << password << "Select * FROM tab2"
                                       << Kind::DamagedFile << "sans-derniere-page.db » est endommagé.";
    QTest::newRow("unknown column") << fileName << password << "Select mots FROM tab2 WHERE couleur = 'A'"
                                    << Kind::UnknownColumn << "La colonne « couleur » n'existe pas";
    QTest::newRow("statement not understood")
        << fileName << password << "Select mots FROM tab2 WHERE mots lik 'A'" << Kind::BadStatement
        << "ne sait pas exécuter l'instruction « Select mots FROM tab2 WHERE mots lik 'A' »";
    // Each half would run on its own; it is the second statement that makes the text unacceptable.
    QTest::newRow("two statements") << fileName << password << "Select * FROM tab2; Select * FROM tab3"
                                    << Kind::BadStatement << "une seule lecture";
}

void TestBaseMots::failures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, password);
    QFETCH(QString, statement);
    QFETCH(Kind, kind);
    QFETCH(QString, message);

    BaseMots base({m_store.directory(), fileName, password, {}});
    // Opening, executing and reading share one try because the failure may surface at any of the
    // three steps; the rows fix its kind, not its moment.
    try {
        base.open();
        LecteurMots reader = base.execute(statement);
        // Reads to the last row, since a fault in the file may only show once its page is reached.
        while (reader.advance())
            ;
        QFAIL("no StoreError raised");
    } catch (const StoreError &error) {
        QCOMPARE(error.kind(), kind);
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        // The configured password must not show up in a text meant for the user, whatever the
        // failure.
        QVERIFY(!error.message().contains(QString::fromLatin1(verbulon::config::databasePassword)));
        // SQLite's English texts stay out of the message.
        for (const char *english : {"no such", "malformed", "syntax", "not a database", "error"})
            QVERIFY2(!error.message().contains(QLatin1String(english)), qPrintable(error.message()));
    }
}

// A file whose first page is sound but whose later pages are not, and one cut short.
void TestBaseMots::damagedInside()
{
    for (const bool truncate : {false, true}) {
        // A new store for each pass, because the file is changed on disk and the shared one must
        // stay whole for the other tests.
        FixtureStore store;
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        if (truncate) {
            // 100 bytes less than a whole number of pages, unlike the copies made in initTestCase,
            // which end on a page boundary.
            QVERIFY(file.resize(size - 100));
        } else {
            // Overwrites from the middle on, leaving the start of the file as it was, so that the
            // damage lies behind a sound first page.
            file.seek(size / 2);
            file.write(QByteArray(4096, 'x'));
        }
        // Closed before reading, so that the change has left QFile's buffer when the store is
        // opened.
        file.close();
        try {
            // Which table the damage falls in is not known, so all the tables are read, from 2 to
            // 15 letters; the first one that fails ends the loop through the exception.
            for (int length = 2; length <= 15; ++length)
                wordsOf(store.location(), QStringLiteral("Select mots FROM tab%1").arg(length));
            QFAIL("no StoreError raised");
        } catch (const StoreError &error) {
            QCOMPARE(error.kind(), Kind::DamagedFile);
            QVERIFY2(error.message().contains(QStringLiteral("endommagé")), qPrintable(error.message()));
        }
    }
}

// SQLite counts no allocation once the store has set it up: the counting mutex would serialise
// readers on several threads.
void TestBaseMots::memoryStatisticsOff()
{
    BaseMots base(m_store.location());
    base.open();
    // The reader stays open on a row while the count is taken. SQLite then surely holds memory, so
    // a count of 0 can only mean that it is not counting.
    LecteurMots reader = base.execute(QStringLiteral("Select * FROM tab6"));
    QVERIFY(reader.advance());
    // Starts at -1 so that a status call that wrote nothing could not pass for the expected 0.
    sqlite3_int64 allocations = -1;
    sqlite3_int64 highest = -1;
    QCOMPARE(sqlite3_status64(SQLITE_STATUS_MALLOC_COUNT, &allocations, &highest, 0), SQLITE_OK);
    QCOMPARE(allocations, 0);
}

QTEST_GUILESS_MAIN(TestBaseMots)
#include "tst_basemots.moc"
