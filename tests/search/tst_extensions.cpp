/*
 * Exercises the search for words that contain the entry with extra letters behind it, in front of
 * it or on both sides. The statement and listing tests call the functions directly with fixed
 * input. The others put an entry on a FakeSurface, pass it to runSearch and compare what the
 * surface holds afterwards: lines, count, messages, entry writes and store failures. They share
 * one store built from rallonges.txt before the first test, so the expected words and counts
 * depend on that fixture.
 */
#include "search/extensions.h"
#include "search/searchrunner.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

namespace {

// Builds a whole expected listing. The two heading lines and the three section titles are present
// even when a section has no line.
QStringList framed(const QStringList &behind, const QStringList &front, const QStringList &inside)
{
    return QStringList{"rallonges de", "2 à 15 lettres :", "--(postérieures)--"} + behind +
           QStringList{"--(antérieures)--"} + front + QStringList{"--(intégrales)--"} + inside;
}

// Expected when no word contains the entry: the empty sections stay, followed by one message split
// over two lines.
const QStringList none = framed({}, {}, {}) + QStringList{"pas de rallonge", "possible"};

} // namespace

class TestExtensions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statements_data();
    void statements();
    void listing_data();
    void listing();
    void search_data();
    void search();
    void oneStorePassInLengthOrder();
    void refusal_data();
    void refusal();
    void unclosedBracket();
    void earlyEnd();

private:
    std::unique_ptr<FixtureStore> m_store;
};

// Qt Test recognises this slot by its name and runs it once before the tests, so m_store is set by
// the time a test asks for its location.
void TestExtensions::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("rallonges.txt"));
}

void TestExtensions::statements_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Each table holds words of one length, and a result has at least one letter more than the
    // entry. RAT therefore needs tab4 to tab15, which makes 12 statements.
    QTest::newRow("rat, conjugated forms left out")
        << "RAT" << true << 12 << "Select * FROM tab4 WHERE (mots Like '%RAT%') AND (fc IS NULL OR fc ='0')"
        << "Select * FROM tab15 WHERE (mots Like '%RAT%') AND (fc IS NULL OR fc ='0')";
    QTest::newRow("rat, conjugated forms in") << "RAT" << false << 12 << "Select * FROM tab4 WHERE (mots Like '%RAT%')"
                                              << "Select * FROM tab15 WHERE (mots Like '%RAT%')";
    QTest::newRow("two letters: 13 tables") << "RA" << false << 13 << "Select * FROM tab3 WHERE (mots Like '%RA%')"
                                            << "Select * FROM tab15 WHERE (mots Like '%RA%')";
    QTest::newRow("14 characters: the 15-letter table only")
        << "ANTICONSTITUTI" << false << 1 << "Select * FROM tab15 WHERE (mots Like '%ANTICONSTITUTI%')"
        << "Select * FROM tab15 WHERE (mots Like '%ANTICONSTITUTI%')";
    // The emoji takes two UTF-16 units but counts as one character. Counting units would give
    // length 3, skip tab3 and yield 12 statements.
    QTest::newRow("emoji count once") << "A😀" << false << 13 << "Select * FROM tab3 WHERE (mots Like '%A😀%')"
                                      << "Select * FROM tab15 WHERE (mots Like '%A😀%')";
}

void TestExtensions::statements()
{
    QFETCH(QString, prepared);
    QFETCH(bool, exclude);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QStringList sql = extensions::statements(prepared, exclude);
    QCOMPARE(sql.size(), count);
    QCOMPARE(sql.first(), first);
    QCOMPARE(sql.last(), last);
    // Ascending lengths, one table each, otherwise the same text.
    for (int i = 0; i < sql.size(); ++i) {
        QString expected = first;
        // The last table is tab15, so the first is 16 - count: for RAT, 16 - 12 = 4 at i = 0 and
        // tab15 at i = 11. Only the table name is replaced, so any other difference between
        // statements fails the comparison.
        expected.replace(QRegularExpression(QStringLiteral("tab\\d+")), QStringLiteral("tab%1").arg(16 - count + i));
        QCOMPARE(sql.at(i), expected);
    }
}

void TestExtensions::listing_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");

    // Lines are padded on the left until the entry starts in the fourth column: three blanks
    // before RAT-E, one before G-RAT-IN, none before CA-RAT. CONT- already takes five columns, so
    // that line goes without padding and its entry starts further right.
    QTest::newRow("rat: the entry in the fourth column when it can")
        << "RAT" << QStringList{"CARAT", "CONTRAT", "GRATIN", "PIRATE", "RATATOUILLE", "RATE"}
        << framed({"   RAT-ATOUILLE", "   RAT-E"}, {"CA-RAT", "CONT-RAT"}, {" G-RAT-IN", "PI-RAT-E"}) << "6 rallonges";
    // AA occurs at the start, in the middle and at the end of AAAA, which gives three lines. The
    // count is of words, not lines.
    QTest::newRow("aa: AAAA once in each section, counted once")
        << "AA" << QStringList{"AAAA"} << framed({"   AA-AA"}, {"AA-AA"}, {" A-AA-A"}) << "1 rallonges";
    // The second AA ends the word, so it belongs to the section for letters in front; the inner
    // section needs a letter on both sides.
    QTest::newRow("aa: AAA has no inner occurrence")
        << "AA" << QStringList{"AAA"} << framed({"   AA-A"}, {" A-AA"}, {}) << "1 rallonges";
    QTest::newRow("an: BANANE holds it twice inside")
        << "AN" << QStringList{"BANANE"} << framed({}, {}, {" B-AN-ANE", "BAN-AN-E"}) << "1 rallonges";
    QTest::newRow("words without the entry are neither listed nor counted")
        << "RAT" << QStringList{"CARAT", "RITE", "ROTI"} << framed({}, {"CA-RAT"}, {}) << "1 rallonges";
    // More words than one part of the walk takes: the parts' lines join in the words' order.
    QStringList many, behind, front, inside;
    for (int i = 0; i < 30000; ++i) {
        QString letters; // eight of B, C, D, E: never R, A nor T
        // Writes i in base 4, lowest digit first, with B to E as digits. Eight digits reach 65536
        // values, so the 30000 words all differ. For i = 5 the letters are CCBBBBBB, and as 5 % 3
        // is 2, the word is BRATCCBBBBBB.
        for (int rest = i, digit = 0; digit < 8; ++digit, rest /= 4)
            letters += QChar(u'B' + rest % 4);
        // The remainder of i picks the section, 10000 words each, and the expected line is added
        // to that section in the same order. The inner parentheses matter: "B" + "RAT" alone would
        // add two pointers and not compile.
        many << (i % 3 == 0 ? "RAT" + letters : i % 3 == 1 ? letters + "RAT" : "B" + ("RAT" + letters));
        (i % 3 == 0   ? behind
         : i % 3 == 1 ? front
                      : inside)
            << (i % 3 == 0   ? "   RAT-" + letters
                : i % 3 == 1 ? letters + "-RAT"
                             : " B-RAT-" + letters);
    }
    QTest::newRow("thirty thousand words") << "RAT" << many << framed(behind, front, inside) << "30000 rallonges";
    // The listing looks for R_T literally, so "_" stands for no other letter here. With no line to
    // count, the count text is empty instead of "0 rallonges".
    QTest::newRow("nothing listed") << "R_T" << QStringList{"CARAT", "RATE"} << none << "";
    QTest::newRow("no word") << "ZZ" << QStringList{} << none << "";
}

void TestExtensions::listing()
{
    QFETCH(QString, prepared);
    QFETCH(QStringList, words);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);

    const Listing listed = extensions::listing(prepared, words);
    QCOMPARE(listed.lines, lines);
    QCOMPARE(listed.countText, countText);
}

void TestExtensions::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");
    // Number of words the store returned. It can exceed the count shown, since a word matched
    // through a wildcard may not contain the entry as typed.
    QTest::addColumn<int>("collected");

    QTest::newRow("rat, conjugated forms left out")
        << "rat" << true << framed({"   RAT-ATOUILLE", "   RAT-E"}, {"CA-RAT", "CONT-RAT"}, {" G-RAT-IN", "PI-RAT-E"})
        << "6 rallonges" << 6;
    QTest::newRow("rat, conjugated forms in")
        << "Rat" << false
        << framed({"   RAT-AIT", "   RAT-ATOUILLE", "   RAT-E"}, {"CA-RAT", "CONT-RAT"}, {" G-RAT-IN", "PI-RAT-E"})
        << "7 rallonges" << 7;
    // AAA and AAAA come from different tables, yet their lines are merged within each section
    // instead of following table by table.
    QTest::newRow("aa: words of several lengths in one sorted list")
        << "aa" << false << framed({"   AA-A", "   AA-AA"}, {" A-AA", "AA-AA"}, {" A-AA-A"}) << "2 rallonges" << 2;
    QTest::newRow("an") << "an" << false << framed({}, {}, {" B-AN-ANE", "BAN-AN-E"}) << "1 rallonges" << 1;
    QTest::newRow("* matches only itself") << "ra*" << false << none << "" << 0;
    // The dialect's wildcards and classes find words that do not hold the entry as typed:
    // collected, but neither listed nor counted.
    QTest::newRow("_ finds words without R_T") << "r_t" << false << none << "" << 7;
    QTest::newRow("% finds words without R%T") << "r%t" << false << none << "" << 10;
    // The brackets count towards the entry's length: six characters, so the search starts at tab7
    // although the pattern itself spans three letters. Shorter words such as CARAT are never asked
    // for.
    QTest::newRow("a class finds words without R[AE]T") << "r[ae]t" << false << none << "" << 2;
    QTest::newRow("apostrophe: an unmatched blank") << "r'a" << false << none << "" << 0;
    QTest::newRow("accented letters match no stored word") << "été" << false << none << "" << 0;
}

void TestExtensions::search()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);
    QFETCH(int, collected);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.exclude = exclude;
    // The font size and the visible count start with values the search has to change, so the
    // checks below cannot pass on leftovers.
    surface.fontSize = 10;
    surface.countShown = true;
    runSearch(surface, rallonges);

    QCOMPARE(surface.result, lines);
    QCOMPARE(surface.countShown, !countText.isEmpty());
    if (!countText.isEmpty())
        QCOMPARE(surface.countText, countText);
    QCOMPARE(int(surface.hidden.size()), collected);
    QCOMPARE(surface.fontSize, 12);
    QVERIFY(!surface.busy);
    QVERIFY(surface.messages.isEmpty());
    QVERIFY(surface.storeFailures.isEmpty());
}

void TestExtensions::oneStorePassInLengthOrder()
{
    StoreLocation location = m_store->location();
    QStringList run;
    // Set on a local copy of the location, so the other tests are not observed. The lambda fills
    // "run" by reference, which therefore has to outlive the search.
    location.statementObserver = [&run](const QString &statement) {
        run << statement;
    };
    FakeSurface surface(location);
    surface.entry = QStringLiteral("rat");
    runSearch(surface, rallonges);
    // Comparing whole lists proves that each table is asked once, in ascending order, and that no
    // further statement runs.
    QCOMPARE(run, extensions::statements(QStringLiteral("RAT"), false));
}

void TestExtensions::refusal_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    const QString tooLong =
        QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 à 14 lettres");
    const QString joker = QStringLiteral("La recherche de rallonges est impossible avec un joker");
    QTest::newRow("15 letters") << "anticonstitutio" << tooLong;
    QTest::newRow("a joker") << "r?t" << joker;
    // 13 letters and two jokers break both rules at once; only the length message may appear.
    QTest::newRow("length tested before the joker") << "anticonstitut??" << tooLong;
    QTest::newRow("15 emoji") << QString("😀").repeated(15) << tooLong;
}

void TestExtensions::refusal()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    // Leftovers of an earlier search: a refusal has to clear the lines and hide the count, not
    // only show its message.
    surface.result = QStringList{"rallonges de"};
    surface.countText = QStringLiteral("6 rallonges");
    surface.countShown = true;
    runSearch(surface, rallonges);

    QCOMPARE(surface.messages, QStringList{message});
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
    QVERIFY(!surface.busy);
    QVERIFY(surface.storeFailures.isEmpty());
}

// A "[" without its "]" lists nothing: the store either reads it as a plain character or
// refuses the pattern with its own message. Either way the search ends cleanly.
void TestExtensions::unclosedBracket()
{
    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral("ra[");
    runSearch(surface, rallonges);

    QVERIFY(!surface.busy);
    QVERIFY(!surface.countShown);
    QVERIFY(surface.messages.isEmpty());
    if (surface.storeFailures.isEmpty())
        QCOMPARE(surface.result, none);
    else
        QVERIFY(surface.result.isEmpty());
}

void TestExtensions::earlyEnd()
{
    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral(" r' ");
    const QStringList previous{"rallonges de", "2 à 15 lettres :"};
    surface.result = previous;
    surface.countShown = true;
    runSearch(surface, rallonges);

    // The apostrophe is first replaced by a blank, then the outer blanks are trimmed, and each
    // step is written back to the entry. One letter remains, too few for this search, which stops
    // before touching the earlier result or its count.
    QCOMPARE(surface.entryWrites, QStringList({" r  ", "r"}));
    QCOMPARE(surface.result, previous);
    QVERIFY(surface.countShown);
    QVERIFY(!surface.busy);
}

// Creates a QCoreApplication but no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestExtensions)
#include "tst_extensions.moc"
