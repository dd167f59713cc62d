/*
 * Checks how a number of lines is spread over columns for a given width. Each row states the
 * expected columns and rows, and the test adds two general conditions that hold for any correct
 * layout.
 */
#include "results/columnlayout.h"

#include <QtTest>

using namespace verbulon;

class TestColumnLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
};

void TestColumnLayout::layout_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("no line: no column") << 0 << 800 << 100 << 0 << 0;
    QTest::newRow("narrower than a column: one") << 5 << 60 << 100 << 1 << 5;
    QTest::newRow("exactly one column wide") << 5 << 100 << 100 << 1 << 5;
    QTest::newRow("one pixel short of two") << 5 << 199 << 100 << 1 << 5;
    QTest::newRow("two columns, the first longer") << 5 << 200 << 100 << 2 << 3;
    QTest::newRow("130 lines of 7+1 in 6 columns") << 130 << 640 << 100 << 6 << 22;
    // 1280 / 104 leaves room for 12 whole columns, and 1848 / 12 is exactly 154, so no extra row
    // may appear.
    QTest::newRow("1848 words in 12 columns") << 1848 << 1280 << 104 << 12 << 154;
    QTest::newRow("more room than lines: one a column") << 3 << 1000 << 100 << 3 << 1;
    // 10 lines in 4 columns would need 3 rows, which fill 4 columns as 3, 3, 3, 1; in 6 columns,
    // 2 rows fill only 5.
    QTest::newRow("10 lines, room for 4") << 10 << 400 << 100 << 4 << 3;
    // Room for 6 gives 10 / 6, rounded up to 2 rows, and 2 rows need only 5 columns.
    QTest::newRow("10 lines, room for 6: the sixth stays empty") << 10 << 600 << 100 << 5 << 2;
    QTest::newRow("no width measured yet") << 4 << 0 << 100 << 1 << 4;
    // A column width of 0 cannot serve as a divisor, so this case must be caught before the
    // division.
    QTest::newRow("empty lines only: column width 0") << 4 << 500 << 0 << 1 << 4;
}

void TestColumnLayout::layout()
{
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(int, columnWidth);
    QFETCH(int, columns);
    QFETCH(int, rows);

    const columns::Layout got = columns::layout(lines, width, columnWidth);
    QCOMPARE(got.columns, columns);
    QCOMPARE(got.rows, rows);
    // Every line has its place, and no column is empty.
    QVERIFY(got.columns * got.rows >= lines);
    // All columns but the last must hold fewer lines than there are: for 10 lines in 5 columns of
    // 2, 4 × 2 = 8 < 10. With no line the left side is 0, hence the minimum of 1.
    QVERIFY((got.columns - 1) * got.rows < qMax(lines, 1));
}

QTEST_GUILESS_MAIN(TestColumnLayout)
#include "tst_columnlayout.moc"
