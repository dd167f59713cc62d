#include "pdftext.h"
#include "results/printlayout.h"
#include "testfiles.h"
#include "ui/printpage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace verbulon;

namespace {

QStringList numbered(int count)
{
    return numberedLines(QStringLiteral("mot"), count);
}

// Prints the list into a PDF the way a job does: page after page while the callback asks.
int printToPdf(const QString &path, const QStringList &lines)
{
    QPdfWriter writer(path);
    ui::usePrintableArea(writer);
    QPainter painter(&writer);
    qint16 pagesPrinted = 0;
    const bool produced =
        ui::producePages(painter, writer, [&](QPainter &page) { return ui::printListPage(page, lines, pagesPrinted); });
    painter.end();
    return produced ? pagesPrinted : -1;
}

constexpr double pointsPerUnit = 72.0 / 100; // a hundredth of an inch
constexpr double charWidth = 7.2;            // Courier New 12: 0.6 em

} // namespace

class TestPrintPage : public QObject
{
    Q_OBJECT

private slots:
    void twoPagesReadBack();
    void rowsAtTheirPlaces();
};

// A two-page list: what pdftotext reads is the rows of the page layout, page by page.
void TestPrintPage::twoPagesReadBack()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    QStringList lines = numbered(301);
    lines[0] = QStringLiteral("--(postérieures)--");
    lines[1] = QString();
    QCOMPARE(printToPdf(pdf, lines), 2);

    const QList<QStringList> pages = pdfRows(pdf);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).size(), 60);
    QCOMPARE(pages.at(0).first(), QStringLiteral("--(POSTÉRIEURES)-- | MOT60 | MOT120 | MOT180 |"));
    QCOMPARE(pages.at(0).at(1), QStringLiteral("| MOT61 | MOT121 | MOT181 |"));
    QCOMPARE(pages.at(0).last(), QStringLiteral("MOT59 | MOT119 | MOT179 | MOT239 |"));
    QCOMPARE(pages.at(1).size(), 60);
    QCOMPARE(pages.at(1).first(), QStringLiteral("MOT240 | MOT300 |"));
    QCOMPARE(pages.at(1).last(), QStringLiteral("MOT299 |"));
    // Every row as the layout gives it.
    for (int page = 1; page <= 2; ++page) {
        const printlayout::PageContent content = printlayout::pageContent(lines, page);
        for (qsizetype k = 0; k < content.rows.size(); ++k)
            QCOMPARE(pages.at(page - 1).at(k), content.rows.at(k).text.simplified());
    }
}

// Row k stands 18 × k hundredths of an inch below the top of the printable area (a PDF has no
// margin of its own), its text from the left edge after three blanks, in a fixed pitch.
void TestPrintPage::rowsAtTheirPlaces()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    QCOMPARE(printToPdf(pdf, numbered(240)), 1);
    const QList<QList<PdfWord>> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 1);

    QMap<QString, PdfWord> byText;
    for (const PdfWord &word : pages.first())
        byText.insert(word.text, word);
    const auto checkAt = [&](const QString &text, int row, int column) {
        QVERIFY2(byText.contains(text), qPrintable(text));
        const PdfWord word = byText.value(text);
        QVERIFY2(std::abs(word.yMin - 18 * row * pointsPerUnit) < 0.5, qPrintable(text));
        // Three blanks, then 19 characters (cell and " | ") per column.
        QVERIFY2(std::abs(word.xMin - (3 + 19 * (column - 1)) * charWidth) < 0.5, qPrintable(text));
    };
    checkAt(QStringLiteral("MOT0"), 1, 1);
    checkAt(QStringLiteral("MOT1"), 2, 1);
    checkAt(QStringLiteral("MOT59"), 60, 1);
    checkAt(QStringLiteral("MOT60"), 1, 2);
    checkAt(QStringLiteral("MOT239"), 60, 4);
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
