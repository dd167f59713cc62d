/*
 * Checks the rectangle besideOwner proposes for a window next to its owner, with plain rectangles
 * in place of real windows and screens. Qt Test runs firstPlace once for each row that
 * firstPlace_data adds, fetching the columns by name. The expected place leaves out the window's
 * own frame margins, yet the place with its frame must still lie on the screen.
 */
#include "ui/largelist.h"

#include <QtTest>

using verbulon::ui::besideOwner;

class TestLargeList : public QObject
{
    Q_OBJECT

private slots:
    void firstPlace_data();
    void firstPlace();
};

void TestLargeList::firstPlace_data()
{
    QTest::addColumn<QRect>("owner"); // its frame
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("place");

    const QRect screen(0, 0, 1280, 1024);
    // The owner ends at 454 + 371 = 825. The place starts 8 further on, at 833, and stops 8 short
    // of the screen's edge: 1280 - 8 - 833 = 439 wide instead of 720.
    QTest::newRow("owner centred: right, as wide as the room")
        << QRect(454, 368, 371, 287) << QMargins() << screen << QRect(833, 368, 439, 480);
    QTest::newRow("owner at the left edge: right, full size")
        << QRect(0, 0, 371, 287) << QMargins() << screen << QRect(379, 0, 720, 480);
    QTest::newRow("owner at the right edge: left")
        << QRect(909, 100, 371, 287) << QMargins() << screen << QRect(181, 100, 720, 480);
    QTest::newRow("owner low: raised to end on the screen")
        << QRect(0, 900, 371, 287) << QMargins() << screen << QRect(379, 544, 720, 480);
    QTest::newRow("no room either side: over the owner, on the screen")
        << QRect(214, 156, 371, 287) << QMargins() << QRect(0, 0, 800, 600) << QRect(39, 120, 720, 480);
    QTest::newRow("screen smaller than the window: the screen")
        << QRect(0, 0, 371, 287) << QMargins() << QRect(0, 0, 640, 400) << QRect(0, 0, 640, 400);
    const QMargins titled(2, 20, 2, 2);
    QTest::newRow("framed: the frame beside and level with the owner's")
        << QRect(0, 0, 371, 287) << titled << screen << QRect(381, 20, 720, 480);
    // The bottom margin counts too: 1024 - 2 - 480 = 542, where the unframed row above gives 544.
    QTest::newRow("framed, low: the frame ends on the screen")
        << QRect(0, 900, 371, 287) << titled << screen << QRect(381, 542, 720, 480);
    QTest::newRow("framed, no room either side: over the owner")
        << QRect(214, 156, 371, 287) << titled << QRect(0, 0, 800, 600) << QRect(39, 118, 720, 480);
    QTest::newRow("second screen") << QRect(1300, 50, 371, 287) << QMargins() << QRect(1280, 0, 1920, 1080)
                                   << QRect(1679, 50, 720, 480);
}

void TestLargeList::firstPlace()
{
    QFETCH(QRect, owner);
    QFETCH(QMargins, frame);
    QFETCH(QRect, screen);
    QFETCH(QRect, place);

    const QRect got = besideOwner(owner, frame, screen, QSize(720, 480), 300);
    QCOMPARE(got, place);
    // Holds for every row, whatever place it expects; a frame that exactly fills the screen still
    // counts as contained.
    QVERIFY(screen.contains(got.marginsAdded(frame)));
}

QTEST_GUILESS_MAIN(TestLargeList)
#include "tst_largelist.moc"
