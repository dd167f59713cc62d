/*
 * Checks the lookup of a single word: the SQL text, then the whole check from the typed entry to
 * the verdict line. The check goes through runSearch, which leaves a store failure in the
 * surface's storeFailures instead of letting it reach the test. Surfaces start with a list, and
 * where it matters a font size or count, from an earlier search, so that the tests tell what the
 * check replaces from what it leaves alone.
 */
#include "search/searchrunner.h"
#include "search/wordcheck.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

using namespace verbulon;

class TestWordCheck : public QObject
{
    Q_OBJECT

private slots:
    void statement_data();
    void statement();
    void verdict_data();
    void verdict();
    void shortEntryChangesNothing();
    void jokerRefused();
    void countLabel_data();
    void countLabel();

private:
    FixtureStore m_store;
};

// The table is chosen by the length of the text and the text goes in with its case unchanged:
// Maison has 6 characters and is sought in tab6.
void TestWordCheck::statement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("sql");

    QTest::newRow("conjugated forms in") << "Maison" << false << "Select * FROM tab6 WHERE mots = 'Maison'";
    QTest::newRow("conjugated forms left out")
        << "Maison" << true << "Select * FROM tab6 WHERE mots = 'Maison' AND (fc IS NULL OR fc ='0')";
    // The blank is part of the length: 7 + 1 + 3 = 11, hence tab11.
    QTest::newRow("inner blank counts") << "aujourd hui" << false << "Select * FROM tab11 WHERE mots = 'aujourd hui'";
}

void TestWordCheck::statement()
{
    QFETCH(QString, text);
    QFETCH(bool, exclude);
    QFETCH(QString, sql);
    QCOMPARE(wordcheck::statement(text, exclude), sql);
}

void TestWordCheck::verdict_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entryAfter");
    QTest::addColumn<QString>("sql");

    // The entry is neither rewritten nor searched in capitals; the comparison in the store ignores
    // case, so maison still finds its word.
    QTest::newRow("small letters found") << "maison" << false << "   mot valable"
                                         << "maison"
                                         << "Select * FROM tab6 WHERE mots = 'maison'";
    QTest::newRow("conjugated form, included") << "mangeais" << false << "   mot valable"
                                               << "mangeais"
                                               << "Select * FROM tab8 WHERE mots = 'mangeais'";
    // The word is in the table, as the row before shows, but the fc condition drops it, and the
    // verdict is the same as for an unknown word.
    QTest::newRow("conjugated form, left out")
        << "mangeais" << true << "mot non valide"
        << "mangeais"
        << "Select * FROM tab8 WHERE mots = 'mangeais' AND (fc IS NULL OR fc ='0')";
    // Counterpart of the row above: the same condition lets a word through that is not marked as a
    // conjugated form.
    QTest::newRow("plain word, left out") << "MAISON" << true << "   mot valable"
                                          << "MAISON"
                                          << "Select * FROM tab6 WHERE mots = 'MAISON' AND (fc IS NULL OR fc ='0')";
    // The outer blanks are dropped and the apostrophe becomes a blank, so 13 typed characters
    // become 11. Table, SQL text and entry all follow the tidied form.
    QTest::newRow("apostrophe and outer blanks") << " aujourd'hui " << false << "mot non valide"
                                                 << "aujourd hui"
                                                 << "Select * FROM tab11 WHERE mots = 'aujourd hui'";
    // The comparison is made with =, so * stands for no other letter and MAIS*N does not find
    // MAISON. Only ? is refused as a joker.
    QTest::newRow("* looked up as itself") << "MAIS*N" << false << "mot non valide"
                                           << "MAIS*N"
                                           << "Select * FROM tab6 WHERE mots = 'MAIS*N'";
}

void TestWordCheck::verdict()
{
    QFETCH(QString, typed);
    QFETCH(bool, exclude);
    QFETCH(QString, line);
    QFETCH(QString, entryAfter);
    QFETCH(QString, sql);

    // Filled while the search runs, through the location the surface holds. It is declared before
    // the surface so that it outlives it.
    QStringList statements;
    FakeSurface surface(m_store.recordingLocation(statements));
    surface.entry = typed;
    surface.exclude = exclude;
    surface.result = QStringList{"old line"};
    surface.fontSize = 10;
    runSearch(surface, verifierMot);
    QCOMPARE(surface.result, QStringList{line});
    QCOMPARE(surface.entry, entryAfter);
    QCOMPARE(surface.fontSize, 12);
    // One statement and no other: the verdict comes from a single read of one table.
    QCOMPARE(statements, QStringList{sql});
    QVERIFY(surface.messages.isEmpty());
}

// Trimmed to one letter, the entry is too short to check. The trimmed text is still written back,
// but the run ends before the list or the font is touched.
void TestWordCheck::shortEntryChangesNothing()
{
    FakeSurface surface(m_store.location());
    surface.entry = QStringLiteral(" a ");
    surface.result = QStringList{"old line"};
    surface.fontSize = 10;
    runSearch(surface, verifierMot);
    QCOMPARE(surface.result, QStringList{"old line"});
    QCOMPARE(surface.fontSize, 10);
    QCOMPARE(surface.entry, QStringLiteral("a"));
}

void TestWordCheck::jokerRefused()
{
    FakeSurface surface(m_store.location());
    surface.entry = QStringLiteral("MA?SON");
    surface.result = QStringList{"old line"};
    runSearch(surface, verifierMot);
    QCOMPARE(surface.messages, QStringList{"La vérification de mot est impossible avec un joker"});
    // The old line is gone although no verdict replaces it: a refusal empties the list as well as
    // giving its message.
    QVERIFY(surface.result.isEmpty());
}

// A count left by an earlier search is hidden as soon as the check empties the list, so that it
// never stands beside a verdict; an entry too short to check leaves list and count as they were.
void TestWordCheck::countLabel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("storeThere");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("countShown");

    QTest::newRow("verdict") << "maison" << true << QStringList{"   mot valable"} << false;
    QTest::newRow("word not found") << "maisom" << true << QStringList{"mot non valide"} << false;
    QTest::newRow("joker refused") << "ma?son" << true << QStringList{} << false;
    // The list is emptied before the store is read, so a failure leaves neither the old words nor
    // a verdict, and the count is hidden with them.
    QTest::newRow("store failure") << "maison" << false << QStringList{} << false;
    QTest::newRow("entry too short") << " m " << true << QStringList{"ARBRE ="} << true;
}

void TestWordCheck::countLabel()
{
    QFETCH(QString, typed);
    QFETCH(bool, storeThere);
    QFETCH(QStringList, lines);
    QFETCH(bool, countShown);

    // The false branch names a folder that does not exist, so the failure comes from opening the
    // store and not from the word.
    FakeSurface surface(
        storeThere ? m_store.location()
                   : StoreLocation{QStringLiteral("/nonexistent"), QStringLiteral("store.db"), "PASSWORD", {}});
    surface.entry = typed;
    surface.result = QStringList{"ARBRE ="};
    surface.countText = QStringLiteral("1279 mot(s)");
    surface.countShown = true;
    runSearch(surface, verifierMot);
    QCOMPARE(surface.result, lines);
    QCOMPARE(surface.countShown, countShown);
    // Hidden, not emptied: the text is the earlier search's until the next search sets its own.
    QCOMPARE(surface.countText, QStringLiteral("1279 mot(s)"));
    // The failure is reported once, and a run with the store in place reports none, whatever its
    // verdict.
    QCOMPARE(surface.storeFailures.size(), storeThere ? 0 : 1);
    if (!storeThere)
        QVERIFY(surface.storeFailures.first().contains(QStringLiteral("introuvable")));
}

QTEST_GUILESS_MAIN(TestWordCheck)
#include "tst_wordcheck.moc"
