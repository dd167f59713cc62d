/*
 * Checks the arithmetic behind the window's layouts with plain numbers and no window on screen:
 * units to pixels, the layout told from a size, the panel's positions, the client area left by a
 * frame, and the place kept on the screen. The functions are called with values in and a value
 * out, so the tests share no state and can run in any order. Most take their cases from a table,
 * and a last one compares the rows of the theme table with each other.
 */
#include "app/layouttoggle.h"
#include "app/layoutunits.h"
#include "app/themes.h"
#include "app/windowframe.h"

#include <QtTest>
#include <optional>

using namespace verbulon;

// QTest columns and QFETCH carry their values through QVariant, which has to know these two types.
// The declarations must stand before their first use as a column.
Q_DECLARE_METATYPE(verbulon::Layout)
Q_DECLARE_METATYPE(std::optional<QMargins>)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void layouts_data();
    void layouts();
    void placementAt120Dpi();
    void clientSizes_data();
    void clientSizes();
    void countedFrame_data();
    void countedFrame();
    void keptOnScreen_data();
    void keptOnScreen();
    void themesShareRows();
};

void TestLayout::pixels_data()
{
    QTest::addColumn<float>("units");
    QTest::addColumn<float>("unit");
    QTest::addColumn<int>("pixels");

    QTest::newRow("96 dpi") << 371.0f << 1.0f << 371;
    // The 120 dpi unit is a little under 1.25: 738 × 1.25 would be 922.5, while 916 points to a
    // unit near 1.241. The other rows at this unit agree, with 373 giving 463.
    QTest::newRow("120 dpi, wide width") << 738.0f << layoutUnit(36) << 916;
    QTest::newRow("120 dpi, Label7 left") << 373.0f << layoutUnit(36) << 463;
    QTest::newRow("120 dpi, Label7 top") << 30.0f << layoutUnit(36) << 37;
    // A value halfway between two pixels goes to the even one: 2.5 becomes 2 and 3.5 becomes 4.
    // Rounding halves up would give 3 in this row and pass the next one.
    QTest::newRow("half rounds to even, down") << 1.0f << 2.5f << 2;
    QTest::newRow("half rounds to even, up") << 1.0f << 3.5f << 4;
}

void TestLayout::pixels()
{
    QFETCH(float, units);
    QFETCH(float, unit);
    QFETCH(int, pixels);
    QCOMPARE(toPixels(units, unit), pixels);
}

void TestLayout::layouts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("unit");
    QTest::addColumn<Layout>("layout");

    QTest::newRow("compact at start") << 371 << 287 << 1.0f << Layout::Compact;
    QTest::newRow("compact after the toggle") << 372 << 287 << 1.0f << Layout::Compact;
    QTest::newRow("wide") << 738 << 287 << 1.0f << Layout::Wide;
    QTest::newRow("tall") << 371 << 540 << 1.0f << Layout::Tall;
    // The limits themselves belong to no layout: 500 is neither narrow nor wide, and in the next
    // row 480 is neither low nor high.
    QTest::newRow("width exactly 500: none") << 500 << 540 << 1.0f << Layout::None;
    QTest::newRow("height exactly 480, narrow: none") << 371 << 480 << 1.0f << Layout::None;
    // Sizes in real pixels with the unit that goes with them: 461, 916 and 670 are the 371, 738
    // and 540 of the rows above at this scale.
    QTest::newRow("120 dpi compact") << 461 << 356 << layoutUnit(36) << Layout::Compact;
    QTest::newRow("120 dpi wide") << 916 << 356 << layoutUnit(36) << Layout::Wide;
    QTest::newRow("120 dpi tall") << 461 << 670 << layoutUnit(36) << Layout::Tall;
}

void TestLayout::layouts()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, unit);
    QFETCH(Layout, layout);
    QCOMPARE(currentLayout(width, height, unit, unit), layout);
}

void TestLayout::placementAt120Dpi()
{
    const float unit = layoutUnit(36);
    QMap<QString, QPoint> wide;
    // Horizontal and vertical positions are converted one by one from units, so rounding errors do
    // not add up from control to control.
    for (const Placement &place : criteriaPlacement(wideBase))
        wide.insert(place.control, {toPixels(float(place.units.x()), unit), toPixels(float(place.units.y()), unit)});
    QCOMPARE(wide.value("Label7"), QPoint(463, 37));
    QCOMPARE(wide.value("Combo1"), QPoint(toPixels(537, unit), toPixels(27, unit)));
    QCOMPARE(wide.value("_oblig_6"), QPoint(toPixels(512, unit), toPixels(181, unit)));
    // The map is keyed by name, so a control listed twice would make it smaller than 25.
    QCOMPARE(wide.size(), 25);
}

void TestLayout::clientSizes_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QMargins>("frame"); // left, top, right, bottom
    QTest::addColumn<QSize>("client");

    const QMargins none;
    const QMargins titleBar(1, 20, 1, 1); // a thin border and a title bar
    const QMargins thick(8, 31, 8, 8);
    QTest::newRow("no frame: compact at start") << QSize(371, 287) << none << QSize(371, 287);
    QTest::newRow("no frame: wide") << QSize(738, 287) << none << QSize(738, 287);
    // The frame is taken off on both sides: 371 - 1 - 1 = 369 wide and 287 - 20 - 1 = 266 high.
    QTest::newRow("title bar: compact at start") << QSize(371, 287) << titleBar << QSize(369, 266);
    QTest::newRow("title bar: wide") << QSize(738, 287) << titleBar << QSize(736, 266);
    QTest::newRow("title bar: tall") << QSize(371, 540) << titleBar << QSize(369, 519);
    QTest::newRow("title bar: compact after the toggle") << QSize(372, 287) << titleBar << QSize(370, 266);
    QTest::newRow("thick frame: compact at start") << QSize(371, 287) << thick << QSize(355, 248);
    QTest::newRow("thick frame: tall") << QSize(371, 540) << thick << QSize(355, 501);
    QTest::newRow("uneven sides") << QSize(371, 287) << QMargins(3, 24, 5, 2) << QSize(363, 261);
    // The sides take 30 of a width of 20, and the result stops at 1 instead of -10. The height is
    // worked out on its own: 287 - 21 = 266.
    QTest::newRow("frame wider than the window: one pixel")
        << QSize(20, 287) << QMargins(15, 20, 15, 1) << QSize(1, 266);
}

void TestLayout::clientSizes()
{
    QFETCH(QSize, outer);
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    QCOMPARE(clientSizeFor(outer, frame), client);
}

void TestLayout::countedFrame_data()
{
    QTest::addColumn<QMargins>("measured"); // Qt's measure of the window around the client
    QTest::addColumn<bool>("x11");
    QTest::addColumn<std::optional<QMargins>>("stated"); // _NET_FRAME_EXTENTS
    QTest::addColumn<bool>("mayHoldShadow");             // a frame window with an alpha channel
    QTest::addColumn<QMargins>("counted");

    const QMargins shadowed(38, 59, 38, 38); // weston's frame window, its shadow included
    const QMargins openbox(1, 22, 1, 5);
    const QMargins twm(2, 24, 2, 2);
    // Columns need the exact type, so an absent value is this typed optional, and margins are
    // wrapped in std::optional before they go into the row.
    const std::optional<QMargins> none;
    // Stated extents win over the measure on X11. Here both agree; the two rows below make them
    // differ, once with a measure of zero and once with one that includes a shadow.
    QTest::newRow("X11, extents stated") << openbox << true << std::optional(openbox) << false << openbox;
    QTest::newRow("X11, extents stated, Qt's measure stale")
        << QMargins() << true << std::optional(openbox) << false << openbox;
    QTest::newRow("X11, extents stated by a compositing manager")
        << shadowed << true << std::optional(openbox) << false << openbox;
    QTest::newRow("X11, no extents, plain frame: Qt's measure") << twm << true << none << false << twm;
    // The same measure is counted as nothing here, because frame and shadow cannot be told apart;
    // with a plain frame, as in the row above, it is taken whole.
    QTest::newRow("X11, no extents, frame with alpha: the shadow is not frame")
        << shadowed << true << none << true << QMargins();
    QTest::newRow("X11, no window manager") << QMargins() << true << none << false << QMargins();
    // Away from X11 the measure is taken as it is.
    QTest::newRow("Wayland: Qt's own title bar")
        << QMargins(0, 30, 0, 0) << false << none << false << QMargins(0, 30, 0, 0);
    QTest::newRow("offscreen") << QMargins() << false << none << false << QMargins();
}

void TestLayout::countedFrame()
{
    QFETCH(QMargins, measured);
    QFETCH(bool, x11);
    QFETCH(std::optional<QMargins>, stated);
    QFETCH(bool, mayHoldShadow);
    QFETCH(QMargins, counted);
    QCOMPARE(frameToCount(measured, x11, stated, mayHoldShadow), counted);
}

void TestLayout::keptOnScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QPoint>("place");

    // A screen of 1024 × 768 under a panel 24 high.
    QTest::newRow("fits: stays") << QRect(100, 100, 738, 287) << QPoint(100, 100);
    // Pulled back just enough: 1024 - 738 = 286, with the height untouched.
    QTest::newRow("wide layout past the right edge") << QRect(327, 240, 738, 287) << QPoint(286, 240);
    // The usable area ends at 24 + 744 = 768, so the top goes to 768 - 540 = 228.
    QTest::newRow("tall layout past the bottom") << QRect(327, 400, 371, 540) << QPoint(327, 228);
    QTest::newRow("touching the edges") << QRect(286, 228, 738, 540) << QPoint(286, 228);
    // Lining up the far edges would give 1024 - 1100 = -76 and 768 - 900 = -132. The near edges
    // have the last word, so the title bar stays within reach.
    QTest::newRow("larger than the screen: top-left corner on it") << QRect(500, 500, 1100, 900) << QPoint(0, 24);
    QTest::newRow("above the panel") << QRect(10, 0, 371, 287) << QPoint(10, 24);
}

void TestLayout::keptOnScreen()
{
    QFETCH(QRect, outer);
    QFETCH(QPoint, place);
    QCOMPARE(placeWithin(outer, QRect(0, 24, 1024, 744)), place);
}

// Within a theme the six criteria-panel labels share one colour; themes 1 and 4 differ only in
// the window and the button backgrounds.
void TestLayout::themesShareRows()
{
    // Entries 3 to 7 are compared with entry 2, which makes the six labels; entries 0 and 1 may
    // have colours of their own.
    for (int i = 0; i < themeCount; ++i)
        for (std::size_t label = 3; label < 8; ++label)
            QCOMPARE(theme(i).labelText[label], theme(i).labelText[2]);
    QCOMPARE(theme(1).labelText, theme(4).labelText);
    QCOMPARE(theme(1).buttonText, theme(4).buttonText);
    QVERIFY(theme(1).window != theme(4).window);
    QVERIFY(theme(1).buttonBackground != theme(4).buttonBackground);
}

// No window is opened, so an application object without a GUI is enough, and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
