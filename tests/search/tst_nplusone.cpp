/*
 * Tests the N+1 search, which looks for words one letter longer than the entry that hold all its
 * letters in any order, a joker standing for one unknown letter. The first slots hand capitalised
 * entries straight to the helpers that build the query, the known letters, the result line and the
 * font size. The later ones run the whole search through runSearch on a fake surface over one
 * shared fixture store, then compare what the surface holds. They cover three endings: an answer,
 * a refusal with a message, and a quiet end that leaves the earlier result in place.
 */
#include "search/nplusone.h"
#include "search/searchrunner.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

// Qt Test pairs a slot named x_data with the slot x: the first fills a table, the second runs once
// for each row and reads the columns with QFETCH. Column names and types must therefore agree
// between the two. A failed QCOMPARE or QVERIFY leaves the slot at once, so the later checks are
// not reached for that row.
class TestNPlusOne : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statement_data();
    void statement();
    void knownLetters_data();
    void knownLetters();
    void addedLetters_data();
    void addedLetters();
    void fontSize_data();
    void fontSize();
    void search_data();
    void search();
    void refusal_data();
    void refusal();
    void earlyEnd_data();
    void earlyEnd();

private:
    std::unique_ptr<FixtureStore> m_store;
};

// Qt Test calls this before the first test slot, so the slots that search can dereference m_store
// without a null check.
void TestNPlusOne::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("rallonges.txt"));
}

// The table number is the entry's length plus one, jokers included: ARBRE has 5 characters and
// reads tab6. Each distinct letter gives one LIKE condition, in alphabetical order, with the
// letter written as often as the entry holds it. The two R of ARBRE become '%R%R%', which a word
// with a single R does not match.
void TestNPlusOne::statement_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("sql");

    // The filter is appended directly to the last condition, so it has to bring its own leading
    // blank.
    const QString filter = QStringLiteral(" AND (fc IS NULL OR fc ='0')");
    const QString arbre = "Select mots FROM tab6 WHERE mots like '%A%' and mots like '%B%' and mots like '%E%' and "
                          "mots like '%R%R%'";
    const QString ruJokerE =
        "Select mots FROM tab5 WHERE mots like '%E%' and mots like '%R%' and mots like '%U%' and mots like '%_%'";
    // "*" is one letter here, like "?", not a stretch of letters.
    const QString chaStar =
        "Select mots FROM tab5 WHERE mots like '%A%' and mots like '%C%' and mots like '%H%' and mots like '%_%'";

    QTest::newRow("arbre, conjugated forms left out") << "ARBRE" << true << arbre + filter;
    QTest::newRow("arbre, conjugated forms in") << "ARBRE" << false << arbre;
    QTest::newRow("ru?e") << "RU?E" << false << ruJokerE;
    QTest::newRow("ru?e, left out") << "RU?E" << true << ruJokerE + filter;
    QTest::newRow("a: the two-letter table") << "A" << false << "Select mots FROM tab2 WHERE mots like '%A%'";
    QTest::newRow("cha*") << "CHA*" << false << chaStar;
    // Jokers come last and share one condition. Each "_" asks for one character of whatever kind,
    // so '%_%_%' only requires two characters somewhere in the word.
    QTest::newRow("two jokers make one run") << "?*" << false << "Select mots FROM tab3 WHERE mots like '%_%_%'";
    QTest::newRow("14 characters: the 15-letter table")
        << "ANTICONSTITUTI" << false
        << "Select mots FROM tab15 WHERE mots like '%A%' and mots like '%C%' and mots like '%I%I%I%' and mots like "
           "'%N%N%' and mots like '%O%' and mots like '%S%' and mots like '%T%T%T%T%' and mots like '%U%'";
}

void TestNPlusOne::statement()
{
    QFETCH(QString, prepared);
    QFETCH(bool, exclude);
    QFETCH(QString, sql);
    QCOMPARE(nplusone::statement(prepared, exclude), sql);
}

// Repeated letters are kept when the entry is sorted: ARBRE gives ABERR with both R. The rows of
// addedLetters_data start from strings in this form.
void TestNPlusOne::knownLetters_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QString>("known");

    QTest::newRow("arbre, sorted") << "ARBRE"
                                   << "ABERR";
    QTest::newRow("ru?e, without its joker") << "RU?E"
                                             << "ERU";
    QTest::newRow("* is a joker too") << "B*A?"
                                      << "AB";
    QTest::newRow("lone joker") << "?"
                                << "";
}

void TestNPlusOne::knownLetters()
{
    QFETCH(QString, prepared);
    QFETCH(QString, known);
    QCOMPARE(nplusone::knownLetters(prepared), known);
}

// The added letters are those of the word minus the known ones, each known letter cancelling one
// occurrence. For RUSEE against ERU, one E, the R and the U go, and E and S remain, in sorted
// order. The known string is sorted in each row, while the word is in its natural spelling.
void TestNPlusOne::addedLetters_data()
{
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("added");

    QTest::newRow("ARBRES: the letter after the known ones") << "ABERR"
                                                             << "ARBRES"
                                                             << "S";
    QTest::newRow("BARRER: a third R") << "ABERR"
                                       << "BARRER"
                                       << "R";
    QTest::newRow("ARBRE + A: a letter before the known ones") << "ABERR"
                                                               << "ABERRA"
                                                               << "A";
    QTest::newRow("RUSEE: the joker's letter and the added one") << "ERU"
                                                                 << "RUSEE"
                                                                 << "ES";
    QTest::newRow("lone joker: both letters") << ""
                                              << "AI"
                                              << "AI";
    QTest::newRow("lone joker: a double letter") << ""
                                                 << "AA"
                                                 << "AA";
    QTest::newRow("one letter, second place") << "A"
                                              << "AI"
                                              << "I";
    QTest::newRow("one letter, twice") << "A"
                                       << "AA"
                                       << "A";
}

void TestNPlusOne::addedLetters()
{
    QFETCH(QString, known);
    QFETCH(QString, word);
    QFETCH(QString, added);
    QCOMPARE(nplusone::addedLetters(known, word), added);
    QCOMPARE(nplusone::line(known, word), "+" + added + " = " + word);
}

// The length follows from the shape of a result line: "+", the added letters, " = " and the word,
// or 1 + (jokers + 1) + 3 + (entry + 1). ANAGRAMM? has 9 characters and 1 joker, so 1 + 2 + 3 + 10
// = 16. The rows fix both steps: 15 still gives 12 points, 16 gives 11 and 17 gives 10.
void TestNPlusOne::fontSize_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<int>("points");

    // The line holds the entry, each joker once more, and six characters.
    QTest::newRow("one letter: 7 characters") << "A" << 12;
    QTest::newRow("9 letters: 15 characters") << "ANAGRAMME" << 12;
    QTest::newRow("10 letters: 16 characters") << "ANAGRAMMES" << 11;
    QTest::newRow("8 letters and a joker: 16 characters") << "ANAGRAMM?" << 11;
    QTest::newRow("9 letters and a joker: 17 characters") << "ANAGRAMME?" << 10;
    QTest::newRow("* counts as a joker") << "ANAGRAMME*" << 10;
    QTest::newRow("14 letters: 20 characters") << "ANTICONSTITUTI" << 10;
    QTest::newRow("14 jokers: 34 characters") << "??????????????" << 10;
}

void TestNPlusOne::fontSize()
{
    QFETCH(QString, prepared);
    QFETCH(int, points);
    QCOMPARE(nplusone::fontSize(prepared), points);
}

void TestNPlusOne::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<int>("fontSize");

    // BARRER comes before ARBRES because the lines are ordered by the added letter, R before S,
    // and not by the word.
    QTest::newRow("arbre: grouped by the added letter")
        << "arbre" << false << QStringList{"+R = BARRER", "+S = ARBRES"} << "2 mot(s)" << 12;
    QTest::newRow("ru?e: the joker's letter shown")
        << "ru?e" << false << QStringList{"+ES = RUSEE"} << "1 mot(s)" << 12;
    QTest::newRow("a: one letter searches the 2-letter words")
        << "a" << false << QStringList{"+A = AA", "+I = AI", "+S = AS"} << "3 mot(s)" << 12;
    QTest::newRow("lone joker: every 2-letter word")
        << "?" << false << QStringList{"+AA = AA", "+AI = AI", "+AS = AS"} << "3 mot(s)" << 12;
    QTest::newRow("rata?, conjugated forms in") << "rata?" << false << QStringList{"+IT = RATAIT"} << "1 mot(s)" << 12;
    QTest::newRow("rata?, conjugated forms left out")
        << "rata?" << true << QStringList{"RATA?", "pas de 5+1", ""} << "" << 12;
    QTest::newRow("none found, size still follows the line length")
        << "anagramme?" << false << QStringList{"ANAGRAMME?", "pas de 10+1", ""} << "" << 10;
    // The blank that replaces the apostrophe still counts as a character, hence 3+1 and not 2+1.
    QTest::newRow("apostrophe: an unmatched blank")
        << "l'a" << false << QStringList{"L A", "pas de 3+1", ""} << "" << 12;
    // An emoji takes two UTF-16 units in a QString, 28 for the 14 here, yet the message says 14+1.
    // Counted in units, the entry would pass the limit of 14 and be refused.
    QTest::newRow("14 emoji search the 15-letter table")
        << QString("😀").repeated(14) << false << QStringList{QString("😀").repeated(14), "pas de 14+1", ""} << "" << 10;
}

void TestNPlusOne::search()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);
    QFETCH(int, fontSize);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.exclude = exclude;
    // Size 8 and a visible "9 mot(s)" stand for an earlier search. No row expects either value, so
    // a search that left one of them untouched would fail below.
    surface.fontSize = 8;
    surface.countText = QStringLiteral("9 mot(s)");
    surface.countShown = true;
    runSearch(surface, nPlusUn);

    QCOMPARE(surface.result, lines);
    QCOMPARE(surface.countShown, !countText.isEmpty());
    // When nothing is found the label only has to be hidden, and its leftover text is not checked.
    if (!countText.isEmpty())
        QCOMPARE(surface.countText, countText);
    QCOMPARE(surface.fontSize, fontSize);
    // The collected lines stay in the hidden list only when some were found.
    QCOMPARE(surface.hidden, countText.isEmpty() ? QStringList{} : lines);
    QVERIFY(!surface.busy);
    QVERIFY(!surface.busyPainted);
    QVERIFY(surface.messages.isEmpty());
    QVERIFY(surface.storeFailures.isEmpty());
}

// Jokers count towards the length like letters. The limit is 14 because the words searched have
// one letter more, and tab15 is the highest table in the statement rows.
void TestNPlusOne::refusal_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("15 letters") << "anticonstitutio";
    QTest::newRow("15 jokers") << "???????????????";
    // Capitals do not lengthen the entry (ß stays one character): 15 ß are 15 letters.
    QTest::newRow("15 ß") << "ßßßßßßßßßßßßßßß";
}

void TestNPlusOne::refusal()
{
    QFETCH(QString, entry);

    // A refusal does more than show its message: it empties the old list, hides the count and
    // takes the size from 10 back to 12.
    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.result = QStringList{"+S = ARBRES"};
    surface.countText = QStringLiteral("1 mot(s)");
    surface.countShown = true;
    surface.fontSize = 10;
    runSearch(surface, nPlusUn);

    QCOMPARE(surface.messages,
             QStringList{QStringLiteral("La recherche N+1 n'est disponible que pour les mots de 1 à 14 lettres")});
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
    QVERIFY(!surface.busy);
    QCOMPARE(surface.fontSize, 12);
    QVERIFY(surface.storeFailures.isEmpty());
}

// writtenBack lists the texts put back into the entry box, in order. Two blanks are trimmed in one
// write. An apostrophe takes two: it is first replaced by a blank, and that blank is then trimmed
// away.
void TestNPlusOne::earlyEnd_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("writtenBack");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks") << "  " << QStringList{""};
    QTest::newRow("an apostrophe alone") << "'" << QStringList{" ", ""};
}

void TestNPlusOne::earlyEnd()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, writtenBack);

    // An entry without a letter must end before anything is cleared, so the lines, the count and
    // the size of the earlier search survive. The size starts at 10 because a reset to 12 would
    // then show.
    FakeSurface surface(m_store->location());
    surface.entry = entry;
    const QStringList previous{"+S = ARBRES"};
    surface.result = previous;
    surface.countText = QStringLiteral("1 mot(s)");
    surface.countShown = true;
    surface.fontSize = 10;
    runSearch(surface, nPlusUn);

    QCOMPARE(surface.entryWrites, writtenBack);
    QCOMPARE(surface.result, previous);
    QVERIFY(surface.countShown);
    QCOMPARE(surface.fontSize, 10);
    QVERIFY(!surface.busy);
}

// The surface is a fake and needs no window, so a main with only a QCoreApplication is enough. The
// moc output is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_GUILESS_MAIN(TestNPlusOne)
#include "tst_nplusone.moc"
