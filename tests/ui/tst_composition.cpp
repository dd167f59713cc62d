/*
 * Checks the main window's controls as setupUi() leaves them, without the program behind them:
 * places, fonts, start values, tab order, menus, colours and pictures. One window is built and
 * shown in initTestCase() and serves all the tests, so a test that changes a palette, a font, a
 * tick or a visibility puts it back, where it can before its checks, since a failed check leaves
 * the function at once. Tables name controls by object name; control() finds them and reading()
 * turns a key into a value to compare. Some tests go further and examine the pixels drawn.
 */
#include "ui/fonts.h"
#include "ui/mainwindowui.h"
#include "ui/picturebox.h"
#include "ui/resultrowdelegate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <algorithm>
#include <memory>

using verbulon::ui::MainWindowUi;

namespace {

// The size given to the window before the checks; the expected width of the menu bar is taken from
// it too.
constexpr int ClientWidth = 732;
constexpr int ClientHeight = 526;

const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor LightGoldenrodYellow(250, 250, 210);

const QString FrmMain = QStringLiteral("FrmMain");

// The object name of one control of a numbered row: element("oblig", 0) gives "_oblig_0".
QString element(const char *array, int index)
{
    return QStringLiteral("_%1_%2").arg(QLatin1String(array)).arg(index);
}

// The caption or text a control shows.
QString shownText(const QWidget *widget)
{
    // Takes in check boxes as well as push buttons, both being QAbstractButton.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // For an editable list this is the text in its editor, which need not be one of its items.
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    // List views, pictures and the menu bar have no text to read; the empty string matches the
    // empty cell in their table rows.
    return QString();
}

// A property of a control as the tables below name it: a Qt property, or one of a few readings
// that are not properties ("hidden", "frameStyle", "color:<role>", "lineEdit.limit",
// "completer", "items").
QVariant reading(const QWidget *widget, const QString &key)
{
    // True only for a control hidden on its own account. Visibility would also depend on whether
    // the window is shown.
    if (key == QLatin1String("hidden"))
        return widget->isHidden();
    // Shape and shadow in one number, so a panel that is not sunken differs from a sunken one.
    if (auto *frame = qobject_cast<const QFrame *>(widget); frame && key == QLatin1String("frameStyle"))
        return frame->frameStyle();
    // The role's name follows the six characters of "color:", so "color:WindowText" looks up
    // WindowText. The active group is read whether or not the window is active at that moment.
    if (key.startsWith(QLatin1String("color:"))) {
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        const int role = roles.keyToValue(key.mid(6).toLatin1().constData());
        return widget->palette().color(QPalette::Active, QPalette::ColorRole(role));
    }
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // How many letters of a long text the editor keeps: its own maximum, and its validator.
        if (key == QLatin1String("lineEdit.limit")) {
            // A list that cannot be edited has no editor, hence no limit: -1 matches no real
            // length.
            if (!combo->lineEdit())
                return -1;
            // Tries 100 letters, since a validator may shorten the text it is given. With the
            // editor's own maximum at Qt's default of 32767 and a validator that cuts to 15, the
            // result is 15; the smaller of the two limits counts.
            QString text(100, u'a');
            int cursor = int(text.size());
            if (const QValidator *validator = combo->validator())
                validator->validate(text, cursor);
            return int(std::min<qsizetype>(text.size(), combo->lineEdit()->maxLength()));
        }
        if (key == QLatin1String("completer"))
            return combo->completer() != nullptr;
        if (key == QLatin1String("items")) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            return items;
        }
    }
    // A key that is neither a reading above nor a property gives an invalid value, so a misspelt
    // key fails its row instead of passing.
    const QVariant value = widget->property(key.toLatin1().constData());
    // Enumerations and flags compare as their numbers.
    if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
        return value.toInt();
    // Colours, strings, numbers and booleans are compared as they are.
    return value;
}

// The named control that has the focus: the owner of an inner editor counts as the control.
QString focusedControl()
{
    QWidget *widget = QApplication::focusWidget();
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    // The climb ends without a widget when nothing has the focus or no ancestor has a name; the
    // placeholder then shows up in the failed comparison.
    return widget ? widget->objectName() : QStringLiteral("<none>");
}

// The whole cycle once, 51 controls from the letter-count box to Button2, without the return to
// the start, which tabOrder() adds.
QStringList designedTabOrder()
{
    QStringList order{QStringLiteral("nblettre"), QStringLiteral("Combo1"), QStringLiteral("Combo2")};
    for (int i = 0; i <= 6; ++i)
        order << element("oblig", i);
    for (int i = 0; i <= 5; ++i)
        order << element("interdit", i);
    // The seventh box of "interdit" does not follow the other six: it comes after the check box
    // for conjugated forms, just before the cells.
    order << QStringLiteral("result") << QStringLiteral("Rverifier") << QStringLiteral("RCommand7")
          << QStringLiteral("RCommand5") << QStringLiteral("RCommand11") << QStringLiteral("RCommand10")
          << QStringLiteral("RCommand9") << QStringLiteral("RImp") << QStringLiteral("RCommand1")
          << QStringLiteral("RCommand2") << QStringLiteral("RCommand3") << QStringLiteral("SaisieCBox")
          << QStringLiteral("ChkFormesConjuguees") << element("interdit", 6);
    for (int i = 0; i <= 14; ++i)
        order << element("txtNumber", i);
    order << QStringLiteral("ChkStructure") << QStringLiteral("ComboType") << QStringLiteral("ChkType")
          << QStringLiteral("TextType") << QStringLiteral("Button1") << QStringLiteral("Button2");
    return order;
}

// One line per menu entry: caption and object name, then "picture", "checkable", "checked" and
// "submenu" where they apply; "---" for a separator.
QStringList describe(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            // A separator has no text or name to describe, so it takes its line and the rest is
            // skipped.
            lines << QStringLiteral("---");
            continue;
        }
        // An entry that opens a submenu is known by the name of that menu, not of its action;
        // menuTree_data() uses the same names to look the submenus up.
        QString line = action->text() + QLatin1String(" | ") +
                       (action->menu() ? action->menu()->objectName() : action->objectName());
        if (!action->icon().isNull())
            line += QLatin1String(" | picture");
        if (action->isCheckable())
            line += QLatin1String(" | checkable");
        if (action->isChecked())
            line += QLatin1String(" | checked");
        if (action->menu())
            line += QLatin1String(" | submenu");
        // A shortcut comes last and without a label, as in "&Liste en grand | ListeEnGrand |
        // checkable | F11".
        if (!action->shortcut().isEmpty())
            line += QLatin1String(" | ") + action->shortcut().toString();
        lines << line;
    }
    return lines;
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_data();
    void controls();
    void startState_data();
    void startState();
    void fontsResolve_data();
    void fontsResolve();
    void tabOrder_data();
    void tabOrder();
    void menuTree_data();
    void menuTree();
    void hoverTexts();
    void stacking_data();
    void stacking();
    void buttonColoursShow_data();
    void buttonColoursShow();
    void resultRowHeight_data();
    void resultRowHeight();
    void pictures_data();
    void pictures();
    void pictureClick_data();
    void pictureClick();
    void frameTransparent_data();
    void frameTransparent();
    void themeMarks_data();
    void themeMarks();

private:
    template <typename T = QWidget> T *control(const QString &name) const
    {
        // findChild searches below the window and cannot return the window itself, so its name is
        // handled apart.
        if (name == FrmMain)
            return qobject_cast<T *>(m_window.get());
        return m_window->findChild<T *>(name);
    }

    // Owns the controls that m_ui points to; those pointers hold for as long as this window lives.
    std::unique_ptr<QWidget> m_window;
    MainWindowUi m_ui;
};

void TestComposition::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_ui.setupUi(m_window.get());
    m_window->resize(ClientWidth, ClientHeight);
    // Shown before any check, since focus, exposure and the laid-out menu bar all need a window on
    // screen.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestComposition::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    // Not a whole number: most of the designed sizes are 9.75 or 8.25 points.
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");

    const QString button = QStringLiteral("QPushButton");
    const QString label = QStringLiteral("QLabel");
    const QString combo = QStringLiteral("QComboBox");
    const QString edit = QStringLiteral("QLineEdit");
    const QString check = QStringLiteral("QCheckBox");
    const QString picture = QStringLiteral("verbulon::ui::PictureBox");
    const QString frame = QStringLiteral("GroupBox1");
    const QString verdana = QStringLiteral("Verdana");
    const QString none;

    // The row's tag doubles as the control's object name, which controls() reads back to find it.
    // Renaming a row therefore means looking for another control.
    auto row = [](const char *name, const QString &kind, const QString &parent, const QString &text, QRect geometry,
                  const QString &family, double pointSize, bool bold = false) {
        QTest::newRow(name) << kind << parent << text << geometry << family << pointSize << bold;
    };

    // Entry column
    row("SaisieCBox", combo, FrmMain, none, {7, 29, 135, 26}, QStringLiteral("Arial"), 12);
    row("Rverifier", button, FrmMain, QStringLiteral("Vérifier"), {7, 59, 135, 23}, verdana, 9.75);
    row("RCommand7", button, FrmMain, QStringLiteral("Anagrammes"), {7, 86, 135, 24}, verdana, 9.75);
    row("RCommand5", button, FrmMain, QStringLiteral("N+1"), {7, 113, 135, 23}, verdana, 9.75);
    row("RCommand11", button, FrmMain, QStringLiteral("Rallonges"), {7, 140, 135, 24}, verdana, 9.75);
    row("RCommand10", button, FrmMain, QStringLiteral("Pivots"), {7, 168, 135, 23}, verdana, 9.75);
    row("nblettre", combo, FrmMain, QStringLiteral("n"), {7, 198, 41, 21}, verdana, 8.25);
    row("RCommand9", button, FrmMain, QStringLiteral("lettres"), {51, 197, 91, 23}, verdana, 9.75);
    row("RImp", button, FrmMain, QStringLiteral("Imprimer"), {148, 197, 110, 23}, verdana, 9.75);
    row("RCommand1", button, FrmMain, QStringLiteral("Plus >>"), {264, 197, 92, 23}, verdana, 9.75);
    row("PictureSite", picture, FrmMain, none, {14, 223, 29, 29}, verdana, 9.75);

    // Result area
    row("result", QStringLiteral("QListView"), FrmMain, none, {148, 28, 208, 142}, QStringLiteral("Courier New"), 12);
    row("ChkFormesConjuguees", check, FrmMain, none, {148, 176, 15, 14}, verdana, 8.25);
    row("Label1", label, FrmMain, QStringLiteral("Inclure les formes conjuguées"), {162, 171, 194, 18}, verdana, 8);
    row("Label8", label, FrmMain, QStringLiteral("Recherche en cours...veuillez patienter SVP"), {51, 224, 305, 28},
        verdana, 8);
    row("nb_anag", label, FrmMain, none, {51, 228, 305, 20}, verdana, 9, true);
    row("Line2", label, FrmMain, none, {0, 258, 365, 4}, verdana, 9.75);
    // Taller than the window's 526 pixels, so the rule runs down to the bottom edge and is cut off
    // there.
    row("Label13", label, FrmMain, none, {363, 21, 4, 800}, verdana, 9.75);

    // Criteria panel
    row("Label7", label, FrmMain, QStringLiteral("Rechercher les mots de"), {373, 30, 181, 18}, verdana, 9, true);
    row("Combo1", combo, FrmMain, QStringLiteral("2"), {537, 27, 44, 22}, verdana, 9);
    row("Label6", label, FrmMain, QStringLiteral("à"), {587, 30, 16, 17}, verdana, 9, true);
    row("Combo2", combo, FrmMain, none, {607, 27, 42, 22}, verdana, 9);
    row("Label5", label, FrmMain, QStringLiteral("lettres"), {653, 30, 52, 19}, verdana, 9, true);
    row("GroupBox1", QStringLiteral("QGroupBox"), FrmMain, none, {377, 48, 342, 108}, verdana, 9.75);
    row("Label3", label, FrmMain, QStringLiteral("Lettres obligatoires"), {380, 163, 147, 17}, verdana, 9, true);
    row("Label4", label, FrmMain, QStringLiteral("Lettres interdites"), {555, 163, 147, 17}, verdana, 9, true);
    // Boxes are 23 wide but 22 apart, so neighbours share a one-pixel edge. The seventh "oblig"
    // box starts at 380 + 132 = 512 and ends before 535, clear of the "interdit" row at 555.
    for (int i = 0; i <= 6; ++i) {
        QTest::newRow(qPrintable(element("oblig", i)))
            << edit << FrmMain << none << QRect(380 + 22 * i, 181, 23, 23) << verdana << 9.75 << false;
        QTest::newRow(qPrintable(element("interdit", i)))
            << edit << FrmMain << none << QRect(555 + 22 * i, 181, 23, 23) << verdana << 9.75 << false;
    }
    row("RCommand2", button, FrmMain, QStringLiteral("Rechercher"), {381, 221, 155, 23}, verdana, 9.75);
    row("RCommand3", button, FrmMain, QStringLiteral("Effacer tout"), {555, 221, 110, 23}, verdana, 9.75);
    row("PictureAide", picture, FrmMain, none, {682, 217, 38, 35}, verdana, 9.75);

    // Inside the frame, from its top-left corner
    row("ChkType", check, frame, none, {7, 18, 15, 14}, verdana, 8.25);
    row("Label9", label, frame, QStringLiteral("Type"), {25, 17, 46, 23}, verdana, 9, true);
    row("ComboType", combo, frame, QStringLiteral("Commence par"), {85, 16, 118, 21}, verdana, 8.25);
    row("TextType", edit, frame, none, {223, 16, 108, 23}, verdana, 9.75);
    row("ChkStructure", check, frame, none, {7, 54, 15, 14}, verdana, 8.25);
    row("Label2", label, frame, QStringLiteral("Structure"), {23, 53, 154, 17}, verdana, 9, true);
    row("Button1", button, frame, QStringLiteral("*"), {286, 49, 23, 22}, verdana, 9.75);
    row("Button2", button, frame, QStringLiteral("?"), {308, 49, 23, 22}, verdana, 9.75);
    // Written out because the steps are uneven, 21 or 22 pixels. The last cell ends at 309 + 23 =
    // 332, inside the frame's width of 342.
    const int cellLefts[] = {6, 28, 50, 71, 93, 114, 136, 158, 179, 201, 222, 244, 266, 287, 309};
    for (int i = 0; i <= 14; ++i)
        QTest::newRow(qPrintable(element("txtNumber", i)))
            << edit << frame << none << QRect(cellLefts[i], 73, 23, 23) << verdana << 9.75 << false;

    // Only the height is the menu bar's own; its width must have followed the window when
    // initTestCase() resized it.
    row("MainMenu1", QStringLiteral("QMenuBar"), FrmMain, none, {0, 0, ClientWidth, 22}, verdana, 9.75);
}

void TestComposition::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);

    // The table has no column for the name: the tag of the current row is the name.
    const QWidget *widget = control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(widget, "no control of that name");
    // A subclass of the named kind passes as well. Classes in a namespace have to be named in
    // full, as for the picture box.
    QVERIFY2(widget->inherits(kind.toLatin1().constData()), widget->metaObject()->className());
    QVERIFY(widget->parentWidget());
    // Geometry is relative to the parent, so the numbers compared below mean something only once
    // the parent is right.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(shownText(widget), text);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
}

void TestComposition::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // A QVariant, so that one table can hold colours, texts, numbers and booleans. Its type should
    // be the one that reading() returns, which is why enumerations are cast to int in the rows.
    QTest::addColumn<QVariant>("expected");

    auto row = [](const char *tag, const QString &name, const char *key, const QVariant &expected) {
        QTest::newRow(tag) << name << QString::fromLatin1(key) << expected;
    };
    // Shape and shadow joined the way QFrame::frameStyle() returns them.
    const int sunkenPanel = int(QFrame::WinPanel) | int(QFrame::Sunken);

    row("window title", FrmMain, "windowTitle", QStringLiteral("Verbulon"));
    row("window text navy", FrmMain, "color:WindowText", Navy);
    row("window background green", FrmMain, "color:Window", QColor(166, 217, 128));
    // Icons have no useful comparison, so this row expects true and startState() replaces the icon
    // by whether there is one.
    row("window icon", FrmMain, "windowIcon", true);

    row("entry box editable", QStringLiteral("SaisieCBox"), "editable", true);
    // The limit as measured by trying a long text, not a property: it holds whether the editor or
    // a validator sets it.
    row("entry box 15 characters", QStringLiteral("SaisieCBox"), "lineEdit.limit", 15);
    // With Qt's own insertion off, pressing Enter adds nothing to the list by itself.
    row("entry box history kept by the window", QStringLiteral("SaisieCBox"), "insertPolicy", int(QComboBox::NoInsert));
    row("entry box no completion", QStringLiteral("SaisieCBox"), "completer", false);
    row("entry box empty history", QStringLiteral("SaisieCBox"), "count", 0);
    row("letter count editable", QStringLiteral("nblettre"), "editable", true);
    row("letter count no choices", QStringLiteral("nblettre"), "count", 0);
    row("letter count no completion", QStringLiteral("nblettre"), "completer", false);
    row("lower bound editable", QStringLiteral("Combo1"), "editable", true);
    row("lower bound no choices yet", QStringLiteral("Combo1"), "count", 0);
    row("upper bound editable", QStringLiteral("Combo2"), "editable", true);
    row("type choices", QStringLiteral("ComboType"), "items",
        QStringList{QStringLiteral("Commence par"), QStringLiteral("Fini par"), QStringLiteral("Contient")});
    row("type first picked", QStringLiteral("ComboType"), "currentIndex", 0);
    row("type editable", QStringLiteral("ComboType"), "editable", true);
    row("type text 10 characters", QStringLiteral("TextType"), "maxLength", 10);
    row("type text maroon", QStringLiteral("TextType"), "color:Text", Maroon);

    row("result no border", QStringLiteral("result"), "frameShape", int(QFrame::NoFrame));
    row("result uniform rows", QStringLiteral("result"), "uniformItemSizes", true);
    row("result lines selectable together", QStringLiteral("result"), "selectionMode",
        int(QAbstractItemView::ExtendedSelection));
    row("result text colour", QStringLiteral("result"), "color:Text", QColor(64, 0, 0));

    row("type filter ticked", QStringLiteral("ChkType"), "checked", true);
    row("structure filter not ticked", QStringLiteral("ChkStructure"), "checked", false);
    row("conjugated forms cleared", QStringLiteral("ChkFormesConjuguees"), "checked", false);
    row("check box without caption", QStringLiteral("ChkFormesConjuguees"), "text", QString());

    row("caption bottom left", QStringLiteral("Label1"), "alignment", int(Qt::AlignLeft | Qt::AlignBottom));
    // The labels for a running search and for the count start hidden; they occupy nearly the same
    // place.
    row("busy label hidden", QStringLiteral("Label8"), "hidden", true);
    row("busy label centred", QStringLiteral("Label8"), "alignment", int(Qt::AlignCenter));
    row("busy label sunken", QStringLiteral("Label8"), "frameStyle", sunkenPanel);
    row("count label hidden", QStringLiteral("nb_anag"), "hidden", true);
    row("count label top centre", QStringLiteral("nb_anag"), "alignment", int(Qt::AlignTop | Qt::AlignHCenter));
    row("count label sunken", QStringLiteral("nb_anag"), "frameStyle", sunkenPanel);
    row("label transparent", QStringLiteral("Label7"), "autoFillBackground", false);
    row("horizontal rule sunken", QStringLiteral("Line2"), "frameStyle", sunkenPanel);
    row("horizontal rule filled", QStringLiteral("Line2"), "autoFillBackground", true);
    // The rules take the colour that the application gives menu bars in general, not that of this
    // window's bar, which is white.
    row("horizontal rule menu-bar colour", QStringLiteral("Line2"), "color:Window",
        QApplication::palette("QMenuBar").color(QPalette::Window));
    row("vertical rule sunken", QStringLiteral("Label13"), "frameStyle", sunkenPanel);
    row("vertical rule menu-bar colour", QStringLiteral("Label13"), "color:Window",
        QApplication::palette("QMenuBar").color(QPalette::Window));

    row("frame without caption", QStringLiteral("GroupBox1"), "title", QString());
    row("frame transparent", QStringLiteral("GroupBox1"), "autoFillBackground", false);
    row("frame text maroon", QStringLiteral("GroupBox1"), "color:WindowText", Maroon);

    // Fourteen boxes, seven in each row, with three checks for each: 42 rows. The tag carries the
    // box's name, so a failure points to one box.
    for (const char *array : {"oblig", "interdit"}) {
        for (int i = 0; i <= 6; ++i) {
            const QString name = element(array, i);
            QTest::newRow(qPrintable(name + QLatin1String(" one character")))
                << name << QStringLiteral("maxLength") << QVariant(1);
            QTest::newRow(qPrintable(name + QLatin1String(" centred")))
                << name << QStringLiteral("alignment") << QVariant(int(Qt::AlignCenter));
            QTest::newRow(qPrintable(name + QLatin1String(" maroon")))
                << name << QStringLiteral("color:Text") << QVariant(Maroon);
        }
    }
    // The cells get no colour check here, unlike the letter boxes above.
    for (int i = 0; i <= 14; ++i) {
        const QString name = element("txtNumber", i);
        QTest::newRow(qPrintable(name + QLatin1String(" one character")))
            << name << QStringLiteral("maxLength") << QVariant(1);
        QTest::newRow(qPrintable(name + QLatin1String(" centred")))
            << name << QStringLiteral("alignment") << QVariant(int(Qt::AlignCenter));
    }

    row("menu bar white", QStringLiteral("MainMenu1"), "color:Window", White);
    row("menu bar filled", QStringLiteral("MainMenu1"), "autoFillBackground", true);
    // Keeps the bar in the window on platforms that would move it to the top of the screen, where
    // it would leave its 22 pixels empty.
    row("menu bar inside the window", QStringLiteral("MainMenu1"), "nativeMenuBar", false);
}

void TestComposition::startState()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const QWidget *widget = control(name);
    QVERIFY2(widget, qPrintable(name));
    QVariant actual = reading(widget, key);
    // An icon that exists counts as true, whatever its picture.
    if (key == QLatin1String("windowIcon"))
        actual = !actual.value<QIcon>().isNull();
    QCOMPARE(actual, expected);
}

void TestComposition::fontsResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fixedPitch");

    QTest::newRow("window default, Verdana") << FrmMain << false;
    QTest::newRow("entry box, Arial") << QStringLiteral("SaisieCBox") << false;
    // The one row that expects a fixed pitch; the other faces must be proportional.
    QTest::newRow("result, Courier New") << QStringLiteral("result") << true;
    QTest::newRow("bold label, Verdana") << QStringLiteral("Label7") << false;
}

// Whatever is installed, the face drawn is the designed family or one of its stand-ins, and the
// result list stays fixed-pitch so that indented lines line up.
void TestComposition::fontsResolve()
{
    QFETCH(QString, name);
    QFETCH(bool, fixedPitch);

    const QWidget *widget = control(name);
    QVERIFY(widget);
    // The font asked for may not be installed: this describes the one Qt found in its place.
    const QFontInfo drawn(widget->font());
    const QStringList allowed = verbulon::ui::fallbackFamilies(widget->font().family());
    QVERIFY2(allowed.contains(drawn.family()),
             qPrintable(drawn.family() + QLatin1String(" not in ") + allowed.join(QLatin1String(", "))));
    QCOMPARE(drawn.fixedPitch(), fixedPitch);
    QCOMPARE(drawn.bold(), widget->font().bold());
}

void TestComposition::tabOrder_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

// Walks the whole cycle from the letter-count box and back to it.
void TestComposition::tabOrder()
{
    QFETCH(bool, forward);

    // Key events move the focus only in an active window, and the test before may have left this
    // one inactive.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_ui.nblettre->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusedControl(), QStringLiteral("nblettre"));

    QStringList expected = designedTabOrder();
    if (!forward) {
        // Backwards the walk still starts at the same box, so the first entry stays and the rest
        // turns round: A, B, C becomes A, C, B.
        std::reverse(expected.begin() + 1, expected.end());
    }
    // The last step has to come back to the start, which shows that the cycle is closed and
    // nothing outside the list is visited.
    expected << QStringLiteral("nblettre");

    QStringList visited{focusedControl()};
    // One key press for each entry after the first, 51 in all. The walk does not stop at a wrong
    // control, so the comparison shows the whole path taken.
    for (int step = 1; step < expected.size(); ++step) {
        // Sent to whatever has the focus now, which may be the inner editor of a list and not the
        // list itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited << focusedControl();
    }
    QCOMPARE(visited, expected);
}

void TestComposition::menuTree_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("menu bar") << QStringLiteral("MainMenu1")
                              << QStringList{QStringLiteral("&Fichier | FichierToolStripMenuItem | submenu"),
                                             QStringLiteral("&Options | options | submenu"),
                                             QStringLiteral("&? | inte | submenu")};
    QTest::newRow("Fichier") << QStringLiteral("FichierToolStripMenuItem")
                             << QStringList{
                                    QStringLiteral("&Exporter dans un fichier | "
                                                   "EnregistrerSousToolStripMenuItem | picture"),
                                    QStringLiteral("Exporter en PDF... | ExporterPdfToolStripMenuItem | picture"),
                                    QStringLiteral("---"),
                                    QStringLiteral("Im&primer | ImprimerToolStripMenuItem | picture"),
                                    QStringLiteral("---"),
                                    QStringLiteral("&Liste de mots... | ListeDeMotsToolStripMenuItem | checkable"),
                                    QStringLiteral("Liste &fournie | ListeFournieToolStripMenuItem | checkable"),
                                    QStringLiteral("---"),
                                    QStringLiteral("&Quitter | QuitterToolStripMenuItem")};
    QTest::newRow("Options") << QStringLiteral("options")
                             << QStringList{QStringLiteral("&Couleur | couleur | picture | submenu"),
                                            QStringLiteral("&Liste en grand | ListeEnGrand | checkable | F11")};
    // These lines have no "checked", so the row also proves that no theme is ticked in the menu as
    // it stands.
    QTest::newRow("Couleur, none ticked")
        << QStringLiteral("couleur")
        << QStringList{
               QStringLiteral("&Saumon | _aaa_0 | checkable"),       QStringLiteral("&Gris-Vert | _aaa_1 | checkable"),
               QStringLiteral("B&eige | _aaa_2 | checkable"),        QStringLiteral("&Rouille | _aaa_3 | checkable"),
               QStringLiteral("&Bleu de gris | _aaa_4 | checkable"), QStringLiteral("&Printemps | _aaa_5 | checkable")};
    QTest::newRow("?") << QStringLiteral("inte")
                       << QStringList{QStringLiteral("&Aide | aide | picture"), QStringLiteral("---"),
                                      QStringLiteral("A &propos | apropos | picture")};
}

void TestComposition::menuTree()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);

    QStringList actual;
    // Null for every menu but the bar, as the cast to QMenuBar fails; those are then looked up as
    // popup menus.
    if (auto *bar = control<QMenuBar>(menu)) {
        // Each entry of the bar must have a menu, whose name is read without a test. The bar's
        // lines are made here because describe() takes a popup menu.
        for (const QAction *action : bar->actions())
            actual << action->text() + QLatin1String(" | ") + action->menu()->objectName() +
                          QLatin1String(" | submenu");
    } else {
        auto *popup = m_window->findChild<QMenu *>(menu);
        QVERIFY2(popup, qPrintable(menu));
        actual = describe(popup);
    }
    QCOMPARE(actual, entries);
}

// Exactly four controls have a hover text.
void TestComposition::hoverTexts()
{
    QStringList actual;
    // Searches all levels, so a hover text on an inner part of a control would add a line and fail
    // the test.
    for (const QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            actual << widget->objectName() + QLatin1String(": ") + widget->toolTip();
    }
    // Sorted so that the order in which the controls were created does not matter.
    actual.sort();
    const QStringList expected{
        QStringLiteral("Button1: Etoile : remplace n'importe quel ensemble de lettres"),
        QStringLiteral("Button2: Point d'interrogation : remplace n'importe quelle lettre"),
        QStringLiteral("PictureAide: Aide"),
        QStringLiteral("PictureSite: Site Web Reda Ze Rivuriv"),
    };
    QCOMPARE(actual, expected);
}

void TestComposition::stacking_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QPoint>("where");

    // The point lies in both labels: they share x from 51 to 355, and y from 228 to 247.
    QTest::newRow("busy label over count label")
        << QStringLiteral("Label8") << QStringLiteral("nb_anag") << QPoint(200, 238);
    // The rules cross in a tiny area, x 363 to 364 and y 258 to 261, and the point is inside it.
    QTest::newRow("vertical rule over horizontal rule")
        << QStringLiteral("Label13") << QStringLiteral("Line2") << QPoint(364, 259);
}

void TestComposition::stacking()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QPoint, where);

    QWidget *frontWidget = control(front);
    QWidget *backWidget = control(back);
    QVERIFY(frontWidget && backWidget);
    // Kept to be restored, as both labels start hidden and other tests expect them so.
    const bool frontHidden = frontWidget->isHidden();
    const bool backHidden = backWidget->isHidden();
    frontWidget->show();
    backWidget->show();
    // childAt() passes over hidden widgets, so both must be shown for the answer to tell which
    // lies in front.
    QWidget *atPoint = m_window->childAt(where);
    // Restored before the checks: a failed one returns at once and would leave the labels visible
    // for the tests that follow.
    frontWidget->setHidden(frontHidden);
    backWidget->setHidden(backHidden);
    QVERIFY(atPoint);
    QCOMPARE(atPoint->objectName(), front);
}

void TestComposition::buttonColoursShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("caption");

    // Each row pairs a theme's face and caption colours with one button, from a wide one to the
    // small square with the question mark.
    QTest::newRow("Rouille on Vérifier") << QStringLiteral("Rverifier") << LightGoldenrodYellow << Maroon;
    QTest::newRow("Printemps on Anagrammes") << QStringLiteral("RCommand7") << White << Black;
    QTest::newRow("Gris-Vert on Rechercher") << QStringLiteral("RCommand2") << QColor(250, 250, 169) << Black;
    QTest::newRow("Saumon on the question mark") << QStringLiteral("Button2") << LightGoldenrodYellow << Black;
}

// The colours that the themes give a button later are the colours drawn: the face exactly, the
// caption in its colour (allowing for the edges of smoothed letters).
void TestComposition::buttonColoursShow()
{
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(QColor, caption);

    auto *button = control<QPushButton>(name);
    QVERIFY(button);
    // Put back straight after the picture is taken, before any check can end the test.
    const QPalette before = button->palette();
    QPalette themed = before;
    themed.setColor(QPalette::Button, face);
    themed.setColor(QPalette::ButtonText, caption);
    button->setPalette(themed);
    // The picture is taken while the new palette is set; it is all that the checks below look at.
    const QImage image = button->grab().toImage();
    button->setPalette(before);

    // Four pixels in from either side at mid height: past the drawn edge and outside the centred
    // caption, so the plain face must show there.
    QCOMPARE(image.pixelColor(4, image.height() / 2), face);
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() / 2), face);
    // The sum of the differences in red, green and blue. From the light yellow (250, 250, 210) to
    // maroon (128, 0, 0) it is 122 + 250 + 210 = 582.
    const auto distance = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    // Pixels of the caption: inside the edge, nearer the caption colour than the face colour.
    int captionPixels = 0;
    // Three pixels are left out on every side, because the lines of the edge could otherwise be
    // taken for caption.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothing mixes the two colours, so an exact match could miss thin letters. On white
            // with a black caption, a grey of 100 is 300 from black and 465 from white, and counts
            // as caption.
            if (distance(pixel, caption) < distance(pixel, face))
                ++captionPixels;
        }
    }
    // The bar is low on purpose of the smallest caption, a single question mark.
    QVERIFY2(captionPixels >= 4, qPrintable(QString::number(captionPixels)));
}

void TestComposition::resultRowHeight_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("12 pt, every search starts with it") << 12;
    QTest::newRow("11 pt, long N+1 lines") << 11;
    QTest::newRow("10 pt, longest N+1 lines") << 10;
}

// Rows are 18 pixels high whatever the list's font size, so 142 pixels always show the same lines.
void TestComposition::resultRowHeight()
{
    QFETCH(int, pointSize);

    // An ordinary line, an indented one and an empty one: text must not decide the height of its
    // row.
    QStringListModel lines(QStringList{QStringLiteral("ARBRE"), QStringLiteral("  BARRE"), QString()});
    m_ui.result->setModel(&lines);
    QFont font = m_ui.result->font();
    font.setPointSize(pointSize);
    m_ui.result->setFont(font);
    // Lays the rows out now; otherwise the positions read below could still be those of the font
    // before.
    m_ui.result->doItemsLayout();

    QCOMPARE(m_ui.result->visualRect(lines.index(0)).height(), verbulon::ui::ResultRowDelegate::DesignedRowHeight);
    // The second row starts where the first ends, with no gap, and the third at twice 18.
    QCOMPARE(m_ui.result->visualRect(lines.index(1)).top(), 18);
    QCOMPARE(m_ui.result->visualRect(lines.index(2)).top(), 36);

    // The shared list gets its 12 points back, and the model is taken away before it goes out of
    // scope with this function.
    font.setPointSize(12);
    m_ui.result->setFont(font);
    m_ui.result->setModel(nullptr);
}

void TestComposition::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("stretched");

    // The size alone cannot show stretching, as a picture may happen to fit its box, so the flag
    // is compared too.
    QTest::newRow("globe stretched to the box") << QStringLiteral("PictureSite") << QSize(29, 29) << true;
    QTest::newRow("help at its own size") << QStringLiteral("PictureAide") << QSize(38, 35) << false;
}

void TestComposition::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, stretched);

    auto *box = control<verbulon::ui::PictureBox>(name);
    QVERIFY(box);
    QCOMPARE(box->isStretched(), stretched);
    const QPixmap shown = box->pixmap();
    QVERIFY(!shown.isNull());
    // Logical size, the same on screens of any pixel density.
    QCOMPARE(shown.deviceIndependentSize().toSize(), pictureSize);
    QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    // A click must not take the focus from the control in use, and the pictures stay out of the
    // tab order.
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
}

void TestComposition::pictureClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");

    // Only the left button counts as a click; the other two must give no signal at all.
    QTest::newRow("left button") << Qt::LeftButton << 1;
    QTest::newRow("right button") << Qt::RightButton << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << 0;
}

void TestComposition::pictureClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);

    for (verbulon::ui::PictureBox *box : {m_ui.PictureSite, m_ui.PictureAide}) {
        // A new spy for each picture, so the count starts again from zero.
        QSignalSpy spy(box, &verbulon::ui::PictureBox::clicked);
        QTest::mouseClick(box, button, Qt::NoModifier, box->rect().center());
        QCOMPARE(spy.count(), clicks);
    }
}

void TestComposition::frameTransparent_data()
{
    QTest::addColumn<QColor>("window");
    // Several colours, because a frame that painted a fixed background could match one of them by
    // chance but not all three.
    QTest::newRow("initial green") << QColor(166, 217, 128);
    QTest::newRow("Rouille") << QColor(210, 180, 140);
    QTest::newRow("Gris-Vert") << QColor(124, 114, 90);
}

// Inside GroupBox1, where none of its controls lies, the window's own colour shows; the edge of
// the frame is drawn.
void TestComposition::frameTransparent()
{
    QFETCH(QColor, window);

    QPalette colours = m_window->palette();
    const QPalette before = colours;
    // Only the window's palette is changed: the frame must let this colour through without being
    // told of it.
    colours.setColor(QPalette::Window, window);
    m_window->setPalette(colours);
    // Points are counted from the frame's corner. The free ones follow from the table of controls:
    // y 44 lies between the list ending at 37 and the buttons starting at 49, y 102 below the
    // cells, which end at 96, x 3 left of the cells at 6, and x 338 right of the text box, which
    // ends at 331.
    const QImage frame = m_ui.GroupBox1->grab().toImage();
    // The first colours return before the checks, so that a failure does not recolour the window
    // for later tests.
    m_window->setPalette(before);

    // Between the type row and the structure row, below the cells, and near the left edge.
    for (const QPoint &inside : {QPoint(212, 44), QPoint(60, 102), QPoint(3, 60), QPoint(338, 30)})
        QCOMPARE(frame.pixelColor(inside), window);
    // Counts the pixels of the bottom row that differ from the window colour. More than half are
    // needed, 172 of 342 at normal density, which leaves room for rounded or broken corners.
    int edge = 0;
    for (int x = 0; x < frame.width(); ++x)
        edge += frame.pixelColor(x, frame.height() - 1) != window ? 1 : 0;
    QVERIFY2(edge > frame.width() / 2, qPrintable(QString::number(edge)));
}

void TestComposition::themeMarks_data()
{
    QTest::addColumn<int>("ticked");
    // The number is the item's place in the array of themes, the same as in its object name: 3 is
    // "_aaa_3".
    QTest::newRow("Saumon") << 0;
    QTest::newRow("Rouille") << 3;
    QTest::newRow("Printemps") << 5;
}

// In the drawn theme menu only the ticked item shows anything beside its caption.
void TestComposition::themeMarks()
{
    QFETCH(int, ticked);

    m_ui.aaa[std::size_t(ticked)]->setChecked(true);
    // popup() returns at once with the menu open, where exec() would wait for a choice that nobody
    // makes.
    m_ui.couleur->popup(m_window->mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(m_ui.couleur));
    const QImage menu = m_ui.couleur->grab().toImage();
    QStringList marked;
    for (int i = 0; i < int(m_ui.aaa.size()); ++i) {
        // The item's rectangle within the menu, which fits the picture taken of the menu above.
        const QRect item = m_ui.couleur->actionGeometry(m_ui.aaa[std::size_t(i)]);
        // The column before the caption: the caption starts after it.
        const QColor plain = menu.pixelColor(item.left() + 2, item.center().y());
        // Looks at the 20 columns from left + 2 to left + 21 and compares each pixel with the
        // plain one. The top and bottom lines of the item are left out, as a border there is not a
        // mark.
        for (int y = item.top() + 1; y < item.bottom(); ++y) {
            bool drawn = false;
            for (int x = item.left() + 2; x < item.left() + 22 && !drawn; ++x)
                drawn = menu.pixelColor(x, y) != plain;
            // One differing pixel is enough, and the break keeps an item from being listed once
            // for each line of its mark.
            if (drawn) {
                marked << m_ui.aaa[std::size_t(i)]->objectName();
                break;
            }
        }
    }
    m_ui.couleur->hide();
    // Unticked before the comparison: the menu test expects no theme ticked, and the next row must
    // start with a clean menu.
    m_ui.aaa[std::size_t(ticked)]->setChecked(false);
    // A list, so the test fails both when the ticked item shows no mark and when another item
    // shows one.
    QCOMPARE(marked, QStringList{element("aaa", ticked)});
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
