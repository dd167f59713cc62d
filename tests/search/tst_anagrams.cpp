/*
 * Checks the anagram search at two levels: the SQL text that anagrams::statement() builds from a
 * prepared entry, and whole runs of anagrammes() that leave their outcome on a FakeSurface.
 * initTestCase() builds the fixture store once, and the tests take only its location. Each test
 * then makes its own surface, sets the entry and any earlier outcome on it, runs the search and
 * compares what the surface holds. Entries too short to search must leave the surface as it was,
 * while a real search replaces everything.
 */
#include "search/anagrams.h"
#include "search/searchrunner.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

class TestAnagrams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statement_data();
    void statement();
    void search_data();
    void search();
    void startsAfresh();
    void earlyEnd_data();
    void earlyEnd();
    void storeFailure();

private:
    std::unique_ptr<FixtureStore> m_store;
};

void TestAnagrams::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("lettres.txt"));
}

void TestAnagrams::statement_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QString>("sql");

    // Keeps words whose fc is null or '0'. It is appended after the letter conditions, with its
    // own leading blank.
    const QString filter = QStringLiteral(" AND (fc IS NULL OR fc ='0')");
    // The table number is the length of the entry, and the letters come sorted with equal ones
    // joined in one condition: ARBRE gives tab5, then A, B, E and '%R%R%', which asks for two R.
    const QString arbre = "Select mots FROM tab5 WHERE mots like '%A%' and mots like '%B%' and mots like '%E%' and "
                          "mots like '%R%R%'";
    // Two letters and two ? jokers make tab4. Each joker becomes "_", so '%_%_%' asks for two
    // characters of whatever kind; by character code "_" comes after the capitals, hence its place
    // at the end.
    const QString abJokers = "Select mots FROM tab4 WHERE mots like '%A%' and mots like '%B%' and mots like '%_%_%'";
    // The star counts as one letter, so CHA* reads tab4 alone. Its "%" comes before the letters by
    // character code, as does the blank in the "L AN" statement.
    const QString chaStar = "Select mots FROM tab4 WHERE mots like '%%%' and mots like '%A%' and mots like '%C%' and "
                            "mots like '%H%'";
    const QString aa = "Select mots FROM tab2 WHERE mots like '%A%A%'";
    const QString lAn = "Select mots FROM tab4 WHERE mots like '% %' and mots like '%A%' and mots like '%L%' and "
                        "mots like '%N%'";

    QTest::newRow("arbre, conjugated forms left out") << "ARBRE" << true << arbre + filter;
    QTest::newRow("arbre, conjugated forms in") << "ARBRE" << false << arbre;
    QTest::newRow("ab??, in") << "AB??" << false << abJokers;
    QTest::newRow("ab??, left out") << "AB??" << true << abJokers + filter;
    QTest::newRow("cha*, in") << "CHA*" << false << chaStar;
    QTest::newRow("cha*, left out") << "CHA*" << true << chaStar + filter;
    QTest::newRow("aa, in") << "AA" << false << aa;
    QTest::newRow("aa, left out") << "AA" << true << aa + filter;
    QTest::newRow("inner blank") << "L AN" << false << lAn;
}

void TestAnagrams::statement()
{
    QFETCH(QString, prepared);
    QFETCH(bool, exclude);
    QFETCH(QString, sql);
    QCOMPARE(anagrams::statement(prepared, exclude), sql);
}

void TestAnagrams::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");

    // A found list is a heading, an empty line, the words and a closing empty line. The count
    // covers the words alone: five lines here, but 2 anagrams.
    QTest::newRow("arbre lists itself") << "arbre" << false << QStringList{"ARBRE =", "", "ARBRE", "BARRE", ""}
                                        << "2 anagramme(s)";
    QTest::newRow("conjugated form in") << "aimer" << false
                                        << QStringList{"AIMER =", "", "AIMER", "MAIRE", "MARIE", "RAMIE", ""}
                                        << "4 anagramme(s)";
    QTest::newRow("conjugated form left out")
        << "aimer" << true << QStringList{"AIMER =", "", "AIMER", "MAIRE", "RAMIE", ""} << "3 anagramme(s)";
    QTest::newRow("? jokers: one free letter each")
        << "ab??" << false << QStringList{"AB?? =", "", "ABER", "ABRI", "BAIE", "BRAS", ""} << "4 anagramme(s)";
    QTest::newRow("* joker: one free letter")
        << "cha*" << false << QStringList{"CHA* =", "", "ACHE", "CHAR", "CHAT", ""} << "3 anagramme(s)";
    QTest::newRow("not found") << "xyz" << false << QStringList{"     XYZ", "pas d'anagramme", ""} << "";
    // The blank counts as a character, so "L AN" is looked for among four-letter words that
    // contain a blank, and none is found.
    QTest::newRow("apostrophe becomes an unmatched blank")
        << "l'an" << false << QStringList{"     L AN", "pas d'anagramme", ""} << "";
}

void TestAnagrams::search()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    surface.exclude = exclude;
    // Starts away from 12, so that the check below proves the search sets the size itself.
    surface.fontSize = 10;
    anagrammes(surface);

    QCOMPARE(surface.result, lines);
    // The count is shown just when words were found; the rows without a result carry an empty
    // count text.
    QCOMPARE(surface.countShown, !countText.isEmpty());
    QCOMPARE(surface.countText, countText);
    QCOMPARE(surface.fontSize, 12);
    QVERIFY(!surface.busy);
    QVERIFY(!surface.busyPainted);
    QVERIFY(surface.messages.isEmpty());
    QVERIFY(surface.storeFailures.isEmpty());
}

void TestAnagrams::startsAfresh()
{
    // A previous search's lines, collected words and count give way to the new outcome.
    FakeSurface surface(m_store->location());
    surface.entry = QStringLiteral("xyz");
    surface.result = QStringList{"ARBRE =", "", "ARBRE", "BARRE", ""};
    surface.hidden = QStringList{"ARBRE", "BARRE"};
    surface.countText = QStringLiteral("2 anagramme(s)");
    surface.countShown = true;
    anagrammes(surface);

    QCOMPARE(surface.result, QStringList({"     XYZ", "pas d'anagramme", ""}));
    QVERIFY(surface.hidden.isEmpty());
    QVERIFY(!surface.countShown);
}

void TestAnagrams::earlyEnd_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("writtenBack");

    QTest::newRow("one letter") << "a" << QStringList{};
    // entryWrites records each text put back into the entry box. Trimming " a " writes "a",
    // whereas a plain "a" needs no change and so no write.
    QTest::newRow("one letter between blanks") << " a " << QStringList{"a"};
    // Two writes: the apostrophe first becomes a blank, giving three blanks, and trimming then
    // leaves an empty text.
    QTest::newRow("apostrophe and blanks only") << " ' " << QStringList{"   ", ""};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestAnagrams::earlyEnd()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, writtenBack);

    FakeSurface surface(m_store->location());
    surface.entry = entry;
    // Lines left by another kind of search. An entry of fewer than two letters must end the search
    // before the list, the count or the font size is touched.
    const QStringList previous{"   3 lettres :", "     BAR", "     "};
    surface.result = previous;
    surface.countText = QStringLiteral("1 mot(s)");
    surface.countShown = true;
    surface.fontSize = 10;
    anagrammes(surface);

    QCOMPARE(surface.entryWrites, writtenBack);
    QCOMPARE(surface.result, previous);
    QCOMPARE(surface.countText, QStringLiteral("1 mot(s)"));
    QVERIFY(surface.countShown);
    QCOMPARE(surface.fontSize, 10);
    QVERIFY(!surface.busy);
}

void TestAnagrams::storeFailure()
{
    StoreLocation missing = m_store->location();
    missing.fileName = QStringLiteral("absent.db");
    FakeSurface surface(missing);
    surface.entry = QStringLiteral("arbre");
    // Run through runSearch(), unlike the tests above; the failure must come out as exactly one
    // entry in storeFailures, with the busy state ended and no partial result.
    runSearch(surface, anagrammes);

    QCOMPARE(surface.storeFailures.size(), 1);
    QVERIFY(!surface.busy);
    QVERIFY(surface.result.isEmpty());
    QVERIFY(!surface.countShown);
}

QTEST_GUILESS_MAIN(TestAnagrams)
#include "tst_anagrams.moc"
