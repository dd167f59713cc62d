/*
 * Drives the main window as a user would, by typing, clicking and tabbing, then compares what it
 * shows: colours, geometry, focus, result lines, stored settings and recorded messages. A slot
 * ending in _data fills the table of cases for the slot of the same name, which QTest runs once
 * per row. Tests build their window with makeWindow() on the fixture store; storeFailureAtStart()
 * alone builds its own, on a directory without one. Settings go through the file named by the
 * WindowTest, so a value written with stored() has to be there before the window is built.
 */
#include "app/frmmain.h"
#include "app/layouttoggle.h"
#include "app/messagebox.h"
#include "app/themes.h"
#include "fixturestore.h"
#include "ui/picturebox.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace verbulon;

namespace {

// Reads the palette the widget holds for its current state, not painted pixels, so it also works
// for a label that is hidden.
QColor colourOf(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// Sum of the differences in the three channels, from 0 for equal colours to 765 for black against
// white. Between (166, 217, 128) and white it is 89 + 38 + 127 = 254. Alpha plays no part.
int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The first and last rows of an image, between the given columns and rows, that hold a pixel of
// text: nearer the text colour than the background. {-1, -1} when there is none.
std::pair<int, int> inkRows(const QImage &image, QRect area, const QColor &text, const QColor &background)
{
    // Minus one marks "no row yet". The first row is set once and the last moves on with each row
    // that holds text, so blank rows in between, as under an accent, do not split the span.
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothed edge pixels go to the nearer colour, and a tie counts as background. With
            // 254 between the two colours, a pixel on the line between them is text when it is
            // less than 127 from the text colour.
            if (distance(pixel, text) < distance(pixel, background)) {
                if (first < 0)
                    first = y;
                last = y;
                // One pixel settles the row; the rest of its columns need no look.
                break;
            }
        }
    }
    return {first, last};
}

// The controls that Tab (or Shift+Tab) reaches from the entry box, in order, until it comes back.
QList<QWidget *> focusChain(const ui::MainWindowUi &c, bool forward)
{
    // The window must be active before this call: otherwise there may be no focus widget, and the
    // loop below would send its key to a null pointer. Callers wait for the activation first.
    c.SaisieCBox->setFocus(Qt::TabFocusReason);
    QList<QWidget *> chain;
    // A bound, so that a chain that loops without passing the entry box ends in a warning and not
    // in an endless test.
    for (int i = 0; i < 200; ++i) {
        // The key goes to whichever control has the focus now, so each step starts from where the
        // last one led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget *reached = QApplication::focusWidget();
        // The entry box closes the ring and is left out of the list, which lets the forward and
        // backward lists be compared as exact mirrors.
        if (reached == c.SaisieCBox)
            return chain;
        chain << reached;
    }
    qWarning("the focus never came back to the entry box");
    return chain;
}

// Tells by geometry alone whether part of the control lies inside its window; one shared pixel is
// enough. A control at x 373 in a window 371 wide is out of sight although Qt counts it as
// visible. Whether it is hidden or covered is not looked at.
bool inSight(const QWidget *control)
{
    const QWidget *window = control->window();
    return QRect(control->mapTo(window, QPoint()), control->size()).intersects(window->rect());
}

} // namespace

// The fixture store lives as long as the test object and serves all the cases, while the
// WindowTest is renewed for each of them.
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before and cleanup() after each test function, and for a table-driven one
    // around each row.
    void init();
    void cleanup();

    void conjugatedFormsAtStart_data();
    void conjugatedFormsAtStart();
    void storedThemeAtStart_data();
    void storedThemeAtStart();
    void pickTheme_data();
    void pickTheme();
    void startUpState();
    void layoutToggle_data();
    void layoutToggle();
    void compactShowsNoCriteria_data();
    void compactShowsNoCriteria();
    void toggleFocusOnCurrentCell();
    void focusChainInSight_data();
    void focusChainInSight();
    void returnPressesButton_data();
    void returnPressesButton();
    void labelTextWhole_data();
    void labelTextWhole();
    void wordCheck_data();
    void wordCheck();
    void resultFontSizeKept();
    void countHiddenAfterCheck();
    void longerWordButtons_data();
    void longerWordButtons();
    void storeFailureAtStart();
    void quit();

private:
    // A location with an empty directory, such as the default one, stands for the fixture store.
    std::unique_ptr<FrmMain> makeWindow(StoreLocation location = {});
    QSettings stored() const;

    // Optional so that it can be destroyed and built again between cases. It holds a value only
    // from init() to cleanup(), and stored() reads it without a check.
    std::optional<WindowTest> m_test;
    FixtureStore m_store;
};

void TestFrmMain::init()
{
    m_test.emplace();
}

void TestFrmMain::cleanup()
{
    // Runs after a failed test too. The windows are locals of the test functions, so they are gone
    // before the WindowTest they ran under.
    m_test.reset();
}

std::unique_ptr<FrmMain> TestFrmMain::makeWindow(StoreLocation location)
{
    auto window = std::make_unique<FrmMain>(location.directory.isEmpty() ? m_store.location() : location, QString());
    window->show();
    // A window that is not exposed in time gives a warning only; the test goes on, and its own
    // comparisons decide.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

// Opens the settings file anew at each call. In stored().setValue(...) the temporary dies at the
// end of the statement and writes its change out then, so the window built next can read it.
QSettings TestFrmMain::stored() const
{
    return QSettings(m_test->settingsFile(), QSettings::IniFormat);
}

void TestFrmMain::conjugatedFormsAtStart_data()
{
    QTest::addColumn<QString>("foc"); // "" : nothing stored
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("focAfterLoad");

    QTest::newRow("first start") << "" << true << "1";
    QTest::newRow("included") << "1" << true << "1";
    QTest::newRow("left out") << "0" << false << "0";
    // A number other than 0 or 1 unticks the box but stays in the file as it was, whereas the text
    // in the next row is replaced by "1".
    QTest::newRow("any other number leaves them out") << "2" << false << "2";
    QTest::newRow("not a number: the default") << "oui" << true << "1";
}

void TestFrmMain::conjugatedFormsAtStart()
{
    QFETCH(QString, foc);
    QFETCH(bool, ticked);
    QFETCH(QString, focAfterLoad);
    // The empty string leaves the key out altogether, which is the case of a first start; storing
    // an empty value would be another case.
    if (!foc.isEmpty())
        stored().setValue(QStringLiteral("ruvazo/foc"), foc);

    const auto window = makeWindow();
    QCOMPARE(window->controls().ChkFormesConjuguees->isChecked(), ticked);
    // The window answers the opposite question to the check box: ticked means included, so nothing
    // is excluded.
    QCOMPARE(window->excludeConjugatedForms(), !ticked);
    // Loading writes the setting back: on a first start the file holds "1" afterwards, although
    // nobody touched the box.
    QCOMPARE(stored().value(QStringLiteral("ruvazo/foc")).toString(), focAfterLoad);
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/asd")));
}

// Index 5 is the fallback for an absent, out-of-range or unreadable value, so three of the rows
// expect the same colour.
void TestFrmMain::storedThemeAtStart_data()
{
    QTest::addColumn<QString>("asd");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("window");

    QTest::newRow("nothing stored: Printemps") << "" << 5 << QColor(166, 217, 128);
    QTest::newRow("Rouille") << "3" << 3 << QColor(210, 180, 140);
    QTest::newRow("out of range: Printemps") << "9" << 5 << QColor(166, 217, 128);
    QTest::newRow("not a number: Printemps") << "x" << 5 << QColor(166, 217, 128);
}

void TestFrmMain::storedThemeAtStart()
{
    QFETCH(QString, asd);
    QFETCH(int, theme);
    QFETCH(QColor, window);
    if (!asd.isEmpty())
        stored().setValue(QStringLiteral("ruvazo/asd"), asd);

    const auto frm = makeWindow();
    // The fetched colour takes the name "window" here, so the window itself is called frm.
    QCOMPARE(colourOf(frm.get(), QPalette::Window), window);
    // Exactly one of the six theme actions may be ticked, so the five others are checked as well.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(frm->controls().aaa[std::size_t(i)]->isChecked(), i == theme);
    // Unlike the check box setting, a theme value is not corrected at start: "9" is still "9" in
    // the file, and an absent key stays absent, which reads back as an empty string.
    QCOMPARE(stored().value(QStringLiteral("ruvazo/asd")).toString(), asd);
}

void TestFrmMain::pickTheme_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("buttonBackground");
    QTest::addColumn<QColor>("buttonText");
    QTest::addColumn<QColor>("label1");
    QTest::addColumn<QColor>("label9");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QColor>("label8");
    QTest::addColumn<QColor>("count");

    const QColor goldenrod(250, 250, 210), black(0, 0, 0), white(255, 255, 255), wheat(237, 213, 180);
    const QColor violet(148, 0, 211), dim(105, 105, 105);
    // The values follow the order of the columns: index, window, button background, button text,
    // then the five label colours. QTest matches them by position, so a new column needs a value
    // at the same place in every row.
    QTest::newRow("Saumon") << 0 << QColor(197, 135, 129) << goldenrod << black << white << white << white << white
                            << white;
    QTest::newRow("Gris-Vert") << 1 << QColor(124, 114, 90) << QColor(250, 250, 169) << black << wheat << wheat << wheat
                               << wheat << wheat;
    QTest::newRow("Beige") << 2 << QColor(222, 208, 126) << goldenrod << black << violet << violet << violet << violet
                           << QColor(0, 64, 0);
    QTest::newRow("Rouille") << 3 << QColor(210, 180, 140) << goldenrod << QColor(128, 0, 0) << white << dim << dim
                             << black << black;
    QTest::newRow("Bleu de gris") << 4 << QColor(134, 153, 142) << goldenrod << black << wheat << wheat << wheat
                                  << wheat << wheat;
    QTest::newRow("Printemps") << 5 << QColor(166, 217, 128) << white << black << black << dim << QColor(95, 95, 95)
                               << white << white;
}

void TestFrmMain::pickTheme()
{
    QFETCH(int, index);
    QFETCH(QColor, window);
    QFETCH(QColor, buttonBackground);
    QFETCH(QColor, buttonText);
    QFETCH(QColor, label1);
    QFETCH(QColor, label9);
    QFETCH(QColor, panel);
    QFETCH(QColor, label8);
    QFETCH(QColor, count);

    {
        // The inner block destroys this window before the second one is built, so the restart
        // below has to take the theme from the settings and not from a window still alive.
        const auto frm = makeWindow();
        const ui::MainWindowUi &c = frm->controls();
        // Start from another theme, so that every colour has to change.
        c.aaa[std::size_t((index + 3) % 6)]->trigger();
        // For index 5 the theme set just before is (5 + 3) % 6 = 2. A shift of 3 in a ring of 6
        // never lands on the index itself, so this trigger is a real change.
        c.aaa[std::size_t(index)]->trigger();

        QCOMPARE(colourOf(frm.get(), QPalette::Window), window);
        for (const QPushButton *button :
             {c.Rverifier, c.RCommand7, c.RCommand5, c.RCommand11, c.RCommand10, c.RCommand9, c.RImp, c.RCommand1,
              c.RCommand2, c.RCommand3, c.Button1, c.Button2}) {
            QCOMPARE(colourOf(button, QPalette::Button), buttonBackground);
            QCOMPARE(colourOf(button, QPalette::ButtonText), buttonText);
        }
        QCOMPARE(colourOf(c.Label1, QPalette::WindowText), label1);
        QCOMPARE(colourOf(c.Label9, QPalette::WindowText), label9);
        // These six labels share the single "panel" colour; the other labels each have a column of
        // their own.
        for (const QLabel *label : {c.Label7, c.Label5, c.Label6, c.Label2, c.Label3, c.Label4})
            QCOMPARE(colourOf(label, QPalette::WindowText), panel);
        QCOMPARE(colourOf(c.Label8, QPalette::WindowText), label8);
        QCOMPARE(colourOf(c.nb_anag, QPalette::WindowText), count);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(c.aaa[std::size_t(i)]->isChecked(), i == index);
        // The number is saved when the theme is picked, while the window is still open, and not
        // only when it closes.
        QCOMPARE(stored().value(QStringLiteral("ruvazo/asd")).toString(), QString::number(index));
    }
    // The next start restores it.
    const auto restarted = makeWindow();
    QCOMPARE(colourOf(restarted.get(), QPalette::Window), window);
    QVERIFY(restarted->controls().aaa[std::size_t(index)]->isChecked());
}

void TestFrmMain::startUpState()
{
    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    QCOMPARE(frm->windowTitle(), QStringLiteral("Verbulon"));
    // The outer size, frame included. The client area is smaller wherever the platform draws a
    // frame.
    QCOMPARE(frm->frameGeometry().size(), QSize(371, 287));
    // One layout unit is one pixel here. The positions in layoutToggle_data() are compared as
    // plain pixels and hold only with this unit.
    QCOMPARE(frm->uniteH(), 1.0f);
    QStringList lengths;
    // Fourteen entries, 2 to 15, the same in both boxes; the two differ only in the one selected
    // at start.
    for (int i = 2; i <= 15; ++i)
        lengths << QString::number(i);
    for (const QComboBox *combo : {c.Combo1, c.Combo2})
        QCOMPARE(itemsOf(combo), lengths);
    QCOMPARE(c.Combo1->currentText(), QStringLiteral("2"));
    QCOMPARE(c.Combo2->currentText(), QStringLiteral("15"));
    QVERIFY(frm->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(frm->windowFlags() & Qt::WindowMaximizeButtonHint));

    c.SaisieCBox->setFocus();
    // Seventeen letters are typed and fifteen stay: the "p" and the "q" are dropped. Fifteen is
    // also the highest entry of the two length boxes.
    QTest::keyClicks(c.SaisieCBox, QStringLiteral("abcdefghijklmnopq"));
    QCOMPARE(c.SaisieCBox->currentText(), QStringLiteral("abcdefghijklmno"));
}

// Each click moves one step round the ring compact, wide, tall, compact, so three clicks come back
// to compact and a fourth to wide again.
void TestFrmMain::layoutToggle_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("combo1");
    QTest::addColumn<QPoint>("label7");
    QTest::addColumn<QPoint>("oblig6");
    QTest::addColumn<QPoint>("interdit0");
    QTest::addColumn<QPoint>("rcommand2");
    QTest::addColumn<QString>("focus");

    // At start the panel already stands at its wide places: Label7 at x 373 lies just beyond a
    // window 371 wide. The first click therefore only widens the window, and the row below keeps
    // the same five positions.
    QTest::newRow("start") << 0 << QSize(371, 287) << "Plus >>" << QPoint(537, 27) << QPoint(373, 30)
                           << QPoint(512, 181) << QPoint(555, 181) << QPoint(381, 221) << "SaisieCBox";
    QTest::newRow("wide") << 1 << QSize(738, 287) << "Moins <<" << QPoint(537, 27) << QPoint(373, 30)
                          << QPoint(512, 181) << QPoint(555, 181) << QPoint(381, 221) << "TextType";
    // The panel moves as one block under the rest, 367 to the left and 247 down: Combo1 goes from
    // (537, 27) to (170, 274) and Label7 from (373, 30) to (6, 277).
    QTest::newRow("tall") << 2 << QSize(371, 540) << "Moins <<" << QPoint(170, 274) << QPoint(6, 277)
                          << QPoint(145, 428) << QPoint(188, 428) << QPoint(14, 468) << "TextType";
    // Back at its start-up places, out of sight to the right.
    QTest::newRow("compact again") << 3 << QSize(372, 287) << "Plus >>" << QPoint(537, 27) << QPoint(373, 30)
                                   << QPoint(512, 181) << QPoint(555, 181) << QPoint(381, 221) << "SaisieCBox";
    // Checks that a second round starts from the same places as the first, with nothing left over
    // from the tall layout.
    QTest::newRow("wide again") << 4 << QSize(738, 287) << "Moins <<" << QPoint(537, 27) << QPoint(373, 30)
                                << QPoint(512, 181) << QPoint(555, 181) << QPoint(381, 221) << "TextType";
}

void TestFrmMain::layoutToggle()
{
    QFETCH(int, clicks);
    QFETCH(QSize, outer);
    QFETCH(QString, caption);
    QFETCH(QPoint, combo1);
    QFETCH(QPoint, label7);
    QFETCH(QPoint, oblig6);
    QFETCH(QPoint, interdit0);
    QFETCH(QPoint, rcommand2);
    QFETCH(QString, focus);

    const auto frm = makeWindow();
    // Without an active window QApplication::focusWidget() is null, and the focus could not be
    // compared.
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    const ui::MainWindowUi &c = frm->controls();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    QCOMPARE(frm->frameGeometry().size(), outer);
    QCOMPARE(c.RCommand1->text(), caption);
    QCOMPARE(c.Combo1->pos(), combo1);
    QCOMPARE(c.Label7->pos(), label7);
    QCOMPARE(c.oblig[6]->pos(), oblig6);
    QCOMPARE(c.interdit[0]->pos(), interdit0);
    QCOMPARE(c.RCommand2->pos(), rcommand2);
    QVERIFY(QApplication::focusWidget());
    // QTest compares the object name, which gives a readable failure, but the name has to be that
    // of the box and not of a part inside it.
    const QWidget *focused = QApplication::focusWidget();
    // The entry box's line edit holds the focus on the box's behalf.
    if (focused->parentWidget() == c.SaisieCBox)
        focused = c.SaisieCBox;
    QCOMPARE(focused->objectName(), focus);

    // The white menu band spans the window.
    QCOMPARE(c.MainMenu1->geometry(), QRect(0, 0, frm->width(), 22));
    // The pixel is taken at the far right end and at half the height of the band, 11 of 22. A band
    // that did not grow when the window was widened would miss it.
    const QImage shot = frm->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 1, 11), QColor(Qt::white));
}

void TestFrmMain::compactShowsNoCriteria_data()
{
    QTest::addColumn<int>("clicks");
    // Three clicks make a full round and six make two. After a round the window is 372 wide and
    // not 371, so the start alone does not cover the compact layout.
    QTest::newRow("at start") << 0;
    QTest::newRow("after a cycle of the toggle") << 3;
    QTest::newRow("after two cycles") << 6;
}

// Whatever the frame takes from the outer size, no control of the criteria panel lies in the
// compact window's client area.
void TestFrmMain::compactShowsNoCriteria()
{
    QFETCH(int, clicks);
    const auto frm = makeWindow();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(frm->controls().RCommand1, Qt::LeftButton);
    // Makes sure the clicks ended in the compact layout; in another one the panel would rightly be
    // in sight.
    QCOMPARE(frm->controls().RCommand1->text(), QStringLiteral("Plus >>"));

    // rect() is the area inside the frame. At a width of 372 without a frame it covers columns 0
    // to 371, and Label7 starts at 373.
    const QRect clientArea = frm->rect();
    const std::vector<Placement> panel = criteriaPlacement(wideBase);
    // With an empty or shortened list the loop below would pass without having looked at the
    // controls.
    QCOMPARE(panel.size(), std::size_t(25));
    for (const Placement &place : panel) {
        // Controls are looked up by object name, so the names in the placement list must match
        // those of the widgets; a mismatch fails with the name in the message.
        const QWidget *control = frm->findChild<QWidget *>(place.control);
        QVERIFY2(control, qPrintable(place.control));
        // Mapped to the window first, since pos() is relative to the parent and would be wrong for
        // a control inside another one.
        const QRect where(control->mapTo(frm.get(), QPoint()), control->size());
        QVERIFY2(!clientArea.intersects(where), qPrintable(place.control));
    }
}

void TestFrmMain::toggleFocusOnCurrentCell()
{
    const auto frm = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    const ui::MainWindowUi &c = frm->controls();
    // Ticked before the click, since it decides where the focus goes: to the first cell here, and
    // to TextType in layoutToggle(), which leaves the box alone.
    c.ChkStructure->setChecked(true);
    QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), c.txtNumber[0]);
}

void TestFrmMain::focusChainInSight_data()
{
    QTest::addColumn<int>("clicks"); // on "Plus >>" before the check
    // At start the panel has not moved yet; after three clicks it has been under the window and
    // back. The tab order has to come out the same both times.
    QTest::newRow("compact, at start") << 0;
    QTest::newRow("compact, back from the tall layout") << 3;
}

// In the compact layout, Tab and Shift+Tab pass by the criteria panel beside the window; the
// controls in sight keep the order they have in the wide layout, where the panel is in sight.
void TestFrmMain::focusChainInSight()
{
    QFETCH(int, clicks);
    const auto frm = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    const ui::MainWindowUi &c = frm->controls();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    const QList<QWidget *> forward = focusChain(c, true);
    const QList<QWidget *> backward = focusChain(c, false);
    // Shift+Tab must walk the same ring the other way round. If only one direction skipped the
    // panel, the lists would differ in length.
    QCOMPARE(backward, QList<QWidget *>(forward.rbegin(), forward.rend()));
    // The first control backwards is the last one forwards, so the toggle button closes the ring
    // in the compact layout.
    QCOMPARE(backward.first(), c.RCommand1);
    // This button belongs to the panel: it is missing here and has to appear in the wide chain
    // further down.
    QVERIFY(!forward.contains(c.RCommand3));
    QVERIFY(forward.contains(c.result));
    // Taken before the next click, because the answer depends on the window's present width.
    // Afterwards the panel would count as in sight too.
    QHash<QWidget *, bool> seenInCompact;
    for (QWidget *control : frm->findChildren<QWidget *>())
        seenInCompact[control] = inSight(control);

    QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    QCOMPARE(currentLayout(frm->width(), frm->height(), frm->uniteH(), frm->uniteV()), Layout::Wide);
    const QList<QWidget *> wide = focusChain(c, true);
    QVERIFY(wide.contains(c.RCommand3));
    QVERIFY(wide.contains(c.txtNumber[14]));
    QList<QWidget *> expected;
    // Keeps the wide order and drops what was out of sight in the compact window. A control
    // missing from the map counts as out of sight, since value() then gives false.
    for (QWidget *control : wide)
        if (seenInCompact.value(control))
            expected << control;
    QCOMPARE(forward, expected);

    // Back in the compact layout through the tall one, the panel is passed by again.
    QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    QTest::mouseClick(c.RCommand1, Qt::LeftButton);
    QCOMPARE(focusChain(c, true), forward);
}

// The key is kept as an int in the table and turned back into a Qt::Key when it is sent.
// Key_Return and Key_Enter are two different keys, so each has a row.
void TestFrmMain::returnPressesButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Return on Anagrammes")
        << "RCommand7" << int(Qt::Key_Return) << QStringList{"MAISON =", "", "MAISON", ""};
    QTest::newRow("Enter on Vérifier") << "Rverifier" << int(Qt::Key_Enter) << QStringList{"   mot valable"};
    QTest::newRow("Space on Vérifier, as before") << "Rverifier" << int(Qt::Key_Space) << QStringList{"   mot valable"};
}

// Tab to a button, then Return or Enter: the button is pressed, once.
void TestFrmMain::returnPressesButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QStringList, lines);

    const auto frm = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    const ui::MainWindowUi &c = frm->controls();
    // Typed in small letters; the expected lines of the anagram search show the word in capitals.
    QTest::keyClicks(c.SaisieCBox, QStringLiteral("maison"));
    auto *target = frm->findChild<QPushButton *>(button);
    int clicks = 0;
    // Counts the clicks apart from the result, since a button pressed twice would leave the same
    // lines and go unnoticed.
    connect(target, &QPushButton::clicked, frm.get(), [&clicks] { ++clicks; });
    // Goes backwards from the entry box with at most 20 steps, so a button that cannot be reached
    // fails at the comparison below and does not hang the test.
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(clicks, 1);
    QCOMPARE(frm->resultModel().lines(), lines);
}

void TestFrmMain::labelTextWhole_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("count"); // else the busy label

    // Two rows for each theme, as the two labels take their colours from different entries and
    // inkRows() depends on the contrast with the background.
    for (int theme = 0; theme < themeCount; ++theme) {
        QTest::addRow("count label, theme %d", theme) << theme << true;
        QTest::addRow("busy label, theme %d", theme) << theme << false;
    }
}

// The count label's text stands at the top of its sunken panel and the busy label's in its
// middle, whole: the rows of text drawn in the label are those of the same text drawn unclipped
// at that place.
void TestFrmMain::labelTextWhole()
{
    QFETCH(int, theme);
    QFETCH(bool, count);

    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    c.aaa[std::size_t(theme)]->trigger();
    QLabel *label = count ? c.nb_anag : c.Label8;
    // Each label is brought up by the window's own call, so it is checked in the state and with
    // the text a search would give it.
    if (count) {
        frm->setCountText(QStringLiteral("12 anagramme(s)"));
        frm->showCount();
    } else {
        frm->showBusy(true);
    }
    const QColor text = colourOf(label, QPalette::WindowText);
    const QColor background = colourOf(frm.get(), QPalette::Window);
    const QImage shown = label->grab().toImage();
    // The area inside the label's frame: the lines of the sunken border must not be taken for rows
    // of text.
    const QRect inside = label->contentsRect();

    // Drawn with room to spare above and below.
    constexpr int spare = 20;
    // Twenty rows are added above and twenty below; the text is then placed against the rectangle
    // that starts at row 20.
    QImage free(inside.width(), inside.height() + 2 * spare, QImage::Format_RGB32);
    free.fill(background);
    {
        QPainter painter(&free);
        painter.setFont(label->font());
        painter.setPen(text);
        painter.drawText(QRect(0, spare, inside.width(), inside.height()), int(label->alignment()), label->text());
    }
    const auto [freeTop, freeBottom] = inkRows(free, free.rect(), text, background);
    // Without this check a drawing with no text at all would be the measure, and minus one would
    // enter the sums below.
    QVERIFY(freeTop >= 0);
    const auto [top, bottom] = inkRows(shown, inside, text, background);
    // Turns a row of the free drawing into a row of the label. With the first text row at 25 and
    // the inside starting at 1, the label must show it at 25 - 20 + 1 = 6.
    QCOMPARE(top, freeTop - spare + inside.top());
    QCOMPARE(bottom, freeBottom - spare + inside.top());
}

void TestFrmMain::wordCheck_data()
{
    QTest::addColumn<bool>("included");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("entryAfter");

    QTest::newRow("small letters") << true << "maison" << QStringList{"   mot valable"} << "maison";
    QTest::newRow("not a word") << true << "maisin" << QStringList{"mot non valide"} << "maisin";
    QTest::newRow("conjugated, included") << true << "mangeais" << QStringList{"   mot valable"} << "mangeais";
    // The same word as in the row above, with the check box as the only difference, so the verdict
    // must come from that setting.
    QTest::newRow("conjugated, left out") << false << "mangeais" << QStringList{"mot non valide"} << "mangeais";
    // The check rewrites the entry: the blanks at both ends go and the apostrophe becomes a blank,
    // so the box then holds "aujourd hui".
    QTest::newRow("apostrophe and outer blanks")
        << true << " aujourd'hui " << QStringList{"mot non valide"} << "aujourd hui";
}

void TestFrmMain::wordCheck()
{
    QFETCH(bool, included);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, entryAfter);

    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    c.ChkFormesConjuguees->setChecked(included);
    c.SaisieCBox->setFocus();
    QTest::keyClicks(c.SaisieCBox, typed);
    QTest::mouseClick(c.Rverifier, Qt::LeftButton);
    QCOMPARE(frm->resultModel().lines(), lines);
    // The view asks for rowCount() while the test reads lines(); the two have to agree, or rows
    // would be missing or empty on screen.
    QCOMPARE(frm->resultModel().rowCount(), lines.size());
    QCOMPARE(c.SaisieCBox->currentText(), entryAfter);
    // An invalid word is told in the result list only, never in a message box.
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

// The size a search sets stays until the next search that passes its early end.
void TestFrmMain::resultFontSizeKept()
{
    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    frm->setResultFontSize(10);
    QCOMPARE(c.result->font().pointSize(), 10);
    // A single letter makes the check end early, before it sets the font, so the 10 set above is
    // still there.
    QTest::keyClicks(c.SaisieCBox, QStringLiteral("m"));
    QTest::mouseClick(c.Rverifier, Qt::LeftButton);
    QCOMPARE(c.result->font().pointSize(), 10);
    QCOMPARE(c.result->font().family(), QStringLiteral("Courier New"));
    // Typing goes on behind the "m", so the entry is now "maison" and the check runs to its end
    // and sets 12.
    QTest::keyClicks(c.SaisieCBox, QStringLiteral("aison"));
    QTest::mouseClick(c.Rverifier, Qt::LeftButton);
    QCOMPARE(c.result->font().pointSize(), 12);
    QCOMPARE(frm->resultModel().lines(), QStringList{"   mot valable"});
}

// "Vérifier" after a search: the count of the search's list goes with the list.
void TestFrmMain::countHiddenAfterCheck()
{
    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    QTest::keyClicks(c.SaisieCBox, QStringLiteral("maison"));
    QTest::mouseClick(c.RCommand7, Qt::LeftButton);
    // The count has to be on screen first, or its absence after the check would prove nothing.
    QVERIFY(c.nb_anag->isVisible());
    QTest::mouseClick(c.Rverifier, Qt::LeftButton);
    QCOMPARE(frm->resultModel().lines(), QStringList{"   mot valable"});
    // isHidden() asks whether the label itself was hidden, which does not depend on the window
    // being shown.
    QVERIFY(c.nb_anag->isHidden());
    // The next search shows its own count again.
    QTest::mouseClick(c.RCommand7, Qt::LeftButton);
    QVERIFY(c.nb_anag->isVisible());
}

void TestFrmMain::longerWordButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("fontSize");

    // An empty count text means that the label must not be visible, and an empty message list that
    // no message box came up.
    QTest::newRow("N+1") << "RCommand5"
                         << "maison" << QStringList{"+S = MAISONS"} << "1 mot(s)" << QStringList{} << 12;
    QTest::newRow("N+1, long joker line: smaller font")
        << "RCommand5"
        << "anagramme?" << QStringList{"ANAGRAMME?", "pas de 10+1", ""} << "" << QStringList{} << 10;
    QTest::newRow("Pivots") << "RCommand10"
                            << "rat" << QStringList{"    pivots ", "---(derriere)---", "    RAT-E", "----(devant)----"}
                            << "1 mot(s)" << QStringList{} << 12;
    // The refusal leaves the list empty and tells why in a message, yet the font size becomes 12:
    // it is set before the joker is refused.
    QTest::newRow("Pivots, joker refused")
        << "RCommand10"
        << "r?t" << QStringList{} << "" << QStringList{"La recherche de pivots n'est pas possible avec un jocker"}
        << 12;
    // The count takes in the four words only, not the five heading lines, which stay even for a
    // group without words.
    QTest::newRow("Rallonges") << "RCommand11"
                               << "ai" << QStringList{"rallonges de",      "2 à 15 lettres :", "--(postérieures)--",
                                                      "--(antérieures)--", "--(intégrales)--", " M-AI-S",
                                                      " M-AI-SON",         " M-AI-SONS",       "MANGE-AI-S"}
                               << "4 rallonges" << QStringList{} << 12;
}

void TestFrmMain::longerWordButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, countText);
    QFETCH(QStringList, messages);
    QFETCH(int, fontSize);

    const auto frm = makeWindow();
    const ui::MainWindowUi &c = frm->controls();
    // Eight is none of the expected sizes, so the 10 or 12 found afterwards must have been set by
    // the button.
    frm->setResultFontSize(8);
    QTest::keyClicks(c.SaisieCBox, typed);
    QTest::mouseClick(frm->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(frm->resultModel().lines(), lines);
    QCOMPARE(frm->resultModel().rowCount(), lines.size());
    QCOMPARE(c.nb_anag->isVisible(), !countText.isEmpty());
    if (!countText.isEmpty())
        QCOMPARE(c.nb_anag->text(), countText);
    // The busy label must be gone at the end of every path, the refused search included.
    QVERIFY(c.Label8->isHidden());
    QCOMPARE(c.result->font().pointSize(), fontSize);
    QCOMPARE(messagebox::takeRecorded(), messages);
}

void TestFrmMain::storeFailureAtStart()
{
    // A fresh directory, so the named database is not in it. Declared before the window, it
    // outlives the window and is removed after it.
    QTemporaryDir empty;
    // Built by hand because makeWindow() waits for the exposure, and the moment before it is what
    // the next check is about.
    const auto frm = std::make_unique<FrmMain>(
        StoreLocation{empty.path(), QStringLiteral("verbulonbd2pass4fc.db"), "X", {}}, QString());
    // The failure is told over the window, once it is on screen: not while it is being shown.
    frm->show();
    QVERIFY(messagebox::takeRecorded().isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
    QStringList told;
    // QTRY_COMPARE may evaluate its expression many times, and takeRecorded() hands each message
    // over once. Adding up what was taken keeps a message from being lost between two polls.
    const auto toldSoFar = [&told] {
        told += messagebox::takeRecorded();
        return told.size();
    };
    QTRY_COMPARE(toldSoFar(), 1);
    // Set up in full before the failure is told.
    QCOMPARE(frm->frameGeometry().size(), QSize(371, 287));
    QCOMPARE(frm->controls().Combo2->currentText(), QStringLiteral("15"));
    QVERIFY2(told.first().contains(QStringLiteral("introuvable")), qPrintable(told.first()));

    // Each later search tells it the same way, and the program goes on.
    QTest::keyClicks(frm->controls().SaisieCBox, QStringLiteral("maison"));
    QTest::mouseClick(frm->controls().Rverifier, Qt::LeftButton);
    // Replaces the earlier list, so the size of 1 counts the message of this search alone.
    told = messagebox::takeRecorded();
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains(QStringLiteral("introuvable")));
    // A failed search has to take the busy label down as well, or the window would look busy for
    // good.
    QVERIFY(frm->controls().Label8->isHidden());
}

void TestFrmMain::quit()
{
    const auto frm = makeWindow();
    // The unique_ptr still owns the window after it has closed, so it can be asked whether it is
    // visible.
    frm->controls().QuitterToolStripMenuItem->trigger();
    QVERIFY(!frm->isVisible());
}

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
