/*
 * Tests the pivot search, which finds words made of the whole entry, unbroken, plus one letter
 * behind or in front of it. Some slots test its two stages apart: statement writes the query, and
 * listing sorts the returned words into two sections and counts them. Others run the full search
 * through runSearch on a fake surface over one fixture store. One slot also queries that store
 * directly, to show that the listing drops rows the query lets through. A refusal clears the
 * earlier result, while a one-letter entry leaves it standing.
 */
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "store/basemots.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

// Only the store is shared between slots. Each run makes its own surface, so no result carries
// over from one row to the next.
class TestPivots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statement_data();
    void statement();
    void listing_data();
    void listing();
    void search_data();
    void search();
    void wildcardRowsNotCounted();
    void refusal_data();
    void refusal();
    void earlyEnd();

private:
    std::unique_ptr<FixtureStore> m_store;
};

void TestPivots::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("rallonges.txt"));
}

// The entry stands whole in both patterns and "_" matches exactly one character: '_ART' finds HART
// and 'ART_' finds ARTS. The words have one letter more than the entry, so 3 characters read tab4.
void TestPivots::statement_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("sql");

    QTest::newRow("art, conjugated forms in")
        << "ART" << false << "Select * FROM tab4 WHERE (mots Like '_ART') or (mots Like 'ART_')";
    // With the filter: one more pair of parentheses and two blanks before AND.
    QTest::newRow("art, conjugated forms left out")
        << "ART" << true
        << "Select * FROM tab4 WHERE ((mots Like '_ART') or (mots Like 'ART_'))  AND (fc IS NULL OR fc ='0')";
    QTest::newRow("* goes in unchanged") << "AR*" << false
                                         << "Select * FROM tab4 WHERE (mots Like '_AR*') or (mots Like 'AR*_')";
    QTest::newRow("14 characters: the 15-letter table")
        << "ANTICONSTITUTI" << false
        << "Select * FROM tab15 WHERE (mots Like '_ANTICONSTITUTI') or (mots Like 'ANTICONSTITUTI_')";
}

void TestPivots::statement()
{
    QFETCH(QString, prepared);
    QFETCH(bool, exclude);
    QFETCH(QString, sql);
    QCOMPARE(pivots::statement(prepared, exclude), sql);
}

// Both section headings appear even when a section is empty. The "(aucune solution)" line and an
// empty count text come only when neither section has a word.
void TestPivots::listing_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");

    // A word behind starts with four blanks. A word in front has two blanks, its letter and a
    // dash, which also makes four characters, so ART lines up down the list.
    QTest::newRow("art: the entry in the fifth column in both sections")
        << "ART" << QStringList{"ARTS", "HART", "PART"}
        << QStringList{"    pivots ", "---(derriere)---", "    ART-S", "----(devant)----", "  H-ART", "  P-ART"}
        << "3 mot(s)";
    // AAA both starts and ends with AA, so it gives two lines. The count follows words and not
    // lines, hence 1.
    QTest::newRow("aa: a word in both sections counted once")
        << "AA" << QStringList{"AAA"}
        << QStringList{"    pivots ", "---(derriere)---", "    AA-A", "----(devant)----", "  A-AA"} << "1 mot(s)";
    QTest::newRow("words without the entry are neither listed nor counted")
        << "ART" << QStringList{"ARTS", "HAST", "PORT"}
        << QStringList{"    pivots ", "---(derriere)---", "    ART-S", "----(devant)----"} << "1 mot(s)";
    // Here "_" is compared as a plain character. ARTS and HART fit the query's patterns for A_T,
    // but neither contains that text.
    QTest::newRow("nothing listed") << "A_T" << QStringList{"ARTS", "HART"}
                                    << QStringList{"    pivots ", "---(derriere)---", "----(devant)----",
                                                   "(aucune solution)"}
                                    << "";
    QTest::newRow("no word") << "ZZ" << QStringList{}
                             << QStringList{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"}
                             << "";
}

void TestPivots::listing()
{
    QFETCH(QString, prepared);
    QFETCH(QStringList, words);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);

    const Listing listed = pivots::listing(prepared, words);
    QCOMPARE(listed.lines, lines);
    QCOMPARE(listed.countText, countText);
}

void TestPivots::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");

    const QStringList none{"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"};
    QTest::newRow("art") << "art" << false << QStringList{"    pivots ",      "---(derriere)---", "    ART-S",
                                                          "----(devant)----", "  H-ART",          "  P-ART"}
                         << "3 mot(s)";
    // The leading blank is trimmed before the search. AAA is found with the exclusion on, so it
    // passes the filter on fc.
    QTest::newRow("aa") << " aa" << true
                        << QStringList{"    pivots ", "---(derriere)---", "    AA-A", "----(devant)----", "  A-AA"}
                        << "1 mot(s)";
    QTest::newRow("ratai, conjugated forms in")
        << "ratai" << false << QStringList{"    pivots ", "---(derriere)---", "    RATAI-T", "----(devant)----"}
        << "1 mot(s)";
    // RATAIT is the only pivot of RATAI in the row above. It is a conjugated form, so the
    // exclusion leaves just the headings and the closing line.
    QTest::newRow("ratai, conjugated forms left out") << "ratai" << true << none << "";
    // LIKE gives "*" no special meaning and this search does not refuse it, unlike "?". In the N+1
    // search the same character is a joker.
    QTest::newRow("* matches only itself") << "ar*" << false << none << "";
    QTest::newRow("apostrophe: an unmatched blank") << "r'e" << false << none << "";
}

void TestPivots::search()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.exclude = exclude;
    // Size 10 and a visible count are leftovers to overwrite: the size must become 12 in each row,
    // and the label must be hidden when no word is listed.
    surface.fontSize = 10;
    surface.countShown = true;
    runSearch(surface, chercherPivots);

    QCOMPARE(surface.result, lines);
    QCOMPARE(surface.countShown, !countText.isEmpty());
    if (!countText.isEmpty())
        QCOMPARE(surface.countText, countText);
    QCOMPARE(surface.fontSize, 12);
    // Unlike the N+1 search, this one leaves nothing in the hidden list even when words are found.
    QVERIFY(surface.hidden.isEmpty());
    QVERIFY(!surface.busy);
    QVERIFY(surface.messages.isEmpty());
    QVERIFY(surface.storeFailures.isEmpty());
}

// A "_" in the entry is the dialect's one-letter wildcard: the store returns words that hold
// no A_T. The count label must agree with the list, which shows none of them.
void TestPivots::wildcardRowsNotCounted()
{
    // The direct query comes first to prove that the store does return rows for A_T: '_A_T'
    // matches HART and PART, 'A_T_' matches ARTS. Without it, the empty list further down could
    // simply mean that the query found nothing.
    BaseMots base(m_store->location());
    base.open();
    LecteurMots rows = base.execute(pivots::statement(QStringLiteral("A_T"), false));
    int returned = 0;
    while (rows.advance())
        ++returned;
    // The reader is closed before the base it reads from, and both before runSearch opens the same
    // location.
    rows.close();
    base.close();
    QCOMPARE(returned, 3); // ARTS, HART, PART

    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral("a_t");
    runSearch(surface, chercherPivots);
    QCOMPARE(surface.result, QStringList({"    pivots ", "---(derriere)---", "----(devant)----", "(aucune solution)"}));
    QVERIFY(!surface.countShown);
}

// The rows fix the order of the two tests. "anticonstitut?" has 14 characters, passes the length
// test and gets the joker message; with a second "?" it has 15 and gets the length message,
// although it holds jokers too.
void TestPivots::refusal_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    const QString tooLong =
        QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 14 lettres");
    const QString joker = QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
    QTest::newRow("15 letters") << "anticonstitutio" << tooLong;
    QTest::newRow("a joker") << "a?t" << joker;
    QTest::newRow("14 characters with a joker: the joker message") << "anticonstitut?" << joker;
    QTest::newRow("length tested before the joker") << "anticonstitut??" << tooLong;
}

void TestPivots::refusal()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);

    // The surface starts with an earlier list and count, so the checks show that both kinds of
    // refusal clear them. The message list must hold exactly one entry, so two messages for one
    // entry would fail.
    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.result = QStringList{"    pivots "};
    surface.countText = QStringLiteral("3 mot(s)");
    surface.countShown = true;
    runSearch(surface, chercherPivots);

    QCOMPARE(surface.messages, QStringList{message});
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
    QVERIFY(!surface.busy);
    QVERIFY(surface.storeFailures.isEmpty());
}

// Trimmed, the entry is one letter, below the minimum of 2 named in the refusal message. The
// search writes "a" back and stops there: the earlier list stays and its count remains visible.
void TestPivots::earlyEnd()
{
    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral("a ");
    const QStringList previous{"    pivots ", "---(derriere)---", "    ART-S"};
    surface.result = previous;
    surface.countShown = true;
    runSearch(surface, chercherPivots);

    QCOMPARE(surface.entryWrites, QStringList{"a"});
    QCOMPARE(surface.result, previous);
    QVERIFY(surface.countShown);
    QVERIFY(!surface.busy);
}

QTEST_GUILESS_MAIN(TestPivots)
#include "tst_pivots.moc"
