/*
 * Plays sequences of user steps against the criteria panel and compares the outcome with a table.
 * boxes_data() writes the steps in a small language that step() turns into clicks and key presses,
 * and boxes() reads the expected values by key. init() opens a window in the wide layout before
 * each row. Tests that need a restart or another store call makeWindow() again, which also points
 * c at the new window's controls.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "ui/criteriapanel.h"
#include "windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace verbulon;
using ui::CriteriaPanel;

namespace {

// The filters show which of them is on by the colour of their text, so the tests read it from the
// palette.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Text);
}

// Trailing empty boxes are dropped so that a row lists no more than it must. With B in cell 3
// alone the result is "", "", "", "B"; with all boxes empty it is an empty list. Gaps before a
// filled box stay, since they give its position.
QStringList textsOf(const auto &boxes)
{
    QStringList texts;
    for (const QLineEdit *box : boxes)
        texts << box->text();
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

// The key that types a character, as a French keyboard gives it to the program.
std::pair<Qt::Key, Qt::KeyboardModifiers> keyFor(QChar c)
{
    // Qt's letter keys follow the alphabet, so the distance from a gives the key: d is 3 further
    // on, hence Key_A + 3, which is Key_D.
    if (c >= u'a' && c <= u'z')
        return {Qt::Key(Qt::Key_A + (c.unicode() - u'a')), Qt::NoModifier};
    // A capital's character code equals its key code, so it needs no sum.
    if (c >= u'A' && c <= u'Z')
        return {Qt::Key(c.unicode()), Qt::ShiftModifier};
    if (c == u'?')
        return {Qt::Key_Question, Qt::ShiftModifier};
    if (c == u',')
        return {Qt::Key_Comma, Qt::NoModifier};
    if (c == u'*')
        return {Qt::Key_Asterisk, Qt::NoModifier};
    if (c == u'é')
        return {Qt::Key_Eacute, Qt::NoModifier};
    // The character still reaches the program as the event's text.
    return {Qt::Key_unknown, Qt::NoModifier};
}

} // namespace

class TestCriteriaPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void boxes_data();
    void boxes();
    void conjugatedFormsKept();
    void fullList();

private:
    void makeWindow(const StoreLocation &location);
    void step(const QString &step);
    QWidget *control(const QString &name) const;
    FrmMain &window() const { return m_test->window(); }

    std::optional<WindowTest> m_test;
    // Points into the current window and is set by makeWindow(). It must not be used once
    // cleanup() has reset m_test.
    const ui::MainWindowUi *c = nullptr;
    // Shared by all tests of the class, unlike the window, so no test may count on changing it.
    FixtureStore m_store{QStringLiteral("criteres.txt")};
};

void TestCriteriaPanel::init()
{
    m_test.emplace();
    makeWindow(m_store.location());
}

void TestCriteriaPanel::cleanup()
{
    m_test.reset();
}

void TestCriteriaPanel::makeWindow(const StoreLocation &location)
{
    QVERIFY(m_test->open(location));
    // Taken again after each opening, or c would go on pointing at the controls of the former
    // window.
    c = &window().controls();
    // The wide layout, with the panel in the window.
    QTest::mouseClick(c->RCommand1, Qt::LeftButton);
}

QWidget *TestCriteriaPanel::control(const QString &name) const
{
    auto *widget = window().findChild<QWidget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// "click NAME", "type TEXT" (each character with its key, where the focus is), "press KEY[+keypad]
// [+shift][+ctrl]" (a Qt key name without its Key_ prefix), "pick N" (a type from the list).
void TestCriteriaPanel::step(const QString &step)
{
    const QString verb = step.section(u' ', 0, 0);
    // Everything after the first space belongs to the argument, so a text to type may hold spaces
    // itself.
    const QString argument = step.section(u' ', 1);
    if (verb == u"click") {
        QTest::mouseClick(control(argument), Qt::LeftButton);
    } else if (verb == u"type") {
        for (const QChar ch : argument) {
            const auto [key, modifiers] = keyFor(ch);
            // With no widget given, QTest sends the key to whatever has the focus at that moment.
            // Typing abc from cell 0 thus fills cells 0, 1 and 2, provided the panel moves the
            // focus on after each letter.
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), key, QString(ch), modifiers);
        }
    } else if (verb == u"press") {
        // "Asterisk+keypad" gives the key name Asterisk followed by its modifiers, which may come
        // in any order.
        const QStringList parts = argument.split(u'+');
        bool known = false;
        const auto key =
            Qt::Key(QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + parts.first()).toLatin1(), &known));
        if (!known)
            qFatal("no key %s", qPrintable(parts.first()));
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::KeypadModifier, parts.contains(u"keypad"));
        modifiers.setFlag(Qt::ShiftModifier, parts.contains(u"shift"));
        modifiers.setFlag(Qt::ControlModifier, parts.contains(u"ctrl"));
        // Key and text are sent separately and may differ. For W with Ctrl the key is 0x57 and the
        // text 0x17, so a cell that then shows W has gone by the key.
        QString text = QString(QChar::fromLatin1(QTest::keyToAscii(key)));
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (modifiers & Qt::ControlModifier)
            text = QString(QChar(char16_t(key & 0x1f))); // the control character of a Ctrl+letter
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), key, text, modifiers);
    } else if (verb == u"pick") {
        // Set through the list's index, which signals a change only if the index differs from the
        // current one.
        c->ComboType->setCurrentIndex(argument.toInt());
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

void TestCriteriaPanel::startState()
{
    const CriteriaPanel &panel = window().criteriaBoxes();
    QVERIFY(c->ChkType->isChecked());
    QVERIFY(!c->ChkStructure->isChecked());
    for (const QLineEdit *cell : c->txtNumber)
        QCOMPARE(textColour(cell), CriteriaPanel::BurlyWood);
    QCOMPARE(textColour(c->ComboType), CriteriaPanel::DarkRed);
    // The editable list and the line edit inside it have a palette each, so both are checked.
    QCOMPARE(textColour(c->ComboType->lineEdit()), CriteriaPanel::DarkRed);
    // The type text begins in a colour of its own. boxes() uses it to recognise that the filter
    // pair has not changed yet.
    QCOMPARE(textColour(c->TextType), QColor(128, 0, 0));
    QCOMPARE(c->TextType->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // These indexes name the box in each group that the panel treats as current; they can differ
    // from the box with the focus.
    QCOMPARE(panel.currentCell(), 0);
    QCOMPARE(panel.currentMandatoryBox(), 0);
    QCOMPARE(panel.currentForbiddenBox(), 0);
}

void TestCriteriaPanel::boxes_data()
{
    QTest::addColumn<QStringList>("steps");
    // A row lists the values that matter to it and boxes() checks no others. The keys u, uob and
    // uint stand for the current cell, mandatory box and forbidden box.
    QTest::addColumn<QVariantMap>("expected");

    const auto row = [](const char *name, const QStringList &steps, const QVariantMap &expected) {
        QTest::newRow(name) << steps << expected;
    };
    const QStringList fifteen{"click _txtNumber_0", "type abcdefghijklmno"};

    // Typing in the cells
    row("small a in cell 0 with the type filter on", {"click _txtNumber_0", "type a"},
        {{"cells", QStringList{"A"}}, {"filter", "structure"}, {"focus", "_txtNumber_1"}, {"u", 1}});
    // After cell 14 the index wraps to 0 instead of reaching 15. The next row shows that typing
    // simply goes on from there.
    row("fifteen letters: back to cell 0", fifteen,
        {{"cells", QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"}},
         {"focus", "_txtNumber_0"},
         {"u", 0}});
    row("a sixteenth letter replaces cell 0", fifteen + QStringList{"type z"},
        {{"cells", QStringList{"Z", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"}},
         {"focus", "_txtNumber_1"},
         {"u", 1}});
    // A character typed over the same one moves on as if it had changed the cell.
    row("the letter a cell holds: the focus moves on", {"click _txtNumber_3", "type b", "click _txtNumber_3", "type b"},
        {{"cells", QStringList{"", "", "", "B"}}, {"focus", "_txtNumber_4"}, {"u", 4}});
    // Five of the six characters equal what the cells hold and only the third changes, ? to I. If
    // an equal character did not move the focus, the letters after it would land one cell too
    // early.
    row("a pattern typed over another loses nothing",
        {"click _txtNumber_0", "type m??s?n", "click _txtNumber_0", "type m?is?n"},
        {{"cells", QStringList{"M", "?", "I", "S", "?", "N"}}, {"focus", "_txtNumber_6"}, {"u", 6}});
    // Covers the three ways to type a wildcard over itself: the comma key for ?, the main star and
    // the keypad star.
    row("? and * typed over themselves",
        {"click _txtNumber_0", "type ?*", "press Asterisk+keypad", "click _txtNumber_0", "press Comma", "type *",
         "press Asterisk+keypad"},
        {{"cells", QStringList{"?", "*", "*"}}, {"focus", "_txtNumber_3"}, {"u", 3}});
    row("the letter a cell holds, in the last cell: back to cell 0",
        {"click _txtNumber_14", "type k", "click _txtNumber_14", "type k"},
        {{"cells", QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "K"}},
         {"focus", "_txtNumber_0"},
         {"u", 0}});
    // Both keys must give a capital, although the second brings a control character as its text.
    row("capitals and Ctrl give the capital", {"click _txtNumber_0", "type Q", "press W+ctrl"},
        {{"cells", QStringList{"Q", "W"}}, {"focus", "_txtNumber_2"}});
    // The keypad star replaces the X. The main star, two rows below, leaves a full cell as it is
    // and just moves on.
    row("keypad multiply replaces", {"click _txtNumber_0", "type x", "click _txtNumber_0", "press Asterisk+keypad"},
        {{"cells", QStringList{"*"}}, {"focus", "_txtNumber_1"}});
    row("comma key", {"click _txtNumber_0", "press Comma"}, {{"cells", QStringList{"?"}}, {"focus", "_txtNumber_1"}});
    row("comma key with Shift", {"click _txtNumber_0", "type x", "click _txtNumber_0", "press Question+shift"},
        {{"cells", QStringList{"?"}}, {"focus", "_txtNumber_1"}});
    row("main star into an empty cell", {"click _txtNumber_0", "type *"},
        {{"cells", QStringList{"*"}}, {"focus", "_txtNumber_1"}});
    row("main star refused by a full cell, the focus moves on",
        {"click _txtNumber_0", "type x", "click _txtNumber_0", "type *"},
        {{"cells", QStringList{"X"}}, {"focus", "_txtNumber_1"}, {"u", 1}});
    // MAISON becomes é, L, ?, V, E, N: five characters replace five cells and the last N is
    // untouched. The é keeps its small form while the plain letters are raised to capitals.
    row("é typed over an older pattern replaces its letter",
        {"click _txtNumber_0", "type maison", "click _txtNumber_0", "type él?ve"},
        {{"cells", QStringList{"é", "L", "?", "V", "E", "N"}}, {"focus", "_txtNumber_5"}, {"u", 5}});
    row("é enters an empty cell as typed", {"click _txtNumber_0", "type é"},
        {{"cells", QStringList{"é"}}, {"filter", "structure"}, {"focus", "_txtNumber_1"}, {"u", 1}});
    // Clicking cell 0 sets u to 0, and the three Tabs carry the focus to cell 3 without changing
    // u. Backspace empties cell 3, then the focus returns to cell 0 and not to cell 2.
    row("Backspace after Tab: the focus goes to cell u",
        {"click _txtNumber_3", "type x", "click _txtNumber_0", "press Tab", "press Tab", "press Tab",
         "press Backspace"},
        {{"cells", QStringList{}}, {"focus", "_txtNumber_0"}, {"u", 0}});

    // The wildcard buttons
    row("? after a click on cell 7, twice", {"click _txtNumber_7", "click Button2", "click Button2"},
        {{"cells", QStringList{"", "", "", "", "", "", "", "?", "?"}},
         {"filter", "structure"},
         {"focus", "_txtNumber_9"},
         {"u", 9}});
    row("* into cell 14 wraps", {"click _txtNumber_14", "click Button1"},
        {{"cells", QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "*"}},
         {"focus", "_txtNumber_0"},
         {"u", 0}});
    // A button that writes the character already there changes nothing, so neither the focus nor u
    // moves. The same character typed on the keyboard would move on.
    row("* into a cell holding it: the focus stays on the button",
        {"click _txtNumber_2", "click Button1", "click _txtNumber_2", "click Button1"},
        {{"cells", QStringList{"", "", "*"}}, {"focus", "Button1"}, {"u", 2}});

    // The letter boxes
    row("a letter in oblig 6 wraps to oblig 0", {"click _oblig_6", "type k"},
        {{"oblig", QStringList{"", "", "", "", "", "", "K"}}, {"filter", "start"}, {"focus", "_oblig_0"}, {"uob", 0}});
    // The filter stays at "start": letters in these boxes apply to either filter and switch
    // neither on.
    row("a letter in interdit 2 moves to interdit 3", {"click _interdit_2", "type k"},
        {{"interdit", QStringList{"", "", "K"}}, {"filter", "start"}, {"focus", "_interdit_3"}, {"uint", 3}});
    // A comma stays a comma here, whereas in a cell the same key gives ?.
    row("comma in a letter box is a character", {"click _oblig_0", "press Comma", "press Asterisk+keypad"},
        {{"oblig", QStringList{",", "*"}}, {"focus", "_oblig_2"}, {"uob", 2}});

    // The filter pair
    row("clicking the ticked type filter", {"click _txtNumber_4", "click ChkType"},
        {{"filter", "structure"}, {"focus", "_txtNumber_4"}});
    // The pair behaves like a switch: clicking the ticked box ticks the other. Going to the type
    // filter leaves the focus on the clicked box, while the row above shows that going to the
    // structure filter moves it to the current cell.
    row("clicking the ticked structure filter", {"click ChkType", "click ChkStructure"},
        {{"filter", "type"}, {"focus", "ChkStructure"}});
    // Choosing a type switches back to the type filter but keeps the A in cell 0.
    row("Fini par while the structure filter is on", {"click _txtNumber_0", "type a", "pick 1"},
        {{"filter", "type"}, {"alignment", int(Qt::AlignRight)}, {"focus", "TextType"}, {"cells", QStringList{"A"}}});
    row("Contient", {"pick 2"}, {{"filter", "start"}, {"alignment", int(Qt::AlignHCenter)}, {"focus", "TextType"}});
    row("back to Commence par", {"pick 2", "pick 0"}, {{"alignment", int(Qt::AlignLeft)}});
    // Unlike the cells, the type text keeps capitals and small letters as typed.
    row("typing the type text ticks the type filter", {"click _txtNumber_0", "type a", "click TextType", "type maI"},
        {{"filter", "type"}, {"typeText", "maI"}, {"cells", QStringList{"A"}}});

    // Enter
    row("Enter in a cell searches", {"click _txtNumber_0", "type ma?son", "press Return"},
        {{"result", QStringList{"MAISON"}}, {"count", "1 mot(s)"}});
    // With all cells empty, the search puts * in cell 0 and turns the structure filter on, so the
    // mandatory Z is looked for in words of any length.
    row("keypad Enter in a mandatory box searches", {"click _oblig_0", "type z", "press Enter+keypad"},
        {{"result", QStringList{"RIZ", "ZOO", "ASSEZ"}}, {"cells", QStringList{"*"}}, {"filter", "structure"}});
    row("Enter in a forbidden box searches",
        {"click _txtNumber_0", "type ???", "click _interdit_0", "type b", "press Return"},
        {{"result", QStringList{"EAU", "ETE", "RIZ", "ZOO"}}, {"count", "4 mot(s)"}});
    row("Enter in the type text does not search", {"click TextType", "type mai", "press Return"},
        {{"result", QStringList{}}, {"count", ""}});

    // Effacer tout
    const QStringList abcThenType{"click _txtNumber_0", "type abc", "click ChkStructure", "click RCommand3"};
    // Typing turned the structure filter on and the click on it turned it off. Emptying the cells
    // turns it on again, yet u keeps the 3 it had after abc.
    row("Effacer tout: the structure filter on, focus in cell 0, u kept", abcThenType,
        {{"cells", QStringList{}}, {"filter", "structure"}, {"focus", "_txtNumber_0"}, {"u", 3}});
    // Since u was kept, the star goes to cell 3 although the focus was in cell 0.
    row("Effacer tout, then *: into cell u", abcThenType + QStringList{"click Button1"},
        {{"cells", QStringList{"", "", "", "*"}}, {"focus", "_txtNumber_4"}, {"u", 4}});
    // With nothing to empty, the filters do not change; the focus goes to the first field of the
    // filter that is on.
    row("Effacer tout, all empty, type filter on", {"click RCommand3"}, {{"filter", "start"}, {"focus", "TextType"}});
    row("Effacer tout, all empty, structure filter on", {"click ChkType", "click TextType", "click RCommand3"},
        {{"filter", "structure"}, {"focus", "_txtNumber_0"}});
    row("Effacer tout: an emptied type text switches the type filter on",
        {"click TextType", "type mai", "click ChkType", "click RCommand3"},
        {{"filter", "type"}, {"typeText", ""}, {"focus", "TextType"}});
    // Each emptied part switches its own filter on. The type text is emptied first and the cells
    // after it, so the structure filter is the one left on.
    row("Effacer tout with a type text and cells: the cells come last",
        {"click TextType", "type mai", "click _txtNumber_0", "type a", "click RCommand3"},
        {{"filter", "structure"}, {"typeText", ""}, {"cells", QStringList{}}, {"focus", "_txtNumber_0"}});
    // The click sets u to 5, but emptying cell 14 counts as a change there and wraps u to 0.
    row("Effacer tout with cell 14 filled: u back to 0",
        {"click _txtNumber_14", "type a", "click _txtNumber_5", "click RCommand3"},
        {{"cells", QStringList{}}, {"u", 0}, {"focus", "_txtNumber_0"}});
    // The count's label stays shown with an empty text. The letter boxes keep their indexes: 0
    // after the wrap from box 6, and 2 after box 1.
    row("Effacer tout empties the letters, the list and the count's text",
        {"click _txtNumber_0", "type ma?son", "click _oblig_6", "type s", "click _interdit_1", "type z",
         "click RCommand2", "click RCommand3"},
        {{"result", QStringList{}},
         {"count", ""},
         {"countShown", true},
         {"oblig", QStringList{}},
         {"interdit", QStringList{}},
         {"uob", 0},
         {"uint", 2}});
}

void TestCriteriaPanel::boxes()
{
    QFETCH(QStringList, steps);
    QFETCH(QVariantMap, expected);

    for (const QString &s : steps)
        step(s);

    const CriteriaPanel &panel = window().criteriaBoxes();
    // The map runs in the order of its keys, not as the row was written, and the first mismatch
    // ends the test.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString &key = it.key();
        const QVariant &value = it.value();
        if (key == u"cells") {
            QCOMPARE(textsOf(c->txtNumber), value.toStringList());
        } else if (key == u"oblig") {
            QCOMPARE(textsOf(c->oblig), value.toStringList());
        } else if (key == u"interdit") {
            QCOMPARE(textsOf(c->interdit), value.toStringList());
        } else if (key == u"u") {
            QCOMPARE(int(panel.currentCell()), value.toInt());
        } else if (key == u"uob") {
            QCOMPARE(int(panel.currentMandatoryBox()), value.toInt());
        } else if (key == u"uint") {
            QCOMPARE(int(panel.currentForbiddenBox()), value.toInt());
        } else if (key == u"focus") {
            // Without a focused widget the name below would be read through a null pointer.
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), value.toString());
        } else if (key == u"filter") {
            // "start": the type filter on, the pair never changed, the type text still maroon.
            const bool structure = value.toString() == u"structure";
            const bool start = value.toString() == u"start";
            QCOMPARE(c->ChkStructure->isChecked(), structure);
            QCOMPARE(c->ChkType->isChecked(), !structure);
            const QColor on = CriteriaPanel::DarkRed, off = CriteriaPanel::BurlyWood;
            for (const QLineEdit *cell : c->txtNumber)
                QCOMPARE(textColour(cell), structure ? on : off);
            QCOMPARE(textColour(c->ComboType->lineEdit()), structure ? off : on);
            // Three cases: still maroon before any change, then dimmed under the structure filter
            // and dark red under the type filter.
            QCOMPARE(textColour(c->TextType), start ? QColor(128, 0, 0) : structure ? off : on);
        } else if (key == u"alignment") {
            // The vertical flags are masked out, so the row states the horizontal one alone.
            QCOMPARE(int(c->TextType->alignment() & Qt::AlignHorizontal_Mask), value.toInt());
        } else if (key == u"typeText") {
            QCOMPARE(c->TextType->text(), value.toString());
        } else if (key == u"result") {
            QCOMPARE(window().resultModel().lines(), value.toStringList());
        } else if (key == u"count") {
            QCOMPARE(c->nb_anag->text(), value.toString());
        } else if (key == u"countShown") {
            // Asks whether the label itself was hidden, whatever the state of the widgets around
            // it.
            QCOMPARE(!c->nb_anag->isHidden(), value.toBool());
        } else {
            // A misspelt key fails here instead of passing unchecked.
            QFAIL(qPrintable(QStringLiteral("unknown check ") + key));
        }
    }
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

// Cleared, the box leaves conjugated forms out of the searches, and stays cleared at the next start.
void TestCriteriaPanel::conjugatedFormsKept()
{
    QVERIFY(c->ChkFormesConjuguees->isChecked());
    QTest::mouseClick(c->ChkFormesConjuguees, Qt::LeftButton);
    QCOMPARE(QSettings(m_test->settingsFile(), QSettings::IniFormat).value(QStringLiteral("ruvazo/foc")).toString(),
             QStringLiteral("0"));

    // Opened through the same m_test, and so with the same settings file, this window stands for
    // the next start of the program.
    makeWindow(m_store.location());
    QVERIFY(!c->ChkFormesConjuguees->isChecked());
    step(QStringLiteral("click TextType"));
    step(QStringLiteral("type MANGE"));
    step(QStringLiteral("click RCommand2"));
    // The store's MANGEAIS begins with the same letters but is a conjugated form, so it is missing
    // here and appears once the box is ticked again.
    QCOMPARE(window().resultModel().lines(), QStringList{QStringLiteral("MANGER")});

    QTest::mouseClick(c->ChkFormesConjuguees, Qt::LeftButton);
    step(QStringLiteral("click RCommand2"));
    QCOMPARE(window().resultModel().lines(), QStringList({"MANGER", "MANGEAIS"}));
}

// A store with more words than the list takes: every three-letter word, then the four-letter
// words from A.
void TestCriteriaPanel::fullList()
{
    // The loops make 26 x 26 x 26 = 17576 words of three letters and as many of four, 35152 in
    // all, which is more than the list's 32736.
    wordlist::Words words;
    for (char16_t a = u'A'; a <= u'Z'; ++a)
        for (char16_t b = u'A'; b <= u'Z'; ++b)
            for (char16_t d = u'A'; d <= u'Z'; ++d) {
                const QString three = QString(QChar(a)) + QChar(b) + QChar(d);
                words[three] = false;
                words[u'A' + three] = false;
            }
    const FixtureStore large(words);
    makeWindow(large.location());

    // A single star in cell 0 matches words of any length, so the search finds the whole store.
    step(QStringLiteral("click Button1"));
    step(QStringLiteral("click RCommand2"));
    const QStringList lines = window().resultModel().lines();
    QCOMPARE(lines.size(), 32736);
    QCOMPARE(lines.first(), QStringLiteral("AAA"));
    // Shorter words come first, so the three-letter words fill indexes 0 to 17575. The remaining
    // 15160 places go to four-letter words.
    QCOMPARE(lines.at(17575), QStringLiteral("ZZZ"));
    QCOMPARE(lines.last().size(), 4);
    QCOMPARE(window().resultModel().rowCount(), 32736);
    QCOMPARE(c->nb_anag->text(), QStringLiteral("32736 mot(s)"));
    QVERIFY(!c->nb_anag->isHidden());
    QVERIFY(c->Label8->isHidden());
    // The full list must cause one message, not one for each word left out.
    QCOMPARE(
        messagebox::takeRecorded(),
        QStringList{QStringLiteral("Impossible d'afficher plus de 32736 mots\r\nVeuillez affiner vos critères SVP")});
}

QTEST_MAIN(TestCriteriaPanel)
#include "tst_criteriapanel.moc"
