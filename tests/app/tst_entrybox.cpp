/*
 * Drives the main window's entry box with simulated typing, focus changes and clicks, then
 * compares the history, the controls that follow the entry's length, and the result list. Qt Test
 * calls a function ending in _data once to build a table, then runs its partner once per row. Each
 * row gets a new window from init and loses it in cleanup, so a history starts empty and no row
 * depends on another. Text enters the history when the focus leaves the box, which is why the
 * tests move the focus before they look at the items. Expected histories are written newest first.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace verbulon;

class TestEntryBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void history_data();
    void history();
    void lengthFollowers_data();
    void lengthFollowers();
    void entryLimit_data();
    void entryLimit();
    void letterCountCorrections_data();
    void letterCountCorrections();
    void searchesInTheWindow_data();
    void searchesInTheWindow();
    void accentedAsPlain_data();
    void accentedAsPlain();
    void pickResultLine();
    void keyboardIntoList_data();
    void keyboardIntoList();
    void historyHighlight_data();
    void historyHighlight();

private:
    void type(const QString &text) { m_test->type(text); }
    // The leading :: picks the free function. Without it the name would find this member, which
    // takes only one argument. The tests use type to replace the whole entry and this one to
    // insert at the cursor.
    void typeAtCursor(const QString &text) { ::typeAtCursor(c->SaisieCBox, text); }
    void leaveEntry();
    void listAnagramsOfArbre();
    int highlightedHistoryRow();

    FrmMain &window() const { return m_test->window(); }

    // An optional, so that the window can be destroyed and built again for each row while the test
    // object lives on.
    std::optional<WindowTest> m_test;
    // Points at the current window's controls. It is set in init and must not be used after
    // cleanup has destroyed that window.
    const ui::MainWindowUi *c = nullptr;
    // Created once with the test object and shared by the windows of all rows.
    FixtureStore m_store{QStringLiteral("lettres.txt")};
};

void TestEntryBox::init()
{
    m_test.emplace();
    // On failure QVERIFY returns at once, so c is taken only from a window that opened.
    QVERIFY(m_test->open(m_store.location()));
    c = &window().controls();
}

void TestEntryBox::cleanup()
{
    m_test.reset();
}

void TestEntryBox::leaveEntry()
{
    // Takes the focus without clicking the button, so the entry is left but no search starts. The
    // comparison below proves that the focus really moved, since the history depends on it.
    c->Rverifier->setFocus();
    QCOMPARE(QApplication::focusWidget(), c->Rverifier);
}

void TestEntryBox::history_data()
{
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("history");

    // A new text is compared with the top item only: the second maison finds chien on top and is
    // added again. In the next row it finds itself on top and is not.
    QTest::newRow("newest first, repeats apart kept")
        << QStringList{"maison", "chien", "maison"} << QStringList{"maison", "chien", "maison"};
    QTest::newRow("the same text twice: once") << QStringList{"maison", "maison"} << QStringList{"maison"};
    QTest::newRow("other capitals: a second item")
        << QStringList{"maison", "Maison"} << QStringList{"Maison", "maison"};
    QTest::newRow("an empty entry adds nothing") << QStringList{"maison", ""} << QStringList{"maison"};
}

void TestEntryBox::history()
{
    QFETCH(QStringList, entered);
    QFETCH(QStringList, history);
    for (const QString &text : entered) {
        type(text);
        leaveEntry();
    }
    QCOMPARE(itemsOf(c->SaisieCBox), history);
    // Inserting at the top of the list must leave the text in the box alone. After the empty entry
    // this expects an empty box although the history still holds maison.
    QCOMPARE(c->SaisieCBox->currentText(), entered.last());
}

void TestEntryBox::lengthFollowers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("choices");

    // For N letters the caption is N + 1 with a leading blank, and the count box proposes N - 1
    // with choices from there down to 2. Seven letters give 6 and the list 6 to 2. Two letters
    // leave only n, and three give a 2 with a leading blank and no list.
    QTest::newRow("2 characters") << "ab"
                                  << " 2 + 1"
                                  << "n" << QStringList{};
    QTest::newRow("3 characters") << "abc"
                                  << " 3 + 1"
                                  << " 2" << QStringList{};
    QTest::newRow("7 characters") << "abcdefg"
                                  << " 7 + 1"
                                  << "6" << QStringList{"6", "5", "4", "3", "2"};
    QTest::newRow("8 characters") << "abcdefgh"
                                  << " 8 + 1"
                                  << "7" << QStringList{"7", "6", "5", "4", "3", "2"};
    // Four characters but six UTF-16 units, as each emoji takes two. A count by QString length
    // would give 6 + 1 here.
    QTest::newRow("an emoji is one character") << "a\U0001F600b\U0001F600"
                                               << " 4 + 1"
                                               << "3" << QStringList{"3", "2"};
    // Four characters typed, five letters counted, hence 5 + 1 and a largest count of 4.
    QTest::newRow("œ counts its two letters") << "cœur"
                                              << " 5 + 1"
                                              << "4" << QStringList{"4", "3", "2"};
}

void TestEntryBox::lengthFollowers()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, count);
    QFETCH(QStringList, choices);

    // The untouched window spells this caption without blanks, while clearing the entry writes it
    // with blanks, as checked further down. The first check therefore needs a window in which
    // nothing has been typed.
    QCOMPARE(c->RCommand5->text(), QStringLiteral("N+1"));
    type(typed);
    QCOMPARE(c->RCommand5->text(), caption);
    QCOMPARE(c->nblettre->currentText(), count);
    QCOMPARE(itemsOf(c->nblettre), choices);

    type(QString());
    QCOMPARE(c->RCommand5->text(), QStringLiteral("N + 1"));
    QCOMPARE(c->nblettre->currentText(), QStringLiteral("n"));
    QCOMPARE(c->nblettre->count(), 0);
}

void TestEntryBox::entryLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor"); // where the typing goes in the start text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString emoji = QStringLiteral("\U0001F600");
    // A plain e followed by a combining accent: two UTF-16 units, one visible character. Fifteen
    // of them are 30 units and still fit, and the x after them is refused.
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("a sixteenth letter") << "" << 0 << "anticonstitution"
                                        << "anticonstitutio";
    QTest::newRow("fifteen emoji") << "" << 0 << emoji.repeated(15) << emoji.repeated(15);
    QTest::newRow("a sixteenth emoji") << "" << 0 << emoji.repeated(16) << emoji.repeated(15);
    QTest::newRow("letters with combining accents") << "" << 0 << accented.repeated(15) + u'x' << accented.repeated(15);
    // The new letter is refused. It does not push the last letter out to make room.
    QTest::newRow("a letter in the middle of a full entry") << "anticonstitutio" << 3 << "x"
                                                            << "anticonstitutio";
    // Thirteen letters plus two for the ligature make 15, so the x no longer fits although only 14
    // characters are in the box.
    QTest::newRow("œ counts two: no room for a fifteenth character") << "" << 0 << "anticonstitutœx"
                                                                     << "anticonstitutœ";
}

// The entry box holds 15 characters as the player sees them, whatever their UTF-16 length.
void TestEntryBox::entryLimit()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    type(start);
    c->SaisieCBox->lineEdit()->setCursorPosition(cursor);
    typeAtCursor(typed);
    QCOMPARE(c->SaisieCBox->currentText(), kept);
    // Each row ends with a full box, so one caption serves them all, including the row where the
    // ligature counts twice.
    QCOMPARE(c->RCommand5->text(), QStringLiteral(" 15 + 1"));
}

void TestEntryBox::letterCountCorrections_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The entry has eight letters, so the range is 2 to 7: 9 becomes 7, and 1, below the range,
    // becomes n. Text that is not a pure number, such as 3x, stays as typed.
    QTest::newRow("too large: the largest") << "9"
                                            << "7";
    QTest::newRow("1: n at once") << "1"
                                  << "n";
    QTest::newRow("a number and more") << "3x"
                                       << "3x";
    QTest::newRow("within the range") << "5"
                                      << "5";
}

void TestEntryBox::letterCountCorrections()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    type(QStringLiteral("abcdefgh"));
    c->nblettre->setFocus();
    // The box already shows 7 for this entry. Selecting it lets the typed key replace it instead
    // of joining it.
    c->nblettre->lineEdit()->selectAll();
    QTest::keyClicks(c->nblettre, typed);
    // Read without leaving the box, so the correction has to happen during the typing.
    QCOMPARE(c->nblettre->currentText(), shown);
}

void TestEntryBox::searchesInTheWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count"); // for "lettres"; empty: the anagram button
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("countLabel");

    // Blank lines are part of the expected list: one after the heading and one at the end. Lists
    // from the other button end in a line of five blanks instead.
    QTest::newRow("anagrams") << "arbre"
                              << "" << QStringList{"ARBRE =", "", "ARBRE", "BARRE", ""} << "2 anagramme(s)";
    QTest::newRow("no anagram") << "xyz"
                                << "" << QStringList{"     XYZ", "pas d'anagramme", ""} << "";
    QTest::newRow("lettres") << "arbre"
                             << "4" << QStringList{"   4 lettres :", "     ABER", "     ERRA", "     RARE", "     "}
                             << "3 mot(s)";
    // The tidy step rewrites the entry, which refills the count box: the count chosen comes back.
    QTest::newRow("lettres after a leading blank, count kept")
        << " arbre"
        << "3" << QStringList{"   3 lettres :", "     ARE", "     BAR", "     RAB", "     "} << "3 mot(s)";
    // Expects the same words as the row above, so the l before the apostrophe plays no part in the
    // search.
    QTest::newRow("lettres after an apostrophe, count kept")
        << "l'arbre"
        << "3" << QStringList{"   3 lettres :", "     ARE", "     BAR", "     RAB", "     "} << "3 mot(s)";
    // The entry is written back as the store spells it, and searched so.
    QTest::newRow("a ligature in the entry") << "cœur"
                                             << "" << QStringList{"     COEUR", "pas d'anagramme", ""} << "";
}

void TestEntryBox::searchesInTheWindow()
{
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(QStringList, lines);
    QFETCH(QString, countLabel);

    type(typed);
    if (count.isEmpty()) {
        QTest::mouseClick(c->RCommand7, Qt::LeftButton);
    } else {
        // Must come after the typing, which refills the count box and would overwrite a count set
        // earlier.
        c->nblettre->setEditText(count);
        QTest::mouseClick(c->RCommand9, Qt::LeftButton);
    }
    QCOMPARE(window().resultModel().lines(), lines);
    QCOMPARE(window().resultModel().rowCount(), lines.size());
    // The count label shows only when there is something to count, so an empty expected text means
    // a hidden label.
    QCOMPARE(c->nb_anag->isVisible(), !countLabel.isEmpty());
    if (!countLabel.isEmpty())
        QCOMPARE(c->nb_anag->text(), countLabel);
    QVERIFY(c->Label8->isHidden());
    // The typed text went into the history when the button took the focus.
    QCOMPARE(itemsOf(c->SaisieCBox), QStringList{typed});
}

void TestEntryBox::accentedAsPlain_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("accented");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("count"); // for "lettres"

    QTest::newRow("Vérifier") << "Rverifier"
                              << "àrbrè"
                              << "arbre"
                              << "";
    QTest::newRow("Anagrammes") << "RCommand7"
                                << "ÀRBRÊ"
                                << "ARBRE"
                                << "";
    QTest::newRow("N+1") << "RCommand5"
                         << "bär"
                         << "bar"
                         << "";
    QTest::newRow("Rallonges") << "RCommand11"
                               << "bâr"
                               << "bar"
                               << "";
    QTest::newRow("Pivots") << "RCommand10"
                            << "bàr"
                            << "bar"
                            << "";
    QTest::newRow("lettres") << "RCommand9"
                             << "ârbré"
                             << "arbre"
                             << "3";
}

// An accented entry lists what its plain form lists, and the entry shows the store's spelling.
void TestEntryBox::accentedAsPlain()
{
    QFETCH(QString, button);
    QFETCH(QString, accented);
    QFETCH(QString, plain);
    QFETCH(QString, count);
    // Looked up by object name, so that each row can name its button as text. The check below
    // stops a row whose name matches no button.
    auto *search = window().findChild<QPushButton *>(button);
    QVERIFY(search);
    const auto run = [&](const QString &typed) {
        type(typed);
        if (!count.isEmpty())
            c->nblettre->setEditText(count);
        QTest::mouseClick(search, Qt::LeftButton);
        return window().resultModel().lines();
    };
    const QStringList plainLines = run(plain);
    // Keeps two empty lists from passing as equal. One line alone is accepted only when it is the
    // message for a valid word.
    QVERIFY(plainLines.size() > 1 || plainLines == QStringList{QStringLiteral("   mot valable")});
    QCOMPARE(run(accented), plainLines);
    QCOMPARE(c->SaisieCBox->currentText(), plain.toUpper());
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

void TestEntryBox::pickResultLine()
{
    type(QStringLiteral("arbre"));
    QTest::mouseClick(c->RCommand7, Qt::LeftButton);
    type(QStringLiteral("abc"));

    // Clicking a line while the entry holds the focus: the typed text first, then the word.
    const QModelIndex barre = window().resultModel().index(3, 0);
    // An item view receives its mouse events through the viewport. The click first takes the focus
    // from the entry, which stores abc, and then picks barre, so barre ends above abc.
    QTest::mouseClick(c->result->viewport(), Qt::LeftButton, {}, c->result->visualRect(barre).center());
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("barre"));
    QCOMPARE(itemsOf(c->SaisieCBox), (QStringList{"barre", "abc", "arbre"}));
    QCOMPARE(highlightedHistoryRow(), 0);
    QCOMPARE(c->RCommand5->text(), QStringLiteral(" 5 + 1"));

    // The heading gives the entry back; the empty line empties the box and leaves the history.
    c->result->setCurrentIndex(window().resultModel().index(0, 0));
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("arbre"));
    c->result->setCurrentIndex(window().resultModel().index(1, 0));
    QCOMPARE(c->SaisieCBox->currentText(), QString());
    QCOMPARE(itemsOf(c->SaisieCBox), (QStringList{"arbre", "barre", "abc", "arbre"}));
}

// Fills the list with ARBRE =, "", ARBRE, BARRE, "", the history with arbre.
void TestEntryBox::listAnagramsOfArbre()
{
    type(QStringLiteral("arbre"));
    QTest::mouseClick(c->RCommand7, Qt::LeftButton);
    // Callers address lines by row number, so the size is checked before they do.
    QCOMPARE(window().resultModel().rowCount(), 5);
    QCOMPARE(itemsOf(c->SaisieCBox), QStringList{"arbre"});
}

// The history item the drop-down highlights when it opens.
int TestEntryBox::highlightedHistoryRow()
{
    // The highlight belongs to the drop-down's own view, so it is read while the list is open.
    c->SaisieCBox->showPopup();
    const int row = c->SaisieCBox->view()->currentIndex().row();
    c->SaisieCBox->hidePopup();
    return row;
}

void TestEntryBox::keyboardIntoList_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("wide"); // the criteria panel in the window, where it takes the focus

    QTest::newRow("Tab from the last forbidden letter but one") << "_interdit_5" << false << true;
    QTest::newRow("Shift+Tab from Vérifier") << "Rverifier" << true << false;
}

// The focus coming into a filled list by the keyboard makes a line current but picks nothing;
// the arrow keys then pick the lines they select.
void TestEntryBox::keyboardIntoList()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(bool, wide);

    if (wide)
        QTest::mouseClick(c->RCommand1, Qt::LeftButton);
    listAnagramsOfArbre();
    // Another text than any line of the list would give.
    type(QStringLiteral("xyz"));
    // Puts xyz into the history now, so that the arrival in the list can be shown to add nothing.
    leaveEntry();
    auto *start = window().findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // A real key press, so the window's own tab order decides where the focus goes.
    QTest::keyClick(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), c->result);
    QVERIFY(c->result->currentIndex().isValid());
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("xyz"));
    QCOMPARE(itemsOf(c->SaisieCBox), (QStringList{"xyz", "arbre"}));

    // Down to the line BARRE, through the empty line and ARBRE.
    const int current = c->result->currentIndex().row();
    // Starts from whichever line became current: from row 0 it takes three presses. Passing ARBRE
    // picks it too, which is why arbre stands between barre and xyz in the history below.
    for (int row = current + 1; row <= 3; ++row)
        QTest::keyClick(c->result, Qt::Key_Down);
    QCOMPARE(c->result->currentIndex().row(), 3);
    QCOMPARE(c->SaisieCBox->currentText(), QStringLiteral("barre"));
    QCOMPARE(itemsOf(c->SaisieCBox), (QStringList{"barre", "arbre", "xyz", "arbre"}));
}

void TestEntryBox::historyHighlight_data()
{
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<int>("picked"); // a history item picked before the last entry is left; -1: none

    QTest::newRow("two texts") << QStringList{"maison", "chien"} << -1;
    QTest::newRow("an older item picked and left") << QStringList{"maison", "chien"} << 1;
}

// After an insertion at the top the drop-down highlights the top item, the text in the box.
void TestEntryBox::historyHighlight()
{
    QFETCH(QStringList, entered);
    QFETCH(int, picked);

    for (const QString &text : entered) {
        type(text);
        leaveEntry();
    }
    if (picked >= 0) {
        // Copied first, because leaving the entry inserts at the top and shifts the rows. With
        // chien, maison in the list, item 1 is maison, and afterwards the list is maison, chien,
        // maison.
        const QString item = c->SaisieCBox->itemText(picked);
        // The box needs the focus again, or leaving it would be no change of focus and would store
        // nothing.
        c->SaisieCBox->setFocus();
        c->SaisieCBox->setCurrentIndex(picked);
        QCOMPARE(c->SaisieCBox->currentText(), item);
        leaveEntry();
        QCOMPARE(c->SaisieCBox->itemText(0), item);
    }
    QCOMPARE(c->SaisieCBox->count(), entered.size() + (picked >= 0 ? 1 : 0));
    QCOMPARE(highlightedHistoryRow(), 0);
    QCOMPARE(c->SaisieCBox->itemText(0), c->SaisieCBox->currentText());
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestEntryBox)
#include "tst_entrybox.moc"
