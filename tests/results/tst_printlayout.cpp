/*
 * Checks the page count, the title of the print question and the rows of text on each printed
 * page. Lines fill a page column by column, 60 rows in 4 columns, so a page takes 240 lines and
 * neighbouring cells of a row are 60 lines apart. The page tests ask pageContent for one page,
 * numbered from 1, and compare chosen rows with their full text and height. The cell tests use a
 * list of one line to look at capitals and padding alone.
 */
#include "results/printlayout.h"
#include "testfiles.h"

#include <QtTest>

using namespace verbulon;
using printlayout::PageContent;

namespace {

// Lines W000, W001, …: four characters each, so a cell is the line and 12 blanks.
QStringList numbered(int count)
{
    // The lines are given in small letters, so the capitals in the expected rows can only come
    // from the layout.
    return numberedLines(QStringLiteral("w"), count, 3);
}

} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void pageCount_data();
    void pageCount();
    void questionTitle_data();
    void questionTitle();
    void pages_data();
    void pages();
    void cellText_data();
    void cellText();
    void rowsStepDownTheRows();
};

void TestPrintLayout::pageCount_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");

    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("240") << 240 << 1;
    // One line more than 4 × 60 opens a second page.
    QTest::newRow("241") << 241 << 2;
    QTest::newRow("480") << 480 << 2;
    QTest::newRow("481") << 481 << 3;
}

void TestPrintLayout::pageCount()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    QCOMPARE(printlayout::pageCount(lines), pages);
}

void TestPrintLayout::questionTitle_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("title");

    QTest::newRow("1 page: two blanks before the count") << 1 << "Impression de  1 page(s)";
    QTest::newRow("2 pages") << 2 << "Impression de  2 page(s)";
    // The two blanks are fixed and not padding to a width: they stay the same with a number of two
    // digits.
    QTest::newRow("12 pages") << 12 << "Impression de  12 page(s)";
}

void TestPrintLayout::questionTitle()
{
    QFETCH(int, pages);
    QFETCH(QString, title);
    QCOMPARE(printlayout::questionTitle(pages), title);
}

void TestPrintLayout::pages_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("morePages");
    QTest::addColumn<QList<int>>("probed"); // rows k (from 1) checked below
    QTest::addColumn<QStringList>("texts");

    const QString full60 = "   W059             | W119             | W179             | W239             |";
    QTest::newRow("N=1") << numbered(1) << 1 << 1 << false << QList<int>{1} << QStringList{"   W000             |"};
    QTest::newRow("N=240: row 60 ends with line 239")
        << numbered(240) << 1 << 60 << false << QList<int>{1, 60}
        << QStringList{"   W000             | W060             | W120             | W180             |", full60};
    QTest::newRow("N=241, page 1: another follows")
        << numbered(241) << 1 << 60 << true << QList<int>{60} << QStringList{full60};
    QTest::newRow("N=241, page 2: one cell")
        << numbered(241) << 2 << 1 << false << QList<int>{1} << QStringList{"   W240             |"};
    QTest::newRow("N=300, page 2: 60 rows of one cell")
        << numbered(300) << 2 << 60 << false << QList<int>{1, 60}
        << QStringList{"   W240             |", "   W299             |"};
    QTest::newRow("N=301, page 2: column 2 starts in row 1")
        << numbered(301) << 2 << 60 << false << QList<int>{1, 2, 60}
        << QStringList{"   W240             | W300             |", "   W241             |", "   W299             |"};
    // A page number beyond the end gives an empty page with nothing to follow, not an error.
    QTest::newRow("N=241, past the last page") << numbered(241) << 3 << 0 << false << QList<int>{} << QStringList{};
    QTest::newRow("empty list") << QStringList{} << 1 << 0 << false << QList<int>{} << QStringList{};

    // 61 lines are the fewest that put a second cell beside the heading, where the shift can be
    // seen.
    QStringList headed = numbered(61);
    headed[0] = "--(postérieures)--";
    QTest::newRow("an 18-character heading pushes its row two characters on")
        << headed << 1 << 60 << false << QList<int>{1, 2}
        << QStringList{"   --(POSTÉRIEURES)-- | W060             |", "   W001             |"};
}

void TestPrintLayout::pages()
{
    QFETCH(QStringList, lines);
    QFETCH(int, page);
    QFETCH(int, rows);
    QFETCH(bool, morePages);
    QFETCH(QList<int>, probed);
    QFETCH(QStringList, texts);

    const PageContent content = printlayout::pageContent(lines, page);
    // The number of rows is checked first, because at() below needs each probed row to exist.
    QCOMPARE(content.rows.size(), rows);
    QCOMPARE(content.morePages, morePages);
    // probed and texts are read in pairs, so a data row must give one text for each probed row; a
    // text too many would go unchecked.
    for (qsizetype i = 0; i < probed.size(); ++i) {
        const printlayout::PrintedRow &row = content.rows.at(probed.at(i) - 1);
        QCOMPARE(row.text, texts.at(i));
        QCOMPARE(row.y, 18 * probed.at(i));
    }
}

void TestPrintLayout::cellText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("row");

    QTest::newRow("a word in capitals, padded to 16") << "mot"
                                                      << "   MOT              |";
    QTest::newRow("accented letters in capitals") << "école"
                                                  << "   ÉCOLE            |";
    QTest::newRow("ligature and cedilla") << "cœur reçu"
                                          << "   CŒUR REÇU        |";
    QTest::newRow("heading") << "rallonges de"
                             << "   RALLONGES DE     |";
    QTest::newRow("indented word keeps its blanks") << "     arbre"
                                                    << "        ARBRE       |";
    // The 20 blanks are 3 of margin, 16 of the cell and 1 before the bar.
    QTest::newRow("empty line: 16 blanks") << ""
                                           << "                    |";
    QTest::newRow("exactly 16: no padding") << "abcdefghijklmnop"
                                            << "   ABCDEFGHIJKLMNOP |";
    QTest::newRow("longer than 16: not cut") << "--(intégrales)--xy"
                                             << "   --(INTÉGRALES)--XY |";
}

void TestPrintLayout::cellText()
{
    QFETCH(QString, line);
    QFETCH(QString, row);
    const PageContent content = printlayout::pageContent({line}, 1);
    QCOMPARE(content.rows.size(), 1);
    QCOMPARE(content.rows.first().text, row);
    QCOMPARE(content.rows.first().y, 18);
}

// Every full page draws its rows at 18, 36, … 1080, each of 3 + 4 × 16 + 3 × 3 + 2 characters.
void TestPrintLayout::rowsStepDownTheRows()
{
    // 481 lines fill two pages and start a third. The loop stops at page 2, since the third has a
    // single row of one cell.
    const QStringList lines = numbered(481);
    for (int page = 1; page <= 2; ++page) {
        const PageContent content = printlayout::pageContent(lines, page);
        QCOMPARE(content.rows.size(), 60);
        for (int k = 1; k <= 60; ++k) {
            QCOMPARE(content.rows.at(k - 1).y, 18 * k);
            // The sum is 3 blanks of margin, four cells of 16, three separators of 3 between them
            // and the closing blank and bar: 3 + 64 + 9 + 2 = 78. It holds because no line here is
            // longer than 16 characters.
            QCOMPARE(content.rows.at(k - 1).text.size(), 78);
        }
        QCOMPARE(content.rows.last().y, 1080);
    }
}

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
