/*
 * Covers the helpers that prepare an entry and turn its letters into search conditions. On the
 * condition side, sorting puts equal letters side by side, runs group them, each run becomes a
 * pattern such as R%R, and clauses wrap that pattern for the statement. On the entry side, the
 * tests fix how characters are counted, how an overlong entry is cut around the cursor, and how
 * capitals and the store's spelling are formed. Every function is called with plain values and the
 * tests share no state, so their order does not matter.
 */
#include "search/entry.h"
#include "search/letters.h"

#include <QtTest>

#include <limits>

using namespace verbulon;

class TestLetters : public QObject
{
    Q_OBJECT

private slots:
    void sorting_data();
    void sorting();
    void minAndMax_data();
    void minAndMax();
    void runs_data();
    void runs();
    void runPatterns_data();
    void runPatterns();
    void letterClass_data();
    void letterClass();
    void clauses();
    void capitals_data();
    void capitals();
    void entryLength_data();
    void entryLength();
    void limitEntry_data();
    void limitEntry();
    void storeSpelling_data();
    void storeSpelling();
};

void TestLetters::sorting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sorted");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("repeats kept") << "ARBRE"
                                  << "ABERR";
    // Order follows the character codes, not the alphabet of a language: A is 65 and z is 122.
    // That also places "_" (95) between the capitals and the small letters, and é after z.
    QTest::newRow("capitals before small letters") << "zA"
                                                   << "Az";
    QTest::newRow("joker signs before capitals") << "B?A*"
                                                 << "*?AB";
    // Blanks are sorted like other characters and none is trimmed, so both end up in front.
    QTest::newRow("space before every letter") << "B A "
                                               << "  AB";
    QTest::newRow("_ after capitals, before small letters") << "a_Z"
                                                            << "Z_a";
    QTest::newRow("accented letters after small letters") << "éaE"
                                                          << "Eaé";
    QTest::newRow("digits and % before capitals") << "A%1"
                                                  << "%1A";
    QTest::newRow("fifteen characters") << "ANTICONSTITUTIO"
                                        << "ACIIINNOOSTTTTU";
}

void TestLetters::sorting()
{
    QFETCH(QString, text);
    QFETCH(QString, sorted);
    // Guards against sorting in place. QString shares its data only until one side is written to,
    // so this copy would keep the old order if the call changed "text".
    const QString before = text;
    QCOMPARE(trie(text), sorted);
    QCOMPARE(text, before);
}

void TestLetters::minAndMax_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("smaller");
    QTest::addColumn<qint64>("greater");

    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::newRow("a below b") << qint64(3) << qint64(5) << qint64(3) << qint64(5);
    QTest::newRow("a above b") << qint64(5) << qint64(3) << qint64(3) << qint64(5);
    QTest::newRow("equal") << qint64(-2) << qint64(-2) << qint64(-2) << qint64(-2);
    // A comparison made by subtracting would overflow on this pair; both functions have to compare
    // the values directly.
    QTest::newRow("64-bit extremes") << highest << lowest << lowest << highest;
}

void TestLetters::minAndMax()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, smaller);
    QFETCH(qint64, greater);
    QCOMPARE(letters::min(a, b), smaller);
    QCOMPARE(letters::max(a, b), greater);
}

void TestLetters::runs_data()
{
    QTest::addColumn<QString>("sorted");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QList<int>>("lengths");

    QTest::newRow("empty") << ""
                           << "" << QList<int>{};
    // The input is already sorted, so both R stand together and form one run of 2.
    QTest::newRow("ABERR") << "ABERR"
                           << "ABER" << QList<int>{1, 1, 1, 2};
    QTest::newRow("one letter repeated") << "RRR"
                                         << "R" << QList<int>{3};
    QTest::newRow("inner space forms its own run") << " ALN"
                                                   << " ALN" << QList<int>{1, 1, 1, 1};
    QTest::newRow("case matters") << "Aa"
                                  << "Aa" << QList<int>{1, 1};
    QTest::newRow("jokers after sorting") << "%AB__"
                                          << "%AB_" << QList<int>{1, 1, 1, 2};
}

void TestLetters::runs()
{
    QFETCH(QString, sorted);
    // This variable has the same name as the namespace. letters::LetterRun below still compiles
    // because a name before :: is looked up only among namespaces, types and templates; in the
    // QCOMPARE, the plain name is the variable.
    QFETCH(QString, letters);
    QFETCH(QList<int>, lengths);

    const QList<letters::LetterRun> runs = letters::letterRuns(sorted);
    QString gotLetters;
    QList<int> gotLengths;
    for (const letters::LetterRun &run : runs) {
        gotLetters += run.letter;
        gotLengths << run.length;
    }
    QCOMPARE(gotLetters, letters);
    QCOMPARE(gotLengths, lengths);
}

void TestLetters::runPatterns_data()
{
    QTest::addColumn<QString>("sorted");
    QTest::addColumn<int>("extraCopies");
    QTest::addColumn<QStringList>("patterns");

    // Each run gives its letter length + extraCopies times, joined by "%". With 0 extra, R%R finds
    // words with at least the two R drawn; with 1 extra, R%R%R finds words that have too many.
    QTest::newRow("ABERR, as many copies as drawn") << "ABERR" << 0 << QStringList{"A", "B", "E", "R%R"};
    QTest::newRow("ABERR, one copy more") << "ABERR" << 1 << QStringList{"A%A", "B%B", "E%E", "R%R%R"};
    QTest::newRow("three of a letter, one more") << "RRR" << 1 << QStringList{"R%R%R%R"};
    QTest::newRow("jokers keep their runs") << "%ACH" << 0 << QStringList{"%", "A", "C", "H"};
    // In a Like pattern "_" matches any one character, so "_%_" asks for at least two characters
    // of any kind.
    QTest::newRow("two ? jokers") << "AB__" << 0 << QStringList{"A", "B", "_%_"};
    QTest::newRow("empty") << "" << 1 << QStringList{};
}

void TestLetters::runPatterns()
{
    QFETCH(QString, sorted);
    QFETCH(int, extraCopies);
    QFETCH(QStringList, patterns);
    QCOMPARE(groupes_lettres(sorted, extraCopies), patterns);
}

void TestLetters::letterClass_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("pattern");

    // One class per position, each holding the whole text. The repeated R changes nothing in what
    // a class matches and is kept as given.
    QTest::newRow("ABERR, 3 positions") << "ABERR" << 3 << "[ABERR][ABERR][ABERR]";
    QTest::newRow("one position") << "*ABC" << 1 << "[*ABC]";
    QTest::newRow("no position") << "AB" << 0 << "";
}

void TestLetters::letterClass()
{
    QFETCH(QString, letters);
    QFETCH(int, n);
    QFETCH(QString, pattern);
    QCOMPARE(classe_lettres(letters, n), pattern);
}

void TestLetters::clauses()
{
    // The flag selects the word that links the clause: WHERE for the first condition, "and" for
    // later ones. The leading blank lets clauses be appended to a statement directly, and the
    // outer "%" let the run start and end anywhere in the word.
    QCOMPARE(letters::mustContainClause("R%R", true), " WHERE mots like '%R%R%'");
    QCOMPARE(letters::mustContainClause("A", false), " and mots like '%A%'");
    // The pattern matches words with three R or more, so its negation leaves those with at most
    // two, the number drawn in ABERR.
    QCOMPARE(letters::atMostClause("R%R%R"), " and not(mots like '%R%R%R%')");
    QCOMPARE(letters::runPattern(u'R', 3), "R%R%R");
    QCOMPARE(letters::runPattern(u'E', 1), "E");
}

void TestLetters::capitals_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("prepared");

    QTest::newRow("small letters") << "arbre"
                                   << "ARBRE";
    QTest::newRow("mixed case") << "ArBrE"
                                << "ARBRE";
    QTest::newRow("inner blank kept") << "l an"
                                      << "L AN";
    // Accents survive here; replacing them by plain letters is left to storeSpelling.
    QTest::newRow("accented letters") << "élève"
                                      << "ÉLÈVE";
    QTest::newRow("ligature") << "cœur"
                              << "CŒUR";
    QTest::newRow("jokers and signs unchanged") << "ch?a*%_["
                                                << "CH?A*%_[";
    // Characters whose full capital is longer stay one character.
    QTest::newRow("sharp s stays") << "straße"
                                   << "STRAßE";
    // Full capitals would turn each ß into SS and the eight characters into sixteen, more than an
    // entry may hold.
    QTest::newRow("eight sharp s") << "ßßßßßßßß"
                                   << "ßßßßßßßß";
    QTest::newRow("ligatures fi and ffi stay") << "\uFB01n\uFB03"
                                               << "\uFB01N\uFB03";
    QTest::newRow("n preceded by apostrophe stays") << "\u0149"
                                                    << "\u0149";
    QTest::newRow("combining accent kept on its letter") << "e\u0301te\u0301"
                                                         << "E\u0301TE\u0301";
    // This letter is stored as a surrogate pair. Capitalising one UTF-16 unit at a time would
    // leave it unchanged, so the pair has to be handled as one character.
    QTest::newRow("letter outside the basic plane") << "\U00010428"
                                                    << "\U00010400";
    QTest::newRow("emoji unchanged") << "a\U0001F600"
                                     << "A\U0001F600";
}

void TestLetters::capitals()
{
    QFETCH(QString, entry);
    QFETCH(QString, prepared);
    QCOMPARE(letters::capitals(entry), prepared);
    // Capitals must not change the counted length, so a length taken from the typed text still
    // holds for the prepared one.
    QCOMPARE(verbulon::entryLength(letters::capitals(entry)), verbulon::entryLength(entry));
}

void TestLetters::entryLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("plain letters") << "arbre" << 5;
    QTest::newRow("precomposed accent") << "élève" << 5;
    // Seven UTF-16 units but five characters: each combining accent counts together with the
    // letter before it.
    QTest::newRow("combining accent is one character") << QString::fromUtf8("e\u0301le\u0300ve") << 5;
    QTest::newRow("emoji outside the basic plane") << QString::fromUtf8("a\U0001F600b") << 3;
    QTest::newRow("sharp s stays one") << "ß" << 1;
    // œ counts as two because the store writes it OE: cœur becomes COEUR, five letters.
    QTest::newRow("oe ligature counts its two letters") << "cœur" << 5;
    QTest::newRow("capital ae ligature") << "Æ" << 2;
}

void TestLetters::entryLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    // Qualified because the slot of the same name hides the function inside this class.
    QCOMPARE(verbulon::entryLength(text), qsizetype(length));
}

void TestLetters::limitEntry_data()
{
    QTest::addColumn<QString>("text");
    // Counted in UTF-16 units, not in characters: behind fifteen emoji the cursor stands at 30.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");

    const QString emoji = QStringLiteral("\U0001F600");
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("within the limit") << "arbre" << 5 << "arbre" << 5;
    QTest::newRow("fifteen letters") << "anticonstitutio" << 15 << "anticonstitutio" << 15;
    QTest::newRow("a sixteenth letter typed at the end") << "anticonstitution" << 16 << "anticonstitutio" << 15;
    // The excess is taken from just before the cursor, where the last typing or paste ended. Here
    // the X goes and the cursor steps back from 4 to 3.
    QTest::newRow("a letter typed in the middle of a full entry") << "antXiconstitutio" << 4 << "anticonstitutio" << 3;
    QTest::newRow("a paste cut to what fits") << "abcdefghij0123456789" << 20 << "abcdefghij01234" << 15;
    // 20 characters are 5 too many. The five digits before the cursor go, which moves it from 18
    // to 13 and leaves the final "cd" alone.
    QTest::newRow("a paste in the middle keeps the end") << "ab0123456789012345cd" << 18 << "ab01234567890cd" << 13;
    QTest::newRow("cursor at the start: cut at the end") << "0123456789abcdefghij" << 0 << "0123456789abcde" << 0;
    // Only one character stands before the cursor. The x goes first, then the four still in excess
    // are cut from the end.
    QTest::newRow("cursor too early: the rest from the end") << "x0123456789abcdefghi" << 1 << "0123456789abcde" << 0;
    QTest::newRow("fifteen emoji fit") << emoji.repeated(15) << 30 << emoji.repeated(15) << 30;
    // A character is removed whole: the cursor goes back by two units, so no half of a surrogate
    // pair stays behind.
    QTest::newRow("a sixteenth emoji") << emoji.repeated(16) << 32 << emoji.repeated(15) << 30;
    QTest::newRow("combining accents stay on their letter")
        << accented.repeated(16) << 32 << accented.repeated(15) << 30;
    // 14 letters and a ligature count as 16. A ligature cannot be cut in half, so removing it
    // leaves 14, one below the limit.
    QTest::newRow("a ligature that would make a sixteenth letter") << "anticonstitutiœ" << 15 << "anticonstituti" << 14;
    QTest::newRow("a ligature typed at the start of fourteen letters")
        << "œanticonstituti" << 1 << "anticonstituti" << 0;
    QTest::newRow("a ligature in fourteen letters fits") << "œanticonstitut" << 1 << "œanticonstitut" << 1;
}

void TestLetters::storeSpelling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spelled");

    QTest::newRow("plain small letters as typed") << "maison"
                                                  << "maison";
    QTest::newRow("mixed case as typed") << "MaIsOn"
                                         << "MaIsOn";
    // One accented letter is enough to put the whole text in capitals without accents, plain
    // letters included; without such a letter or a ligature like œ, the text keeps its case.
    QTest::newRow("accents: the store's capitals") << "élève"
                                                   << "ELEVE";
    QTest::newRow("oe ligature") << "cœur"
                                 << "COEUR";
    QTest::newRow("inner blank kept") << "l été"
                                      << "L ETE";
    QTest::newRow("jokers and signs kept") << "é?*%"
                                           << "E?*%";
    // ß does not trigger the respelling, so the other letters stay small too.
    QTest::newRow("sharp s as typed") << "straße"
                                      << "straße";
    QTest::newRow("digit, euro, emoji as typed") << "a1€😀"
                                                 << "a1€😀";
}

void TestLetters::storeSpelling()
{
    QFETCH(QString, text);
    QFETCH(QString, spelled);
    QCOMPARE(verbulon::storeSpelling(text), spelled);
}

void TestLetters::limitEntry()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const LimitedEntry limited = verbulon::limitEntry(text, cursor);
    QCOMPARE(limited.text, kept);
    QCOMPARE(limited.cursor, qsizetype(keptCursor));
    // The limit applies to counted characters; fifteen emoji pass although the text holds 30
    // units.
    QVERIFY(verbulon::entryLength(limited.text) <= longestEntry);
}

QTEST_APPLESS_MAIN(TestLetters)
#include "tst_letters.moc"
