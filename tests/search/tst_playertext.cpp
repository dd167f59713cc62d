// Player text that is no pattern and no French word: "[", letters whose capitals are longer
// (ß, ﬁ), emoji, entries longer than the entry box. Every search answers quietly, and none asks
// the store for a table it does not have.

#include "search/anagrams.h"
#include "search/extensions.h"
#include "search/nplusone.h"
#include "search/pivots.h"
#include "search/searchrunner.h"
#include "search/subanagrams.h"
#include "search/wordcheck.h"

#include "fakesurface.h"
#include "fixturestore.h"

#include <QtTest>

#include <memory>

using namespace verbulon;

using Search = void (*)(SearchSurface &);
// Qt Test stores column values through the meta-type system, so the function pointer type is
// declared to it. That lets one column hold the search itself and one test body run them all.
Q_DECLARE_METATYPE(Search)

class TestPlayerText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quietAnswers_data();
    void quietAnswers();

private:
    std::unique_ptr<FixtureStore> m_store;
};

void TestPlayerText::initTestCase()
{
    m_store = std::make_unique<FixtureStore>(QStringLiteral("lettres.txt"));
}

// Each row gives a search, its input and the complete list expected. letterCount is a number only
// in the lettres rows, and the lines expected there are built from that number, not from the
// entry's length.
void TestPlayerText::quietAnswers_data()
{
    QTest::addColumn<Search>("search");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("letterCount");
    QTest::addColumn<QStringList>("lines");

    // Fifteen characters but 30 UTF-16 units, so a length taken from QString::size() would be
    // twice the number of characters.
    const QString emoji15 = QStringLiteral("\U0001F600").repeated(15);
    const QString tooLong = QStringLiteral("anticonstitutionnel"); // 19 letters, beyond the entry box
    const QStringList invalid{wordcheck::invalid};
    // The entry is shown again in capitals above the message, so the rows pass the capitalised
    // form.
    const auto noAnagram = [](const QString &prepared) {
        return QStringList{anagrams::noResultIndent + prepared, anagrams::noResult, QString()};
    };
    const auto noWord = [](int n) {
        return QStringList{subanagrams::noResult,
                           subanagrams::noResultCountStart + QString::number(n) + subanagrams::noResultCountEnd};
    };

    // The constant gives the row value the exact type of the column, which the bare function name
    // would not have.
    const Search check = verifierMot;
    QTest::newRow("check: [ inside") << check << "ab[c"
                                     << "n" << invalid;
    QTest::newRow("check: [ alone twice") << check << "[["
                                          << "n" << invalid;
    QTest::newRow("check: eight sharp s") << check << "ßßßßßßßß"
                                          << "n" << invalid;
    QTest::newRow("check: fifteen emoji") << check << emoji15 << "n" << invalid;
    QTest::newRow("check: longer than the entry box") << check << tooLong << "n" << invalid;

    const Search anagram = anagrammes;
    QTest::newRow("anagrams: [ inside") << anagram << "b[ar"
                                        << "n" << noAnagram("B[AR");
    QTest::newRow("anagrams: [ alone twice") << anagram << "[["
                                             << "n" << noAnagram("[[");
    // If capitals turned each ß into SS, these 8 characters would become 16, more than the 15
    // letters of the longest table allowed below.
    QTest::newRow("anagrams: eight sharp s") << anagram << "ßßßßßßßß"
                                             << "n" << noAnagram("ßßßßßßßß");
    // Two characters that full capitals would spell out as FI and FFI, five letters. The expected
    // text keeps them as they are.
    QTest::newRow("anagrams: ligatures") << anagram << "\uFB01\uFB03"
                                         << "n" << noAnagram("\uFB01\uFB03");
    QTest::newRow("anagrams: fifteen emoji") << anagram << emoji15 << "n" << noAnagram(emoji15);
    QTest::newRow("anagrams: longer than the entry box") << anagram << tooLong << "n" << noAnagram(tooLong.toUpper());

    // In the letter class a "[" is one more drawn character, which no word holds.
    const Search draw = lettres;
    // Three letters are drawn from four characters, so BAR and RAB can still be made without the
    // "[".
    QTest::newRow("lettres: [ among letters") << draw << "bar["
                                              << "3" << QStringList{"   3 lettres :", "     BAR", "     RAB", "     "};
    QTest::newRow("lettres: [ alone twice") << draw << "[[["
                                            << "2" << noWord(2);
    QTest::newRow("lettres: eight sharp s") << draw << "ßßßßßßßß"
                                            << "7" << noWord(7);
    QTest::newRow("lettres: fifteen emoji") << draw << emoji15 << "14" << noWord(14);
    // 17 letters can be drawn from 19, but that is beyond the highest table allowed, so the answer
    // has to come without a query for tab17.
    QTest::newRow("lettres: longer than the entry box") << draw << tooLong << "17" << noWord(17);

    const auto noLonger = [](const QString &prepared, int n) {
        return QStringList{prepared, nplusone::noResultStart + QString::number(n) + nplusone::noResultEnd, QString()};
    };
    const Search nPlusOne = nPlusUn;
    QTest::newRow("n+1: [ inside") << nPlusOne << "b[ar"
                                   << "n" << noLonger("B[AR", 4);
    QTest::newRow("n+1: eight sharp s") << nPlusOne << "ßßßßßßßß"
                                        << "n" << noLonger("ßßßßßßßß", 8);
    // left() counts UTF-16 units, so 28 of them keep 14 whole emoji. That is the longest entry
    // this search takes; a fifteenth would bring the refusal message, which quietAnswers does not
    // accept.
    QTest::newRow("n+1: fourteen emoji") << nPlusOne << emoji15.left(28) << "n" << noLonger(emoji15.left(28), 14);

    // The listing does not repeat the entry, so one expected list serves both rows.
    const QStringList noPivot{pivots::heading, pivots::behindHeading, pivots::frontHeading, pivots::noResult};
    const Search pivot = chercherPivots;
    QTest::newRow("pivots: [ inside") << pivot << "b[ar"
                                      << "n" << noPivot;
    QTest::newRow("pivots: eight sharp s") << pivot << "ßßßßßßßß"
                                           << "n" << noPivot;

    // The upper end of the range is 15 for both rows, although the entries have 4 and 8
    // characters.
    const QStringList noExtension{
        extensions::heading,       extensions::rangeStart + QStringLiteral("15") + extensions::rangeEnd,
        extensions::behindHeading, extensions::frontHeading,
        extensions::insideHeading, extensions::noResult,
        extensions::noResultEnd};
    const Search extension = rallonges;
    QTest::newRow("rallonges: [ inside") << extension << "b[ar"
                                         << "n" << noExtension;
    QTest::newRow("rallonges: eight sharp s") << extension << "ßßßßßßßß"
                                              << "n" << noExtension;
}

void TestPlayerText::quietAnswers()
{
    QFETCH(Search, search);
    QFETCH(QString, entry);
    QFETCH(QString, letterCount);
    QFETCH(QStringList, lines);

    // Filled with the queries made during the search. It is declared before the surface and so
    // outlives it, and it is read only once runSearch has returned.
    QStringList statements;
    FakeSurface surface(m_store->recordingLocation(statements));
    surface.entry = entry;
    surface.letterCount = letterCount;
    runSearch(surface, search);

    QCOMPARE(surface.storeFailures, QStringList());
    QCOMPARE(surface.messages, QStringList());
    QCOMPARE(surface.result, lines);
    // Read without a regular expression: sorted emoji leave halves of surrogate pairs behind.
    const QString from = QStringLiteral("FROM tab");
    for (const QString &statement : std::as_const(statements)) {
        // For "FROM tab15 WHERE", at is the position of the "1" and the next blank ends the
        // number, giving 15. Text that is no number makes toInt return 0, which the range check
        // rejects.
        const qsizetype at = statement.indexOf(from) + from.size();
        const int length = statement.mid(at, statement.indexOf(u' ', at) - at).toInt();
        // A search that answers without a query leaves the list empty and passes. On failure the
        // message shows the statement up to two characters past "tab", enough for a two-digit
        // table number.
        QVERIFY2(length >= 2 && length <= 15, qPrintable(statement.left(at + 2)));
    }
}

QTEST_GUILESS_MAIN(TestPlayerText)
#include "tst_playertext.moc"
