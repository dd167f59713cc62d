/*
 * Checks two containers of result lines. The rows of hiddenOrder_data() give lines in the order
 * they are added and the order HiddenList must hand them back, which hiddenOrder() reads through
 * count() and line(). The other tests pin down reads past the end and the way ResultListModel
 * holds added lines back from its view until flush(). Each test builds its own objects, so the
 * tests share no state.
 */
#include "results/hiddenlist.h"
#include "results/resultlistmodel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace verbulon;

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void hiddenOrder_data();
    void hiddenOrder();
    void pastTheEndIsEmpty();
    void pendingLinesReachTheViewAtOnce();
};

void TestResults::hiddenOrder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("capitals") << QStringList{"ZOO", "ABRI", "MAIS"} << QStringList{"ABRI", "MAIS", "ZOO"};
    QTest::newRow("equal lines kept") << QStringList{"MAIS", "ABRI", "MAIS"} << QStringList{"ABRI", "MAIS", "MAIS"};
    // Searches add the words table by table, each table in order: runs that must be merged.
    QTest::newRow("three runs, one a table")
        << QStringList{"BRAS", "DRAP", "RATE", "ARBRE", "BRAVE", "GRAVE", "TRACER", "AIRA", "BRAI"}
        << QStringList{"AIRA", "ARBRE", "BRAI", "BRAS", "BRAVE", "DRAP", "GRAVE", "RATE", "TRACER"};
    QTest::newRow("five runs, equal lines in several")
        << QStringList{"MAIS", "ZOO", "ABRI", "MAIS", "BOA", "ZOO", "AA", "ABRI"}
        << QStringList{"AA", "ABRI", "ABRI", "BOA", "MAIS", "MAIS", "ZOO", "ZOO"};
    // Three runs in French order: accents weigh less than letters, and a small letter precedes its
    // capital, so "élan" comes just before "Élan".
    QTest::newRow("collated runs") << QStringList{"élan", "zèbre", "Abri", "été", "ami", "Élan"}
                                   << QStringList{"Abri", "ami", "élan", "Élan", "été", "zèbre"};
    QTest::newRow("prefix first") << QStringList{"ABRIS", "ABRI"} << QStringList{"ABRI", "ABRIS"};
    QTest::newRow("N+1 lines, by character codes") << QStringList{"+S = MAISONS", "+E = MAISONE", "+AS = SAISON"}
                                                   << QStringList{"+AS = SAISON", "+E = MAISONE", "+S = MAISONS"};
    // Enough lines for the merges of a round to run at once: thirteen interleaved runs of
    // uneven lengths, as the tables of a long search come, with lines repeated across runs.
    QStringList runs;
    for (int run = 0; run < 13; ++run) {
        QStringList words;
        // Runs hold 1000 to 5000 words, 36000 in all. Each word is a number in base 26 cut to two,
        // three or four letters: run 4 ends on 4999 * 7 = 34993, "BZTX", cut to "BZT". The cut
        // makes many words equal.
        for (int i = 0; i < 1000 * (run % 5 + 1); ++i) {
            QString word;
            for (int rest = i * 7 + run % 4, letter = 0; letter < 4; ++letter, rest /= 26)
                word.prepend(QChar(u'A' + rest % 26));
            words << word.left(2 + run % 3);
        }
        words.sort();
        runs << words;
    }
    // Sorting by character codes gives the expected order only because these words are plain
    // capitals, where it agrees with French order.
    QStringList sorted = runs;
    std::sort(sorted.begin(), sorted.end());
    QTest::newRow("thirteen long runs") << runs << sorted;
    QTest::newRow("case decides only between equal letters")
        << QStringList{"b", "B", "a"} << QStringList{"a", "b", "B"};
}

void TestResults::hiddenOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    // Set before the list is built, so that the accented rows do not depend on the machine's own
    // locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    HiddenList hidden;
    for (const QString &line : added)
        hidden.add(line);
    QStringList lines;
    for (int i = 0; i < hidden.count(); ++i)
        lines << hidden.line(i);
    QCOMPARE(lines, listed);
}

void TestResults::pastTheEndIsEmpty()
{
    HiddenList hidden;
    ResultListModel model;
    QCOMPARE(hidden.line(0), QString());
    QCOMPARE(model.line(0), QString());
    hidden.add(QStringLiteral("ZOO"));
    model.add(QStringLiteral("ZOO"));
    QCOMPARE(hidden.line(hidden.count()), QString());
    QCOMPARE(model.line(model.count()), QString());
    // No flush() came before: line() and count() cover pending lines too, while rowCount() does
    // not.
    QCOMPARE(model.line(0), QStringLiteral("ZOO"));
}

void TestResults::pendingLinesReachTheViewAtOnce()
{
    ResultListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 50000; ++i)
        model.add(QString::number(i));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.count(), 50000);
    model.flush();
    // One signal for all 50000 rows; a signal for each row would fail here.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 50000);
    QCOMPARE(model.index(49999).data().toString(), QStringLiteral("49999"));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.count(), 0);
}

QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
