/*
 * Pins down, string for string, what letterfold::fold() returns for accents, ligatures, signs and
 * blanks. Qt Test runs fold_data() first to fill a table, then fold() once for each row, so a new
 * case is just one more row.
 */
#include "store/letterfold.h"

#include <QtTest>

class TestLetterFold : public QObject
{
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
};

void TestLetterFold::fold_data()
{
    // The values streamed into a row fill the columns in this order, and Qt Test reads the char
    // literals as UTF-8.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("acute, grave, circumflex, diaeresis") << "éèêë"
                                                         << "EEEE";
    QTest::newRow("a") << "àâä"
                       << "AAA";
    QTest::newRow("i and o") << "îïôö"
                             << "IIOO";
    QTest::newRow("u") << "ùûü"
                       << "UUU";
    QTest::newRow("cedilla") << "ç"
                             << "C";
    // Four characters become five, so positions in the result need not match those in the input.
    QTest::newRow("oe ligature grows by one") << "cœur"
                                              << "COEUR";
    QTest::newRow("capital ligatures") << "ŒÆ"
                                       << "OEAE";
    QTest::newRow("ae ligature") << "tænia"
                                 << "TAENIA";
    QTest::newRow("accented capitals") << "ÉLÈVE"
                                       << "ELEVE";
    // Seven code units give five: the combining marks U+0301 and U+0300 vanish and their base
    // letters stay.
    QTest::newRow("decomposed accent") << "e\u0301le\u0300ve"
                                       << "ELEVE";
    // QString::toUpper() alone would give "SS" here.
    QTest::newRow("sharp s stays one character") << "ß"
                                                 << "ß";
    QTest::newRow("digits and signs unchanged") << "a1?*[%"
                                                << "A1?*[%";
    QTest::newRow("euro and emoji unchanged") << "€😀"
                                              << "€😀";
    QTest::newRow("blanks and apostrophes kept") << " l'été "
                                                 << " L'ETE ";
    QTest::newRow("empty") << QString() << QString();
}

void TestLetterFold::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(verbulon::letterfold::fold(text), folded);
}

QTEST_GUILESS_MAIN(TestLetterFold)
#include "tst_letterfold.moc"
