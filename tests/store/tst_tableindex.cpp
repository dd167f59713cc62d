// The in-memory table index against the dialect's own matcher, word by word: whatever shape a
// pattern has, the rows the index keeps are exactly the words the pattern matches.

#include "store/tableindex.h"

#include <QtTest>

using verbulon::LikePattern;
using verbulon::RowBits;
using verbulon::TableIndex;

namespace {

// Words of mixed lengths and cases, accents, repeated letters, over more than one 64-row word
// of bits; with longWords, words longer than the positions and copy counts the index keeps.
QStringList tableWords(bool longWords)
{
    QStringList words{
        "ARBRE",
        "BARRE",
        "BARBE",
        "RAT",
        "RATE",
        "CARAT",
        "PIRATE",
        "GRATIN",
        "CONTRAT",
        "RATATOUILLE",
        "ART",
        "ARTS",
        "PART",
        "HART",
        "AA",
        "AAA",
        "AAAA",
        "maison",
        "Maison",
        "MAISONS",
        "MAIS",
        "ÉLAN",
        "élan",
        "ELAN",
        "ÉTÉ",
        "STRAßE",
        "A%B",
        "A_B",
        "A[B",
        "E*",
        "MA?SON",
        "AUJOURD HUI",
        "ZOO",
        "",
        "X",
        "CONTREPARTIERAT",
        "EEEEEEEEEEEEEEE",
    };
    if (longWords)
        words << QString(40, u'A') + u'Z' << QString(33, u'B')  // positions past the indexed ones
              << QString(16, u'E') + u'X' << QString(20, u'E'); // copies past the counted ones
    // Filler words of every length, so that the sets span several 64-bit words.
    for (int i = 0; i < 150; ++i) {
        QString word;
        for (int j = 0; j <= i % 15; ++j)
            word += QChar(u'A' + (i * 7 + j * 3) % 26);
        words << word;
    }
    return words;
}

TableIndex buildIndex(const QStringList &words)
{
    TableIndex::Builder builder("tabx", "CREATE TABLE tabx (mots TEXT, fc TEXT)");
    qint64 rowid = 1;
    for (const QString &word : words) {
        const std::string utf8 = word.toStdString();
        if (!builder.add(rowid++, utf8, std::nullopt))
            qFatal("word refused by the index builder");
    }
    return builder.finish();
}

QList<int> rowsOf(const RowBits &bits)
{
    QList<int> rows;
    for (std::size_t row = bits.next(0); row != RowBits::npos; row = bits.next(row + 1))
        rows << int(row);
    return rows;
}

} // namespace

class TestTableIndex : public QObject
{
    Q_OBJECT

private slots:
    void matchesLikeTheDialect_data();
    void matchesLikeTheDialect();
    void narrowsWhatIsLeft();
    void equalCandidates_data();
    void equalCandidates();
    void storedValues();
};

void TestTableIndex::matchesLikeTheDialect_data()
{
    QTest::addColumn<QString>("pattern");

    // The shapes the searches write.
    for (const char *pattern : {"%A%",
                                "%R%R%",
                                "%A%A%A%",
                                "%_%",
                                "%_%_%",
                                "%%%",
                                "[ABERR][ABERR][ABERR]",
                                "[ABERR][ABERR][ABERR][ABERR][ABERR]",
                                "MA_SON",
                                "_ART",
                                "ART_",
                                "MAI%",
                                "%TION",
                                "%RAT%",
                                "%RA%",
                                "A%",
                                "%",
                                "MAISON",
                                "maison",
                                "Élan",
                                "élan",
                                "ÉTÉ",
                                "%ß%",
                                "STRASSE"})
        QTest::newRow(pattern) << QString::fromUtf8(pattern);
    // Shapes the sets only narrow down, which the matcher then decides.
    for (const char *pattern :
         {"A%B", "A%E", "%A%B%", "%R%A%T%", "R%A%T", "%[AB]%[AB]%", "%[AB]%", "A_%_E", "%A_T%", "_%_", "%A%%B%",
          "AR%RE", "%AA%AA%", "[AE]%[ST]", "A%R%E", "%E%E%E%E%E%E%E%E%E%E%E%E%E%E%E%E%E%", "%RAT%", "%TRAT"})
        QTest::newRow(pattern) << QString::fromUtf8(pattern);
    // Patterns that reach past the indexed positions, signs, and what matches nothing.
    QTest::newRow("past the indexed positions") << QString(40, u'A') + u'Z';
    QTest::newRow("suffix past the indexed positions") << u'%' + QString(38, u'A') + u'Z';
    QTest::newRow("contains past the indexed positions") << u'%' + QString(33, u'B') + u'%';
    QTest::newRow("letters the table lacks") << "%Q%W%";
    QTest::newRow("empty pattern") << "";
    QTest::newRow("empty set") << "[]";
    QTest::newRow("* and ? are letters") << "MA?SON";
    QTest::newRow("a star") << "%*%";
    QTest::newRow("an open bracket in a set") << "A[[]B";
    QTest::newRow("blank inside") << "% %";
}

void TestTableIndex::matchesLikeTheDialect()
{
    QFETCH(QString, pattern);
    const std::string text = pattern.toStdString();
    const LikePattern compiled = LikePattern::compile(text);
    for (const bool longWords : {false, true}) {
        const QStringList words = tableWords(longWords);
        const TableIndex index = buildIndex(words);
        QList<int> expected;
        for (int row = 0; row < words.size(); ++row)
            if (compiled.matches(words.at(row).toStdString()))
                expected << row;
        RowBits rows = index.allRows();
        index.keepMatching(rows, compiled);
        QCOMPARE(rowsOf(rows), expected);
    }
}

// Several terms in a row narrow what the earlier ones left, as the statements' AND does.
void TestTableIndex::narrowsWhatIsLeft()
{
    const QStringList words = tableWords(false);
    const TableIndex index = buildIndex(words);
    const QStringList patterns{"%A%", "%R%", "%T%", "%E%"};
    RowBits rows = index.allRows();
    for (const QString &pattern : patterns)
        index.keepMatching(rows, LikePattern::compile(pattern.toStdString()));

    QList<int> expected;
    for (int row = 0; row < words.size(); ++row)
        if (std::all_of(patterns.begin(), patterns.end(), [&](const QString &pattern) {
                return LikePattern::compile(pattern.toStdString()).matches(words.at(row).toStdString());
            }))
            expected << row;
    QCOMPARE(rowsOf(rows), expected);
    QVERIFY(!expected.isEmpty());
}

void TestTableIndex::equalCandidates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("mustKeep"); // the words SQLite's NOCASE finds equal

    QTest::newRow("capitals") << "MAISON" << QStringList{"maison", "Maison"};
    QTest::newRow("small letters") << "maison" << QStringList{"maison", "Maison"};
    QTest::newRow("accented") << "élan" << QStringList{"élan"};
    QTest::newRow("signs are letters here") << "A%B" << QStringList{"A%B"};
    QTest::newRow("past the indexed positions") << QString(40, u'a') + u'z' << QStringList{QString(40, u'A') + u'Z'};
    QTest::newRow("absent") << "MAISIN" << QStringList{};
}

// The candidates for "mots = 'text'" hold at least every NOCASE-equal word, and no word that
// differs in length or letters.
void TestTableIndex::equalCandidates()
{
    QFETCH(QString, text);
    QFETCH(QStringList, mustKeep);
    const QStringList words = tableWords(true);
    const TableIndex index = buildIndex(words);
    RowBits rows = index.allRows();
    index.keepEqualCandidates(rows, text.toStdString());

    QStringList kept;
    for (const int row : rowsOf(rows))
        kept << words.at(row);
    for (const QString &word : mustKeep)
        QVERIFY2(kept.contains(word), qPrintable(word));
    for (const QString &word : kept)
        QVERIFY2(word.compare(text, Qt::CaseInsensitive) == 0, qPrintable(word));
}

// Rows read back as stored: words, fc values (NULL kept apart from "0"), rowids with gaps.
void TestTableIndex::storedValues()
{
    TableIndex::Builder builder("tab3", "CREATE TABLE tab3 (mots TEXT, fc TEXT)");
    QVERIFY(builder.add(3, "ZOO", std::nullopt));
    QVERIFY(builder.add(7, "RAT", "0"));
    QVERIFY(builder.add(8, "été", "1"));
    const TableIndex index = builder.finish();

    QCOMPARE(index.rowCount(), std::size_t(3));
    QCOMPARE(index.rowid(0), 3);
    QCOMPARE(index.rowid(2), 8);
    QCOMPARE(QString::fromStdString(std::string(index.word(2))), QStringLiteral("été"));
    QVERIFY(!index.fc(0));
    QCOMPARE(std::string(*index.fc(1)), std::string("0"));
    QCOMPARE(std::string(*index.fc(2)), std::string("1"));
}

QTEST_GUILESS_MAIN(TestTableIndex)
#include "tst_tableindex.moc"
