/*
 * Checks the search for words of a chosen length that can be made from an entry's letters, at
 * three levels: validation of the typed count, the SQL text built for it, and the whole search.
 * The whole search is run by filling the fields of a fake surface, calling lettres once and
 * reading the same fields back. The _data slots supply the rows that the test of the same name
 * fetches by column name, so both must agree on names and types. One fixture store, built before
 * the first test, serves the tests that need words.
 */
#include "search/entry.h"
#include "search/entryrules.h"
#include "search/subanagrams.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

namespace {

// A surface whose letter-count box is refilled from the entry's length and corrects a count
// written into it, as the window's does.
class CountingSurface : public FakeSurface
{
public:
    using FakeSurface::FakeSurface;

    // Throws away the count typed before, as the box is refilled from the new length. The base
    // call comes first because the refill reads the entry it has just stored; the other way round,
    // the count would belong to the old text.
    void setEntryText(const QString &text) override
    {
        FakeSurface::setEntryText(text);
        letterCount = entryrules::letterCountBox(entryLength(entry)).text;
    }
    // The correction depends on the current entry, so a count has to be written after the entry it
    // goes with.
    void setLetterCountText(const QString &text) override
    {
        letterCount = entryrules::correctedLetterCount(text, entryLength(entry));
    }
};

} // namespace

class TestSubanagrams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validation_data();
    void validation();
    void statement_data();
    void statement();
    void search_data();
    void search();
    void refusal_data();
    void refusal();
    void countKeptAcrossTidying_data();
    void countKeptAcrossTidying();
    void earlyEnd();

private:
    // Null until initTestCase fills it, which Qt Test runs before the other slots. The tests that
    // run lettres dereference it without a check.
    std::unique_ptr<FixtureStore> m_store;
};

void TestSubanagrams::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("lettres.txt"));
}

// The count is accepted from 2 up to one less than the entry length. Refused rows carry n = 0 only
// to fill the column; validation() does not look at it for them.
void TestSubanagrams::validation_data()
{
    QTest::addColumn<int>("entryLength");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("n");

    QTest::newRow("ARBRE, 5: the whole entry is refused") << 5 << "5" << false << 0;
    QTest::newRow("ARBRE, 4") << 5 << "4" << true << 4;
    QTest::newRow("ARBRE, 2") << 5 << "2" << true << 2;
    QTest::newRow("ARBRE, 1") << 5 << "1" << false << 0;
    QTest::newRow("ARBRE, n") << 5 << "n" << false << 0;
    QTest::newRow("ARBRE, empty") << 5 << "" << false << 0;
    // Halves go to the even neighbour: 2.5 gives 2 where rounding up would give 3, while 3.5 gives
    // 4. The pair is needed, since 3.5 alone would pass under either rule.
    QTest::newRow("ARBRE, 2.5 rounds to even 2") << 5 << "2.5" << true << 2;
    QTest::newRow("ARBRE, 3.5 rounds to even 4") << 5 << "3.5" << true << 4;
    // The bounds apply to the number as typed, before rounding. 4.5 would round to 4, which is
    // allowed for five letters, and 1.6 in the next row would round to 2; both are refused all the
    // same.
    QTest::newRow("ARBRE, 4.5 is above the bound") << 5 << "4.5" << false << 0;
    QTest::newRow("ARBRE, 1.6 is below the bound") << 5 << "1.6" << false << 0;
    QTest::newRow("ARBRE, leading blank") << 5 << " 2" << true << 2;
    // The number at the start of the text is read and what follows it is ignored, whereas a text
    // that starts with a letter, such as n, is refused.
    QTest::newRow("ARBRE, 3 then letters") << 5 << "3 lettres" << true << 3;
    // Two letters leave no valid count at all: the least is 2 and the most is 2 - 1 = 1.
    QTest::newRow("AB, 1") << 2 << "1" << false << 0;
    QTest::newRow("AB, 2") << 2 << "2" << false << 0;
    QTest::newRow("AB, n") << 2 << "n" << false << 0;
    QTest::newRow("15 letters, 14") << 15 << "14" << true << 14;
}

void TestSubanagrams::validation()
{
    QFETCH(int, entryLength);
    QFETCH(QString, count);
    QFETCH(bool, accepted);
    QFETCH(int, n);

    const subanagrams::Validation check = subanagrams::validate(entryLength, count);
    QCOMPARE(check.accepted(), accepted);
    // The message is empty exactly when the count is accepted, so a caller can show it as it
    // stands.
    QCOMPARE(check.message, accepted ? QString() : QStringLiteral("nombre de lettres non valide"));
    if (accepted)
        QCOMPARE(int(check.n), n);
}

void TestSubanagrams::statement_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("sql");

    // Keeps the rows whose fc is NULL or '0'. It is appended after the letter conditions and
    // changes nothing before it, so each expected text with the filter is the plain one plus this
    // string.
    const QString filter = QStringLiteral(" AND (fc IS NULL OR fc ='0')");
    // One class per wanted letter, each offering all the letters of the entry, then one exclusion
    // per distinct letter with one occurrence more than the entry has. ARBRE has one A, so two are
    // barred by %A%A%; it has two R, so only three are barred by %R%R%R%.
    const QString arbre3 = "Select mots FROM tab3 WHERE mots like '[ABERR][ABERR][ABERR]' and not(mots like '%A%A%') "
                           "and not(mots like '%B%B%') and not(mots like '%E%E%') and not(mots like '%R%R%R%')";
    // The * is handled as a letter like the others: it sorts before A, stands in each class and
    // may occur once.
    const QString abcStar = "Select mots FROM tab3 WHERE mots like '[*ABC][*ABC][*ABC]' and not(mots like '%*%*%') "
                            "and not(mots like '%A%A%') and not(mots like '%B%B%') and not(mots like '%C%C%')";
    // An inner blank counts as a letter too. It sorts first in the classes and has its own
    // exclusion, '% % %', which bars a second blank.
    const QString lAn2 = "Select mots FROM tab2 WHERE mots like '[ ALN][ ALN]' and not(mots like '% % %') and "
                         "not(mots like '%A%A%') and not(mots like '%L%L%') and not(mots like '%N%N%')";

    QTest::newRow("arbre, 3, conjugated forms left out") << "ARBRE" << 3 << true << arbre3 + filter;
    QTest::newRow("arbre, 3, conjugated forms in") << "ARBRE" << 3 << false << arbre3;
    QTest::newRow("abc*, 3, in") << "ABC*" << 3 << false << abcStar;
    QTest::newRow("abc*, 3, left out") << "ABC*" << 3 << true << abcStar + filter;
    QTest::newRow("inner blank") << "L AN" << 2 << false << lAn2;
}

void TestSubanagrams::statement()
{
    QFETCH(QString, prepared);
    QFETCH(int, n);
    QFETCH(bool, exclude);
    QFETCH(QString, sql);
    QCOMPARE(subanagrams::statement(prepared, qint16(n), exclude), sql);
}

// The expected lines are a heading, the words indented by five blanks, and a closing line of five
// blanks. The count covers the words alone: five lines with ARE, BAR and RAB give "3 mot(s)". An
// empty countText means that no count is to be shown.
void TestSubanagrams::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");

    QTest::newRow("arbre, 3: no letter more often than drawn")
        << "arbre"
        << "3" << false << QStringList{"   3 lettres :", "     ARE", "     BAR", "     RAB", "     "} << "3 mot(s)";
    QTest::newRow("arbre, 4, conjugated forms in")
        << "arbre"
        << "4" << false << QStringList{"   4 lettres :", "     ABER", "     ERRA", "     RARE", "     "} << "3 mot(s)";
    // Same entry and count as the row before: ERRA alone disappears, and the count falls from 3 to
    // 2 with it.
    QTest::newRow("arbre, 4, conjugated forms left out")
        << "arbre"
        << "4" << true << QStringList{"   4 lettres :", "     ABER", "     RARE", "     "} << "2 mot(s)";
    QTest::newRow("* matches only itself")
        << "abc*"
        << "3" << false << QStringList{"   3 lettres :", "     BAC", "     "} << "1 mot(s)";
    // Without a match the list says so in two lines of its own, and no count is shown beside them.
    QTest::newRow("none found") << "abc*"
                                << "2" << false << QStringList{" aucune solution ", " en 2 lettres"} << "";
    // 3.5 becomes 4, and the heading shows the rounded number rather than the typed one.
    QTest::newRow("rounded count") << "arbre"
                                   << "3.5" << true << QStringList{"   4 lettres :", "     ABER", "     RARE", "     "}
                                   << "2 mot(s)";
}

void TestSubanagrams::search()
{
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(bool, exclude);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.letterCount = count;
    surface.exclude = exclude;
    // Differs from the 12 expected below, so the check fails if the search leaves the font alone.
    surface.fontSize = 10;
    lettres(surface);

    QCOMPARE(surface.result, lines);
    QCOMPARE(surface.countShown, !countText.isEmpty());
    QCOMPARE(surface.countText, countText);
    QCOMPARE(surface.fontSize, 12);
    // The two flags together show that the busy state was painted during the run and lifted before
    // its end.
    QVERIFY(surface.busyPainted);
    QVERIFY(!surface.busy);
    QVERIFY(surface.hidden.isEmpty());
    QVERIFY(surface.messages.isEmpty());
}

void TestSubanagrams::refusal_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");

    const QString badCount = QStringLiteral("nombre de lettres non valide");
    const QString joker = QStringLiteral("Cette recherche est impossible avec un joker");
    QTest::newRow("count equal to the entry length") << "arbre"
                                                     << "5" << badCount;
    QTest::newRow("no count") << "arbre"
                              << "n" << badCount;
    QTest::newRow("two letters never search") << "ab"
                                              << "2" << badCount;
    QTest::newRow("? joker") << "ar?re"
                             << "3" << joker;
    // Both faults are present: 5 is not below the length of ar?re, in which the ? counts as a
    // letter. A single message about the count is expected, so the order of the two checks shows.
    QTest::newRow("count checked before the joker") << "ar?re"
                                                    << "5" << badCount;
}

void TestSubanagrams::refusal()
{
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(QString, message);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.letterCount = count;
    // Leftovers of an earlier search, there to prove that a refusal clears the list and hides the
    // count instead of leaving them beside the message.
    surface.result = QStringList{"   3 lettres :", "     BAR", "     "};
    surface.countText = QStringLiteral("1 mot(s)");
    surface.countShown = true;
    lettres(surface);

    QCOMPARE(surface.messages, QStringList{message});
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
    QVERIFY(!surface.busy);
    // Even a refused search passes through the busy state, unlike the early end tested further
    // down.
    QVERIFY(surface.busyPainted);
}

// The writes column lists the texts the search puts back into the entry. One write is expected per
// row, since each further one would refill the count box again.
void TestSubanagrams::countKeptAcrossTidying_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("heading");

    // Rewriting the entry refills the count box; the player's count comes back while it fits.
    QTest::newRow("leading blank") << " arbre"
                                   << "3" << QStringList{"arbre"} << "   3 lettres :";
    QTest::newRow("trailing blank") << "arbre "
                                    << "3" << QStringList{"arbre"} << "   3 lettres :";
    QTest::newRow("apostrophe") << "l'arbre"
                                << "3" << QStringList{"l arbre"} << "   3 lettres :";
    QTest::newRow("accented letters") << "àrbrè"
                                      << "3" << QStringList{"ARBRE"} << "   3 lettres :";
    // With its trailing blank the entry has six characters, so 5 fits at first. Once trimmed it
    // has five, the limit falls to 4, and the search runs for four letters instead of being
    // refused.
    QTest::newRow("the count no longer fits: the largest that does") << "arbre "
                                                                     << "5" << QStringList{"arbre"} << "   4 lettres :";
}

void TestSubanagrams::countKeptAcrossTidying()
{
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(QStringList, writes);
    QFETCH(QString, heading);
    // The plain fake would keep the count through a rewrite of the entry, and the test would then
    // pass even if the search never restored it.
    CountingSurface surface(m_store->location());
    surface.entry = entry;
    surface.letterCount = count;
    lettres(surface);

    QCOMPARE(surface.entryWrites, writes);
    // value(0) gives an empty string for an empty list, so a missing result fails the comparison
    // instead of stopping the program.
    QCOMPARE(surface.result.value(0), heading);
    // ARE, BAR, RAB of three letters; ABER, ERRA, RARE of four.
    QCOMPARE(surface.countText, QStringLiteral("3 mot(s)"));
    QVERIFY(surface.messages.isEmpty());
}

// Trimming leaves a single letter, and the search stops there: the blank is gone from the entry,
// but the list and count of the previous search stay, no message appears and the busy state is
// never painted.
void TestSubanagrams::earlyEnd()
{
    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral("a ");
    surface.letterCount = QStringLiteral("3");
    const QStringList previous{"ARBRE =", "", "ARBRE", "BARRE", ""};
    surface.result = previous;
    surface.countText = QStringLiteral("2 anagramme(s)");
    surface.countShown = true;
    lettres(surface);

    QCOMPARE(surface.entryWrites, QStringList{"a"});
    QCOMPARE(surface.result, previous);
    QVERIFY(surface.countShown);
    QVERIFY(!surface.busyPainted);
    QVERIFY(surface.messages.isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSubanagrams)
#include "tst_subanagrams.moc"
