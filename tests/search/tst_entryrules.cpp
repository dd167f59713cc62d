/*
 * Checks the text rules around the entry field: reading a number from the front of a text,
 * rounding ties to even, the N+1 caption, the letter-count box and its correction, entering the
 * history, and turning a result line back into an entry. Qt Test calls a test slot once for each
 * row filled in by the slot of the same name ending in _data. Values pass between the two by
 * column name, so QFETCH has to repeat name and type exactly. Two slots have no table and loop
 * over their own values instead.
 */
#include "search/entryrules.h"
#include "search/numbers.h"

#include <QtTest>

#include <optional>

using namespace verbulon;

// Declared in a .cpp file, so the moc output for Q_OBJECT has to be included at the end of this
// same file; without it the test does not link.
class TestEntryRules : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void rounding_data();
    void rounding();
    void caption_data();
    void caption();
    void letterCountBox_data();
    void letterCountBox();
    void correction_data();
    void correction();
    void boxValuesNeedNoCorrection();
    void history_data();
    void history();
    void historySequence();
    void cleaning_data();
    void cleaning();
};

void TestEntryRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // A text that does not start with a number gives 0 and no error, so the value alone does not
    // tell "n" from a typed zero.
    QTest::newRow("resting text n") << "n" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("whole number") << "7" << 7.0;
    QTest::newRow("leading blank") << " 2" << 2.0;
    QTest::newRow("two digits") << "12" << 12.0;
    QTest::newRow("followed by letters") << "3abc" << 3.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("decimal without units") << ".5" << 0.5;
    QTest::newRow("comma ends the number") << "2,5" << 2.0;
    QTest::newRow("negative") << "-3" << -3.0;
    // Blanks are skipped even inside the number: "1 0" reads as 10, not as 1.
    QTest::newRow("blank between digits") << "1 0" << 10.0;
    QTest::newRow("letter first") << "a3" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("second point ends the number") << "1.5.2" << 1.5;
    // 400 nines lie far above the largest double, about 1.8e308. The reading has to end in
    // infinity with the right sign, not in 0 as for unreadable text.
    QTest::newRow("too many digits for a double") << QString(400, u'9') << qInf();
    QTest::newRow("too many digits, negative") << u'-' + QString(400, u'9') << -qInf();
}

void TestEntryRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The qualifier is needed: inside the class, the plain name finds the slot leadingNumber(),
    // which takes no argument.
    QCOMPARE(verbulon::leadingNumber(text), value);
}

void TestEntryRules::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");

    // Ties go to the even neighbour. This row rules out rounding halves up, which would give 3;
    // the next one rules out cutting the fraction, which would give 3 instead of 4.
    QTest::newRow("2.5 to even 2") << 2.5 << qint64(2);
    QTest::newRow("3.5 to even 4") << 3.5 << qint64(4);
    QTest::newRow("2.6 up") << 2.6 << qint64(3);
    QTest::newRow("2.4 down") << 2.4 << qint64(2);
    QTest::newRow("whole") << 7.0 << qint64(7);
    // Rounding halves away from zero would give -3 here.
    QTest::newRow("-2.5 to even -2") << -2.5 << qint64(-2);
}

void TestEntryRules::rounding()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TestEntryRules::caption_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("caption");

    // With no length to show, the caption has the letter N and no leading blank. Other lengths get
    // one blank in front, whether they have one digit or two.
    QTest::newRow("empty entry") << 0 << "N + 1";
    QTest::newRow("6 characters") << 6 << " 6 + 1";
    QTest::newRow("7 characters") << 7 << " 7 + 1";
    QTest::newRow("15 characters") << 15 << " 15 + 1";
}

void TestEntryRules::caption()
{
    QFETCH(int, length);
    QFETCH(QString, caption);
    QCOMPARE(entryrules::nPlusOneCaption(length), caption);
}

void TestEntryRules::letterCountBox_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices");

    // The choices run from length - 1 down to 2, and are offered only when there are at least two.
    // Length 4 gives 3 and 2; length 3 leaves only 2, so the list stays empty and the text is "
    // 2", with a leading blank; shorter entries show "n".
    QTest::newRow("empty entry") << 0 << "n" << QStringList{};
    QTest::newRow("2 characters") << 2 << "n" << QStringList{};
    QTest::newRow("3 characters") << 3 << " 2" << QStringList{};
    QTest::newRow("4 characters") << 4 << "3" << QStringList{"3", "2"};
    QTest::newRow("7 characters") << 7 << "6" << QStringList{"6", "5", "4", "3", "2"};
    QTest::newRow("8 characters") << 8 << "7" << QStringList{"7", "6", "5", "4", "3", "2"};
}

void TestEntryRules::letterCountBox()
{
    QFETCH(int, length);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);

    const entryrules::LetterCountBox box = entryrules::letterCountBox(length);
    QCOMPARE(box.text, text);
    QCOMPARE(box.choices, choices);
}

void TestEntryRules::correction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("corrected");

    // Counts above length - 1 are lowered to it: 9 for 8 letters becomes 7. What reads as less
    // than 2, unreadable text included, becomes "n".
    QTest::newRow("9 for 8 letters becomes 7") << "9" << 8 << "7";
    QTest::newRow("1 becomes n") << "1" << 8 << "n";
    // Typing 10 passes through "1", which is corrected at once even though 10 itself would be
    // accepted for 12 letters.
    QTest::newRow("first digit of 10 becomes n") << "1" << 12 << "n";
    QTest::newRow("10 picked for 12 letters stays") << "10" << 12 << "10";
    // Only the leading number, 3, is judged. As it lies between 2 and 7, the text comes back
    // whole, letters included.
    QTest::newRow("3 followed by letters stays") << "3abc" << 8 << "3abc";
    QTest::newRow("n stays") << "n" << 8 << "n";
    QTest::newRow("empty becomes n") << "" << 8 << "n";
    QTest::newRow("letters become n") << "abc" << 8 << "n";
    QTest::newRow("largest count stays") << "7" << 8 << "7";
    QTest::newRow("too large for 3 letters") << "5" << 3 << "2";
    // The largest count would be 1, which is below the smallest allowed count of 2, so no number
    // is left to fall back on.
    QTest::newRow("any count for 2 letters becomes n") << "5" << 2 << "n";
    QTest::newRow("count for an empty entry becomes n") << "3" << 0 << "n";
    // The fraction is compared before any rounding. Rounded to even first, 2.5 would become 2,
    // pass as allowed and leave "2.5" in place.
    QTest::newRow("2.5 for 3 letters is above 2") << "2.5" << 3 << "2";
}

void TestEntryRules::correction()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, corrected);
    QCOMPARE(entryrules::correctedLetterCount(text, length), corrected);
}

void TestEntryRules::boxValuesNeedNoCorrection()
{
    // The texts and choices the box is refilled with pass the correction unchanged.
    for (int length = 0; length <= 15; ++length) {
        const entryrules::LetterCountBox box = entryrules::letterCountBox(length);
        // At length 3 this text is " 2". Its blank must survive, so the correction has to return
        // the text it was given, not the number it read from it.
        QCOMPARE(entryrules::correctedLetterCount(box.text, length), box.text);
        for (const QString &choice : box.choices)
            QCOMPARE(entryrules::correctedLetterCount(choice, length), choice);
    }
}

void TestEntryRules::history_data()
{
    // Tells an empty history apart from a top entry; when it is false, the "top" column is
    // ignored.
    QTest::addColumn<bool>("hasTop");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inserted");

    QTest::newRow("first text") << false << ""
                                << "maison" << true;
    QTest::newRow("same as the top") << true << "maison"
                                     << "maison" << false;
    // The comparison with the top is exact: a change of capitals or a trailing blank makes a new
    // entry.
    QTest::newRow("other capitals") << true << "maison"
                                    << "Maison" << true;
    QTest::newRow("other text") << true << "chien"
                                << "maison" << true;
    QTest::newRow("empty text, empty history") << false << ""
                                               << "" << false;
    QTest::newRow("empty text") << true << "chien"
                                << "" << false;
    QTest::newRow("trailing blank differs") << true << "chien"
                                            << "chien " << true;
}

void TestEntryRules::history()
{
    QFETCH(bool, hasTop);
    QFETCH(QString, top);
    QFETCH(QString, text);
    QFETCH(bool, inserted);
    const std::optional<QString> current = hasTop ? std::optional<QString>(top) : std::nullopt;
    QCOMPARE(entryrules::entersHistory(current, text), inserted);
}

void TestEntryRules::historySequence()
{
    // Leaving the box after maison, chien, maison and maison again.
    QStringList history;
    const QStringList leftWith{"maison", "chien", "maison", "maison"};
    for (const QString &text : leftWith) {
        // Index 0 holds the newest text, and first() must not be called on an empty list. Only
        // this newest text is compared: the second maison enters because chien is on top, the
        // third is refused.
        const std::optional<QString> top = history.isEmpty() ? std::nullopt : std::optional<QString>(history.first());
        if (entryrules::entersHistory(top, text))
            history.prepend(text);
    }
    QCOMPARE(history, QStringList({"maison", "chien", "maison"}));
}

void TestEntryRules::cleaning_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");

    QTest::newRow("word found") << "ARBRE"
                                << "arbre";
    QTest::newRow("indented word of the lettres search") << "     BARRE"
                                                         << "barre";
    // Everything up to the "=" goes, so the added letters do not reach the entry.
    QTest::newRow("N+1 line") << "+S = MAISONS"
                              << "maisons";
    QTest::newRow("N+1 line, two added letters") << "+ES = RUSEE"
                                                 << "rusee";
    QTest::newRow("anagram heading") << "ARBRE ="
                                     << "arbre";
    QTest::newRow("anagram heading with ? jokers") << "AB?? ="
                                                   << "ab??";
    // A "*" is dropped while "?" is kept in the row above.
    QTest::newRow("anagram heading with * joker") << "CHA* ="
                                                  << "cha";
    QTest::newRow("pivot line") << "RAT-E"
                                << "rate";
    QTest::newRow("extension line") << "EN-TRAIN-ER"
                                    << "entrainer";
    QTest::newRow("lettres heading") << "   3 lettres :"
                                     << "lettres";
    QTest::newRow("no solution") << " aucune solution "
                                 << "aucunesolution";
    // Accented letters are removed, not replaced by their plain form.
    QTest::newRow("section title") << "--(postérieures)--"
                                   << "postrieures";
    QTest::newRow("no anagram") << "pas d'anagramme"
                                << "pasdanagramme";
    QTest::newRow("no N+1") << "pas de 5+1"
                            << "pasde";
    QTest::newRow("empty line") << ""
                                << "";
    QTest::newRow("line of blanks") << "     "
                                    << "";
    // An "=" cuts only when at least two characters follow it; otherwise the sign alone is dropped
    // and the text before it stays.
    QTest::newRow("= with one character after cuts nothing") << "ab=c"
                                                             << "abc";
    QTest::newRow("= with two characters after cuts") << "a=bc"
                                                      << "bc";
    // The first "=" has "bc=d" behind it and cuts "a"; the second has only "d" behind it and
    // merely disappears, which leaves "bcd".
    QTest::newRow("last = that cuts") << "a=bc=d"
                                      << "bcd";
    // The limit of 15 has to be applied after the cut at "=". Applied first, it would keep only
    // the added letters and lose the word.
    QTest::newRow("N+1 line of 34 characters") << "+AADEIIIMNRSSTTV = ADMINISTRATIVES"
                                               << "administratives";
    QTest::newRow("long line cut to 15") << "ANTICONSTITUTIONNELLEMENT"
                                         << "anticonstitutio";
}

void TestEntryRules::cleaning()
{
    QFETCH(QString, line);
    QFETCH(QString, entry);
    QCOMPARE(entryrules::cleanedResultLine(line), entry);
}

QTEST_APPLESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
