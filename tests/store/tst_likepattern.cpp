/*
 * Checks which words a compiled LikePattern accepts, with % for any run of characters, _ for
 * exactly one and [...] for one out of a set. Each row of matches_data() holds a pattern, a word
 * and the expected answer; matches() compiles the pattern afresh for each row, so no state passes
 * between cases. Many rows come in pairs, one that matches and a close neighbour that must not, so
 * that a matcher which is too lax fails as surely as one which is too strict.
 */
#include "store/likepattern.h"

#include <QtTest>

using verbulon::LikePattern;

class TestLikePattern : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
};

void TestLikePattern::matches_data()
{
    // Rows stream their values in this column order, and the last one must be a real bool to agree
    // with its column.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain letters: the equal word") << "MAISON"
                                                   << "MAISON" << true;
    QTest::newRow("plain letters: another case") << "Maison"
                                                 << "MAISON" << true;
    QTest::newRow("plain letters: whole word only") << "MAISON"
                                                    << "MAISONS" << false;
    QTest::newRow("accented letters ignore case") << "élan"
                                                  << "ÉLAN" << true;
    // Case is ignored but accents are not: É and E are different letters, unlike in
    // letterfold::fold().
    QTest::newRow("accented letter is not its bare letter") << "ELAN"
                                                            << "ÉLAN" << false;
    // Words of plain ASCII are matched on their bytes, the others on their code points: each
    // shape against both, with accented letters on either side.
    QTest::newRow("contains an accented letter: ASCII word") << "%É%"
                                                             << "ELAN" << false;
    QTest::newRow("contains a bare letter: accented word") << "%E%"
                                                           << "ÉLAN" << false;
    QTest::newRow("contains an accented letter, small") << "%é%"
                                                        << "CAFÉ" << true;
    QTest::newRow("at least two accented letters") << "%é%é%"
                                                   << "ÉTÉ" << true;
    // Only the last letter of ÉTE is a bare E, so the second E of the pattern finds nothing.
    QTest::newRow("at least two letters, one accented in the word") << "%E%E%"
                                                                    << "ÉTE" << false;
    QTest::newRow("prefix: accented word") << "ÉL%"
                                           << "élan" << true;
    QTest::newRow("suffix: ASCII word, accented pattern") << "%AN"
                                                          << "ÉLAN" << true;
    // The suffix has four characters and the word three, so a start computed as word length minus
    // suffix length would fall before the word.
    QTest::newRow("suffix longer than the word") << "%ELAN"
                                                 << "LAN" << false;
    // In UTF-8 the word "éT" is three bytes but two characters: é must fill the set's single
    // place, whatever its case, and T the "_".
    QTest::newRow("fixed with a set: accented word") << "[ÉA]_"
                                                     << "éT" << true;
    QTest::newRow("general: accented word") << "%É%N"
                                            << "ÉLAN" << true;
    QTest::newRow("% alone: any word") << "%"
                                       << "ZYTHUM" << true;
    QTest::newRow("% alone: the empty word") << "%"
                                             << "" << true;
    // Each % may stand for nothing, so a run of them accepts just what one does.
    QTest::newRow("%% means %") << "%%%"
                                << "AB" << true;
    QTest::newRow("prefix") << "ABC%"
                            << "ABCDE" << true;
    QTest::newRow("prefix elsewhere") << "ABC%"
                                      << "XABC" << false;
    QTest::newRow("suffix") << "%ABC"
                            << "XYABC" << true;
    QTest::newRow("suffix elsewhere") << "%ABC"
                                      << "ABCX" << false;
    QTest::newRow("contains") << "%RBR%"
                              << "ARBRE" << true;
    QTest::newRow("contains, small letters") << "%rbr%"
                                             << "ARBRE" << true;
    QTest::newRow("contains: no") << "%RBX%"
                                  << "ARBRE" << false;
    QTest::newRow("_ one character") << "A_C"
                                     << "ABC" << true;
    QTest::newRow("_ not two") << "A_C"
                               << "ABBC" << false;
    QTest::newRow("_ not none") << "A_C"
                                << "AC" << false;
    // The R's of ARBRE are its second and fourth letters; the runs around them take A, B and E.
    QTest::newRow("at least two R") << "%R%R%"
                                    << "ARBRE" << true;
    // A letter of the word can serve only one R of the pattern, and ARBRE has two.
    QTest::newRow("at least three R") << "%R%R%R%"
                                      << "ARBRE" << false;
    QTest::newRow("at least two, small letters") << "%e%e%"
                                                 << "EPEE" << true;
    // Each _ uses up one character while the runs may be empty, so AB is the shortest length that
    // fits.
    QTest::newRow("%_%_% length at least two") << "%_%_%"
                                               << "AB" << true;
    QTest::newRow("%_%_% not one") << "%_%_%"
                                   << "A" << false;
    // A set is tested anew at each place and none of its letters is used up: B, A and R are each
    // looked up in the same five characters.
    QTest::newRow("set: every letter in it") << "[ABERR][ABERR][ABERR]"
                                             << "BAR" << true;
    QTest::newRow("set: a letter outside") << "[ABERR][ABERR][ABERR]"
                                           << "BAS" << false;
    QTest::newRow("set: length must agree") << "[ABERR][ABERR]"
                                            << "BAR" << false;
    QTest::newRow("set: repeats change nothing") << "[AAB]"
                                                 << "B" << true;
    QTest::newRow("set: small letters") << "[ab][ab]"
                                        << "BA" << true;
    QTest::newRow("set: * is itself") << "[*AB]"
                                      << "*" << true;
    QTest::newRow("set in a general pattern") << "%[XY]%E"
                                              << "AXBE" << true;
    // The second AB must end the word. Taken at its first chance, at characters 4 and 5, it leaves
    // "AB" over, so the matcher has to move on to characters 6 and 7.
    QTest::newRow("general: backtracking") << "%AB%AB"
                                           << "ABXABAB" << true;
    QTest::newRow("general: no") << "%AB%AC"
                                 << "ABXABAB" << false;
    // Read as a file-name wildcard, * would accept the O of MAISON; here it is a plain character.
    QTest::newRow("* and ? are ordinary") << "MAIS*N"
                                          << "MAISON" << false;
    QTest::newRow("* matches itself") << "A*"
                                      << "A*" << true;
    QTest::newRow("] alone is ordinary") << "A]"
                                         << "A]" << true;
    // A "[" that no "]" closes is the player's own character.
    QTest::newRow("unclosed [ is itself") << "[AB"
                                          << "[AB" << true;
    // Read as a set, "[AB" would accept the single letter A; as plain text it needs all three
    // characters.
    QTest::newRow("unclosed [ is no set") << "[AB"
                                          << "A" << false;
    QTest::newRow("unclosed [ alone") << "["
                                      << "[" << true;
    QTest::newRow("unclosed [ inside runs") << "%[%"
                                            << "A[B" << true;
    QTest::newRow("unclosed [ inside runs: a word without it") << "%[%"
                                                               << "ARBRE" << false;
    QTest::newRow("unclosed [ after letters") << "%A[B%"
                                              << "XA[BY" << true;
    // The closing bracket is looked for separately for each "[": the first one has its "]" and
    // takes B, while the last has none after it and stands for itself.
    QTest::newRow("closed set, then an unclosed [") << "[AB]C["
                                                    << "BC[" << true;
    // The set runs from the first "[" to the "]", so the second "[" is a member of it beside A.
    QTest::newRow("closed set holding [") << "[[A]"
                                          << "[" << true;
    QTest::newRow("unclosed [ at least twice") << "%[%[%"
                                               << "[A[" << true;
    QTest::newRow("empty pattern: the empty word") << ""
                                                   << "" << true;
    // With no % in it, an empty pattern leaves no room for even one letter.
    QTest::newRow("empty pattern: no other") << ""
                                             << "A" << false;
}

// QString::toStdString() encodes as UTF-8, so an accented letter such as É reaches the matcher as
// two bytes. Both strings are temporaries that last until the comparison ends, so these cases do
// not show whether a compiled pattern may outlive its text.
void TestLikePattern::matches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, word);
    QFETCH(bool, expected);
    QCOMPARE(LikePattern::compile(pattern.toStdString()).matches(word.toStdString()), expected);
}

QTEST_GUILESS_MAIN(TestLikePattern)
#include "tst_likepattern.moc"
