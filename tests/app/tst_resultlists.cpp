#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "ui/largelist.h"
#include "ui/resultcopy.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <optional>

using namespace verbulon;

namespace {

const QStringList lettersOfArbre{"   4 lettres :", "     ABER", "     ERRA", "     RARE", "     "};

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

QStringList lines(std::initializer_list<int> rows)
{
    QStringList picked;
    for (int row : rows)
        picked << lettersOfArbre.at(row);
    return picked;
}

} // namespace

class TestResultLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectAndCopy();
    void contextMenu();
    void largeViewOpensAndCloses();
    void largeViewColumns_data();
    void largeViewColumns();
    void largeViewFollowsTheList();
    void largeViewCopiesInListOrder();
    void largeViewPlaceKept();
    void largeViewPlaceUnusable();

private:
    void makeWindow();
    FrmMain &window() const { return m_test->window(); }
    void listLettersOfArbre();
    void click(QListView *list, int row, Qt::KeyboardModifiers modifiers = {});
    ui::LargeList *openLargeView();
    QStringList selectedLines(const QListView *list) const;

    std::optional<WindowTest> m_test;
    const ui::MainWindowUi *c = nullptr;
    FixtureStore m_store{QStringLiteral("lettres.txt")};
};

void TestResultLists::init()
{
    m_test.emplace();
    makeWindow();
    QGuiApplication::clipboard()->clear();
}

void TestResultLists::cleanup()
{
    m_test.reset();
}

void TestResultLists::makeWindow()
{
    if (!m_test->open(m_store.location()))
        qWarning("window not active");
    c = &window().controls();
}

void TestResultLists::listLettersOfArbre()
{
    c->SaisieCBox->setEditText(QStringLiteral("arbre"));
    QTest::mouseClick(c->RCommand9, Qt::LeftButton);
    QCOMPARE(window().resultModel().lines(), lettersOfArbre);
}

void TestResultLists::click(QListView *list, int row, Qt::KeyboardModifiers modifiers)
{
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QVERIFY(list->viewport()->rect().contains(place.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
}

QStringList TestResultLists::selectedLines(const QListView *list) const
{
    QModelIndexList rows = list->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
    QStringList selected;
    for (const QModelIndex &index : rows)
        selected << index.data().toString();
    return selected;
}

ui::LargeList *TestResultLists::openLargeView()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    auto *large = const_cast<ui::LargeList *>(window().largeList());
    if (large && !QTest::qWaitForWindowExposed(large))
        qWarning("large view not exposed");
    return large;
}

// A click picks a line into the entry as ever; Shift+click, Ctrl+click and Ctrl+A select lines
// together and pick nothing; Ctrl+C copies the selected lines in the list's order.
void TestResultLists::selectAndCopy()
{
    listLettersOfArbre();
    QListView *list = c->result;

    click(list, 3);
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("rare"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), lettersOfArbre.at(3));

    c->SaisieCBox->setEditText(QStringLiteral("xyz"));
    click(list, 1, Qt::ShiftModifier);
    QCOMPARE(selectedLines(list), lines({1, 2, 3}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), lines({1, 2, 3}).join(u'\n'));

    // Ctrl+click takes one out, and another out, leaving one selected: still no pick.
    click(list, 2, Qt::ControlModifier);
    QCOMPARE(selectedLines(list), lines({1, 3}));
    click(list, 3, Qt::ControlModifier);
    QCOMPARE(selectedLines(list), lines({1}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    // Ctrl+click adds in list order, whatever the order of the clicks.
    click(list, 0, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), lines({0, 1}).join(u'\n'));

    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedLines(list), lettersOfArbre);
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), lettersOfArbre.join(u'\n'));

    // A plain click on one of the selected lines leaves it alone selected, and picks it.
    click(list, 2);
    QCOMPARE(selectedLines(list), lines({2}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("erra"));
    // Shift+Down extends; Down alone picks the next line.
    c->SaisieCBox->setEditText(QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selectedLines(list), lines({2, 3}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(selectedLines(list), lines({2}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("erra"));

    // A new search: the line that was picked picks again.
    listLettersOfArbre();
    c->SaisieCBox->setEditText(QStringLiteral("xyz"));
    click(list, 2);
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("erra"));
    QCOMPARE(messagebox::takeRecorded(), QStringList());
}

void TestResultLists::contextMenu()
{
    auto *menu = c->result->findChild<QMenu *>(QStringLiteral("menuCopie"));
    QVERIFY(menu);
    const auto item = [menu](const QString &caption) -> QAction * {
        for (QAction *action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    };
    QAction *copy = item(QStringLiteral("Copier"));
    QAction *copyAll = item(QStringLiteral("Copier tout"));
    QVERIFY(copy && copyAll);
    QCOMPARE(menu->actions().size(), 2);

    // An empty list offers nothing to copy.
    emit c->result->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(menu->isVisible());
    QVERIFY(!copy->isEnabled());
    QVERIFY(!copyAll->isEnabled());
    menu->hide();

    listLettersOfArbre();
    click(c->result, 1);
    click(c->result, 2, Qt::ShiftModifier);
    emit c->result->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(copy->isEnabled());
    QVERIFY(copyAll->isEnabled());
    copy->trigger();
    QCOMPARE(clipboard(), lines({1, 2}).join(u'\n'));
    copyAll->trigger();
    QCOMPARE(clipboard(), lettersOfArbre.join(u'\n'));
    menu->hide();
}

// F11 or the menu item shows the large view beside the main window, which keeps its size, its
// place and the keyboard; the item is ticked while the view is shown.
void TestResultLists::largeViewOpensAndCloses()
{
    c->SaisieCBox->setFocus();
    const QRect mainPlace = window().geometry();
    QVERIFY(!window().largeList());
    ui::LargeList *large = openLargeView();
    QVERIFY(large);
    QVERIFY(large->isVisible());
    QVERIFY(large->isWindow());
    QCOMPARE(large->windowTitle(), QStringLiteral("Liste en grand"));
    QVERIFY(c->ListeEnGrand->isChecked());
    QCOMPARE(window().geometry(), mainPlace);
    // The offscreen platform activates every window it shows; a desktop keeps the keyboard in
    // the main window.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QTRY_COMPARE(QApplication::activeWindow(), &window());
        QCOMPARE(QApplication::focusWidget(), c->SaisieCBox);
    }

    // Resizable.
    large->resize(900, 300);
    QCOMPARE(large->size(), QSize(900, 300));

    window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window());
    QTest::keyClick(c->SaisieCBox, Qt::Key_F11);
    QVERIFY(!large->isVisible());
    QVERIFY(!c->ListeEnGrand->isChecked());
    c->ListeEnGrand->trigger();
    QVERIFY(large->isVisible());
    QCOMPARE(window().largeList(), large);
    // Closed from its own window (Escape), the item is unticked.
    large->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), large);
    QTest::keyClick(large->view(), Qt::Key_Escape);
    QVERIFY(!large->isVisible());
    QVERIFY(!c->ListeEnGrand->isChecked());
    // The keyboard is back in the main window.
    QTRY_COMPARE(QApplication::activeWindow(), &window());
    // And F11 there, as in the main window.
    c->ListeEnGrand->trigger();
    large->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), large);
    QTest::keyClick(large->view(), Qt::Key_F11);
    QVERIFY(!large->isVisible());
    QVERIFY(!c->ListeEnGrand->isChecked());
    QCOMPARE(window().geometry(), mainPlace);
}

void TestResultLists::largeViewColumns_data()
{
    QTest::addColumn<int>("room"); // columns the width holds
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("one column") << 1 << 1 << 5;
    QTest::newRow("two: 3 and 2") << 2 << 2 << 3;
    QTest::newRow("three: 2, 2 and 1") << 3 << 3 << 2;
    QTest::newRow("room for ten: one line a column") << 10 << 5 << 1;
}

// The lines fill the columns top to bottom, left to right, in the list's order.
void TestResultLists::largeViewColumns()
{
    QFETCH(int, room);
    QFETCH(int, columns);
    QFETCH(int, rows);

    listLettersOfArbre();
    ui::LargeList *large = openLargeView();
    QVERIFY(large);
    QListView *view = large->view();
    const QSize cell = view->gridSize();
    // The widest line and a gap.
    QCOMPARE(cell.width(), QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("   4 lettres :  ")));
    auto *scroll = large->findChild<QScrollArea *>();
    large->resize(large->width() - scroll->viewport()->width() + room * cell.width() + cell.width() / 2, 400);
    QCOMPARE(scroll->viewport()->width() / cell.width(), room);

    QSet<int> lefts;
    for (int line = 0; line < lettersOfArbre.size(); ++line) {
        const QRect place = view->visualRect(view->model()->index(line, 0));
        QCOMPARE(place.left(), line / rows * cell.width());
        QCOMPARE(place.top(), line % rows * cell.height());
        lefts << place.left();
    }
    QCOMPARE(lefts.size(), columns);
    QVERIFY(view->height() >= rows * cell.height());
    QVERIFY(view->height() < (rows + 1) * cell.height());
}

// The view shows what the list shows, after each new search and in its font.
void TestResultLists::largeViewFollowsTheList()
{
    ui::LargeList *large = openLargeView();
    QCOMPARE(large->view()->model()->rowCount(), 0);
    listLettersOfArbre();
    QCOMPARE(large->view()->model()->rowCount(), lettersOfArbre.size());
    QCOMPARE(large->view()->font(), c->result->font());
    const int wide = large->view()->gridSize().width();

    window().setResultFontSize(8);
    QCOMPARE(large->view()->font().pointSize(), 8);
    QVERIFY(large->view()->gridSize().width() < wide);

    c->SaisieCBox->setEditText(QStringLiteral("arbre"));
    QTest::mouseClick(c->RCommand7, Qt::LeftButton);
    QCOMPARE(large->view()->model()->rowCount(), window().resultModel().rowCount());
    QCOMPARE(large->view()->model()->index(3, 0).data().toString(), QStringLiteral("BARRE"));
    QCOMPARE(large->view()->font().pointSize(), 12);

    QTest::mouseClick(c->RCommand3, Qt::LeftButton);
    QCOMPARE(large->view()->model()->rowCount(), 0);
    QCOMPARE(large->view()->height(), 1);

    // Closed, it catches up when it opens again.
    large->close();
    listLettersOfArbre();
    c->ListeEnGrand->trigger();
    QVERIFY(large->isVisible());
    const int lastTop = large->view()->visualRect(large->view()->model()->index(4, 0)).top();
    QVERIFY(large->view()->height() > lastTop + 17);
}

// Shift+click from a line of the first column to one of the second selects the lines between
// in the list's order, not a rectangle; a click there picks nothing into the entry.
void TestResultLists::largeViewCopiesInListOrder()
{
    listLettersOfArbre();
    ui::LargeList *large = openLargeView();
    QListView *view = large->view();
    auto *scroll = large->findChild<QScrollArea *>();
    large->resize(large->width() - scroll->viewport()->width() + 2 * view->gridSize().width() + 4, 400);
    // Two columns: lines 0 to 2, then 3 and 4.
    QCOMPARE(view->visualRect(view->model()->index(3, 0)).top(), 0);

    c->SaisieCBox->setEditText(QStringLiteral("xyz"));
    click(view, 2);
    click(view, 3, Qt::ShiftModifier);
    QCOMPARE(selectedLines(view), lines({2, 3}));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), lines({2, 3}).join(u'\n'));

    click(view, 1);
    click(view, 4, Qt::ControlModifier);
    large->copier().copySelected();
    QCOMPARE(clipboard(), lines({1, 4}).join(u'\n'));
    large->copier().copyAll();
    QCOMPARE(clipboard(), lettersOfArbre.join(u'\n'));
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedLines(view), lettersOfArbre);
}

void TestResultLists::largeViewPlaceKept()
{
    ui::LargeList *large = openLargeView();
    large->setGeometry(60, 70, 500, 320);
    const QRect place = large->geometry();
    m_test->close();

    makeWindow();
    large = openLargeView();
    QVERIFY(large);
    QCOMPARE(large->geometry(), place);
}

void TestResultLists::largeViewPlaceUnusable()
{
    m_test->close();
    QSettings(m_test->settingsFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("ruvazo/grandeliste"), QStringLiteral("n'importe quoi"));
    makeWindow();
    // Where a first opening puts it.
    const QRect frame = window().frameGeometry();
    const QRect client = window().geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const QRect beside = ui::besideOwner(frame, margins, window().screen()->availableGeometry(),
                                         ui::LargeList::InitialSize, ui::LargeList::MinimumWidth);
    ui::LargeList *large = openLargeView();
    QCOMPARE(large->geometry(), beside);
}

QTEST_MAIN(TestResultLists)
#include "tst_resultlists.moc"
