/*
 * Drives the real main window with synthetic key events and checks that each search key does what
 * a click on its button does. Qt Test calls init() before each test function, and before each row
 * of a _data() table, so every case starts from a newly opened window that cleanup() then
 * destroys. The tests put text in the entry, place the focus, send a key, then read the result
 * list, the focus, the selection and the recorded messages. Only the fixture store lasts from one
 * case to the next.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "search/wordcheck.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/searchkeys.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace verbulon;

// Functions ending in _data fill the table for the function of the same name; Qt Test pairs them
// by that name, so the two must be renamed together.
class TestSearchKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyRunsItsSearch_data();
    void keyRunsItsSearch();
    void refusalFromTheKeyboard();
    void heldKeySearchesOnce();
    void layoutToggleKey();
    void entryKey_data();
    void entryKey();
    void hoverTextsNameTheKeys_data();
    void hoverTextsNameTheKeys();
    void escapeClosesHelpAndAbout();

private:
    // Needs m_test to hold a value, as window() does, so neither may be called before init() or
    // after cleanup().
    void type(const QString &text) { m_test->type(text); }
    QWidget *widget(const QString &name) const;
    FrmMain &window() const { return m_test->window(); }

    // Optional so that the window can be built and destroyed around each case while this object
    // lives on.
    std::optional<WindowTest> m_test;
    // Points into the window that m_test owns: it holds from the end of init() until cleanup() and
    // is taken afresh for each case.
    const ui::MainWindowUi *c = nullptr;
    // Built once with the test object. Declared last, it is destroyed before m_test, which
    // cleanup() has already emptied by then.
    FixtureStore m_store{QStringLiteral("lettres.txt")};
};

void TestSearchKeys::init()
{
    m_test.emplace();
    // The help page is looked for in the directory named by VERBULON_BIN_DIR, so the variable must
    // be set when this test runs. If opening fails, QVERIFY leaves init() before c is set, and Qt
    // Test does not run the test function.
    QVERIFY(m_test->open(m_store.location(),
                         qEnvironmentVariable("VERBULON_BIN_DIR") + QStringLiteral("/aide-verbulon.html")));
    c = &window().controls();
}

void TestSearchKeys::cleanup()
{
    // Destroys the window after each case, so that focus, history and results cannot leak into the
    // next one.
    m_test.reset();
}

QWidget *TestSearchKeys::widget(const QString &name) const
{
    // Searches by object name through all descendants and gives null when nothing matches, so a
    // misspelt name in a table shows up as a null pointer.
    return window().findChild<QWidget *>(name);
}

// The first line is enough to tell the searches apart. With "bar", for instance, F4 must begin
// with "+E = ABER", the three letters plus an E, while F5 must begin with "rallonges de".
void TestSearchKeys::keyRunsItsSearch_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button"); // the button whose click gives the same list
    QTest::addColumn<QString>("focus");  // where the focus stands when the key is pressed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("firstLine"); // shows which search ran

    QTest::newRow("F2 Vérifier, from the entry") << int(Qt::Key_F2) << "Rverifier"
                                                 << "SaisieCBox"
                                                 << "barre"
                                                 << "   mot valable";
    QTest::newRow("F3 Anagrammes, from the entry") << int(Qt::Key_F3) << "RCommand7"
                                                   << "SaisieCBox"
                                                   << "arbre"
                                                   << "ARBRE =";
    QTest::newRow("F3 Anagrammes, from the result list") << int(Qt::Key_F3) << "RCommand7"
                                                         << "result"
                                                         << "arbre"
                                                         << "ARBRE =";
    // A QComboBox opens its list on F4 by itself. This row has the focus in that combo box, so it
    // shows that the search takes the key first.
    QTest::newRow("F4 N+1, from the entry (F4 opens no drop-down)") << int(Qt::Key_F4) << "RCommand5"
                                                                    << "SaisieCBox"
                                                                    << "bar"
                                                                    << "+E = ABER";
    QTest::newRow("F4 N+1, from the letter count") << int(Qt::Key_F4) << "RCommand5"
                                                   << "nblettre"
                                                   << "bar"
                                                   << "+E = ABER";
    QTest::newRow("F5 Rallonges, from a button") << int(Qt::Key_F5) << "RCommand11"
                                                 << "Rverifier"
                                                 << "bar"
                                                 << "rallonges de";
    QTest::newRow("F6 Pivots, from the entry") << int(Qt::Key_F6) << "RCommand10"
                                               << "SaisieCBox"
                                               << "are"
                                               << "    pivots ";
    QTest::newRow("F7 lettres, from the entry") << int(Qt::Key_F7) << "RCommand9"
                                                << "SaisieCBox"
                                                << "arbre"
                                                << "   4 lettres :";
    // The expected ARE begins with the "ar" that keyRunsItsSearch() puts in TextType; the other
    // rows are given that criterion too.
    QTest::newRow("F8 Rechercher, from the entry") << int(Qt::Key_F8) << "RCommand2"
                                                   << "SaisieCBox"
                                                   << "arbre"
                                                   << "ARE";
    QTest::newRow("F8 Rechercher, from a pattern cell") << int(Qt::Key_F8) << "RCommand2"
                                                        << "_txtNumber_3"
                                                        << "arbre"
                                                        << "ARE";
}

// A key gives the list its button's click gives, from wherever the focus stands; the focus then
// goes back to the entry with its text selected, and the typed text went into the history.
void TestSearchKeys::keyRunsItsSearch()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(QString, firstLine);

    // The criteria search: the words that begin with AR.
    c->TextType->setText(QStringLiteral("ar"));
    type(typed);
    // Found and checked before use, since a wrong name in the table would otherwise crash the test
    // instead of failing it.
    QWidget *start = widget(focus);
    QVERIFY(start);
    start->setFocus();
    // A hidden or disabled widget would not take the focus, and the row would then no longer test
    // the place it names.
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key));

    // A copy, kept for comparison, because the click further down fills the same model again.
    const QStringList byKey = window().resultModel().lines();
    // Must come before constFirst(), which may not be called on an empty list.
    QVERIFY(!byKey.isEmpty());
    QCOMPARE(byKey.constFirst(), firstLine);
    QVERIFY(!c->SaisieCBox->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), c->SaisieCBox);
    // The whole text must be selected, so that the next typing replaces it.
    QCOMPARE(c->SaisieCBox->lineEdit()->selectedText(), c->SaisieCBox->currentText());
    QCOMPARE(c->SaisieCBox->itemText(0), typed);
    // The count label is saved as well, both text and visibility, before the click can change it.
    const QString countText = c->nb_anag->text();
    const bool countShown = c->nb_anag->isVisible();

    // Puts the same text back so that the click starts from the input the key had.
    c->SaisieCBox->setEditText(typed);
    QTest::mouseClick(widget(button), Qt::LeftButton);
    QCOMPARE(window().resultModel().lines(), byKey);
    QCOMPARE(c->nb_anag->text(), countText);
    QCOMPARE(c->nb_anag->isVisible(), countShown);
    // Covers both runs: neither the key nor the click may have recorded a message.
    QCOMPARE(messagebox::takeRecorded(), QStringList());
}

// A refusal is told as on a click; the focus then goes back to the entry for a better text.
void TestSearchKeys::refusalFromTheKeyboard()
{
    // The question mark is what F2 refuses here. The comparison with a list of one also fails if
    // the message is recorded twice.
    type(QStringLiteral("ar?re"));
    QTest::keyClick(c->SaisieCBox, Qt::Key_F2);
    QCOMPARE(messagebox::takeRecorded(), QStringList{wordcheck::jokerRefused});
    QCOMPARE(QApplication::focusWidget(), c->SaisieCBox);
    QCOMPARE(c->SaisieCBox->lineEdit()->selectedText(), QStringLiteral("ar?re"));
}

// The repeats of a key held down run nothing more.
void TestSearchKeys::heldKeySearchesOnce()
{
    type(QStringLiteral("arbre"));
    QTest::keyClick(c->SaisieCBox, Qt::Key_F3);
    QCOMPARE(window().resultModel().line(0), QStringLiteral("ARBRE ="));
    // Changes the text without a new press. A repeat that did run a search would now list "BARRE
    // =", so an unchanged "ARBRE =" shows that it ran none.
    c->SaisieCBox->setEditText(QStringLiteral("barre"));
    // What the keyboard sends while F3 stays down; the first press gives the same list again.
    qt_sendShortcutOverrideEvent(c->SaisieCBox, 0, Qt::Key_F3, Qt::NoModifier, QString(), true);
    QCOMPARE(window().resultModel().line(0), QStringLiteral("ARBRE ="));
    // The same call with the repeat flag off does search. This proves that the event reaches the
    // window, so the unchanged list above was not due to a lost key.
    qt_sendShortcutOverrideEvent(c->SaisieCBox, 0, Qt::Key_F3, Qt::NoModifier, QString(), false);
    QCOMPARE(window().resultModel().line(0), QStringLiteral("BARRE ="));
}

// F9 is the layout toggle: the toggle puts the focus where it does on a click.
void TestSearchKeys::layoutToggleKey()
{
    type(QStringLiteral("arbre"));
    QTest::keyClick(c->SaisieCBox, Qt::Key_F9);
    QCOMPARE(c->RCommand1->text(), QStringLiteral("Moins <<"));
    QCOMPARE(QApplication::focusWidget(), c->TextType);
    QCOMPARE(c->SaisieCBox->itemText(0), QStringLiteral("arbre"));
    QTest::keyClick(c->TextType, Qt::Key_F9);
    // Sent to whatever holds the focus after the second press, so the test does not depend on
    // where that press left it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(c->RCommand1->text(), QStringLiteral("Plus >>"));
    QCOMPARE(QApplication::focusWidget(), c->SaisieCBox);
    // Three presses with "arbre" in the entry must leave the list empty: F9 stores the text in the
    // history but runs no search.
    QVERIFY(window().resultModel().lines().isEmpty());
}

void TestSearchKeys::entryKey_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("from the result list") << "result";
    QTest::newRow("from a forbidden letter") << "_interdit_2";
    // The focus is already in place here, so moving it is not enough: the key must also select the
    // text.
    QTest::newRow("from the entry itself, cursor inside") << "SaisieCBox";
}

void TestSearchKeys::entryKey()
{
    QFETCH(QString, focus);

    type(QStringLiteral("arbre"));
    // Leaves the cursor after "ar" with nothing selected. If Ctrl+L failed to select, typing "bar"
    // there would give "arbarbre" instead of "bar".
    c->SaisieCBox->lineEdit()->setCursorPosition(2);
    widget(focus)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), c->SaisieCBox);
    QCOMPARE(c->SaisieCBox->lineEdit()->selectedText(), QStringLiteral("arbre"));
    // The next draw replaces the text at once.
    QTest::keyClicks(c->SaisieCBox, QStringLiteral("bar"));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("bar"));
}

// The keys are written out here a second time, apart from keyRunsItsSearch_data(); moving a search
// to another key means changing both tables.
void TestSearchKeys::hoverTextsNameTheKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hover");

    QTest::newRow("Vérifier") << "Rverifier"
                              << "Vérifier (F2)";
    QTest::newRow("Anagrammes") << "RCommand7"
                                << "Anagrammes (F3)";
    // The hover text must stay "N+1 (F4)" whatever the button's caption has become.
    QTest::newRow("N+1, its caption changing") << "RCommand5"
                                               << "N+1 (F4)";
    QTest::newRow("Rallonges") << "RCommand11"
                               << "Rallonges (F5)";
    QTest::newRow("Pivots") << "RCommand10"
                            << "Pivots (F6)";
    QTest::newRow("lettres") << "RCommand9"
                             << "lettres (F7)";
    QTest::newRow("Rechercher") << "RCommand2"
                                << "Rechercher (F8)";
    QTest::newRow("Plus >>") << "RCommand1"
                             << "Plus >> / Moins << (F9)";
    // A button without a key of its own keeps its explanation, with no key added.
    QTest::newRow("the star keeps its own") << "Button1"
                                            << "Etoile : remplace n'importe quel ensemble de lettres";
}

void TestSearchKeys::hoverTextsNameTheKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, hover);

    // Text is entered first so that a caption that follows the entry has changed before the hover
    // text is read.
    type(QStringLiteral("arbre"));
    QCOMPARE(widget(button)->toolTip(), hover);
}

void TestSearchKeys::escapeClosesHelpAndAbout()
{
    window().controls().aide->trigger();
    auto *help = window().findChild<ui::HelpWindow *>();
    QVERIFY(help);
    // Activation comes later, through the event loop, so the test waits for it. Before that,
    // focusWidget() could be null or still belong to the main window, and Escape would go astray.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Tests visibility only; the window object may still exist after closing.
    QVERIFY(!help->isVisible());

    // Makes the main window active again, so that the wait below can only be met by the newly
    // opened window.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    window().controls().apropos->trigger();
    auto *about = window().findChild<ui::Form1 *>();
    QVERIFY(about);
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

// Supplies main() with an application object made before the tests. The moc file included after it
// is needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSearchKeys)
#include "tst_searchkeys.moc"
