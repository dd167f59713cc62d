/*
 * Tests how the list in service is chosen, counted and shown. Given the shipped store and the
 * player's choice, resolve yields the store to open, the name to show and, if the chosen store has
 * gone, a message; countWords counts the words of a store, and number and line turn a count into
 * text. FixtureStore provides a store that exists, and paths under /nonexistent play the missing
 * one.
 */
#include "fixturestore.h"
#include "store/listinforce.h"
#include "store/storeerror.h"

#include <QtTest>

using namespace verbulon;

class TestListInForce : public QObject
{
    Q_OBJECT

private slots:
    void number_data();
    void number();
    void resolve_data();
    void resolve();
    void countWords();
};

void TestListInForce::number_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    // Digits are grouped by three from the right, with no-break spaces that keep a number on one
    // line: 1234567 gives 1, 234, 567.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("thousands") << qint64(1000) << "1" + nbsp + "000";
    QTest::newRow("a real list") << qint64(402325) << "402" + nbsp + "325";
    QTest::newRow("millions") << qint64(1234567) << "1" + nbsp + "234" + nbsp + "567";
    QTest::newRow("zero") << qint64(0) << "0";
}

void TestListInForce::number()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(listinforce::number(value), text);
}

void TestListInForce::resolve_data()
{
    QTest::addColumn<QString>("store"); // "<fixture>": a store that exists
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("missing");

    QTest::newRow("nothing chosen") << ""
                                    << "" << true << "liste fournie" << false;
    QTest::newRow("the player's list") << "<fixture>"
                                       << "ods8.txt" << false << "ods8.txt" << false;
    // The store's file name is shown instead. It equals the shipped store's file name, so only the
    // path comparison tells which store was taken.
    QTest::newRow("a list without its name") << "<fixture>"
                                             << "" << false << "verbulonbd2pass4fc.db" << false;
    QTest::newRow("the chosen store has gone") << "/nonexistent/liste-ods8.db"
                                               << "ods8.txt" << true << "liste fournie" << true;
}

void TestListInForce::resolve()
{
    QFETCH(QString, store);
    QFETCH(QString, name);
    QFETCH(bool, shipped);
    QFETCH(QString, shownName);
    QFETCH(bool, missing);
    const FixtureStore own;
    const StoreLocation shippedStore{
        QStringLiteral("/usr/share/verbulon"), QStringLiteral("verbulonbd2pass4fc.db"), "PASSWORD", {}};
    // The fixture's path is known only at run time, so the table holds a marker that is replaced
    // here.
    if (store == u"<fixture>")
        store = own.filePath();

    const listinforce::InForce list = listinforce::resolve(shippedStore, {store, name});
    QCOMPARE(list.location.filePath(), shipped ? shippedStore.filePath() : own.filePath());
    // The shipped store's password also serves for the player's list.
    QCOMPARE(list.location.password, shippedStore.password);
    QCOMPARE(list.name, shownName);
    QCOMPARE(!list.missing.isEmpty(), missing);
    if (missing) {
        // The message must give both the list's name and the path that was not found.
        QVERIFY2(list.missing.contains(name) && list.missing.contains(store), qPrintable(list.missing));
        QVERIFY(list.missing.contains(QStringLiteral("reprend la liste fournie")));
    }
}

void TestListInForce::countWords()
{
    const FixtureStore store;
    QFile list(FixtureStore::dataPath(QStringLiteral("mots.txt")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const qint64 words = qint64(wordlist::read(list).words.size());
    // Without this, an empty list and an empty store would agree at 0 and the test would pass.
    QVERIFY(words > 0);
    QCOMPARE(listinforce::countWords(store.location()), words);
    QCOMPARE(listinforce::line(QStringLiteral("ods8.txt"), 402325),
             QStringLiteral("Liste en service : ods8.txt, 402") + QChar(0x00A0) + QStringLiteral("325 mots"));
    // A store that cannot be opened must throw, not count as 0 words.
    QVERIFY_THROWS_EXCEPTION(
        StoreError, listinforce::countWords({QStringLiteral("/nonexistent"), QStringLiteral("x.db"), "PASSWORD", {}}));
}

QTEST_GUILESS_MAIN(TestListInForce)
#include "tst_listinforce.moc"
