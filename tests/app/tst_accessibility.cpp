/*
 * Opens the main window on a fixture store and asks Qt for the accessible interfaces of its
 * controls, as assistive software would. init() gives each test, and each row of a table, a new
 * window that starts in the compact layout; cleanup() destroys it. accessible() leads from an
 * object name to an interface, and the tables hold the name, role and visibility expected of it.
 * The later tests click through the window's layouts and examine the press actions of pictures and
 * links.
 */
#include "app/frmmain.h"
#include "fixturestore.h"
#include "ui/aboutwindow.h"
#include "ui/picturebox.h"

#include <verbulon/config.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace verbulon;

// What a screen reader learns of the main window's controls through Qt's accessibility
// interfaces: the name it speaks, the kind of control, whether it shows.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void everyControlHasAName();
    void widerLayoutShowsThePanel();
    void picturesPressLikeAClick_data();
    void picturesPressLikeAClick();
    void aboutWindowLinks();

private:
    // Gives null if the window has no widget of that name. Qt owns the interface and frees it with
    // its widget, so callers must not delete it.
    QAccessibleInterface *accessible(const QString &objectName) const;

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FixtureStore> m_store;
    std::unique_ptr<FrmMain> m_window;
};

void TestAccessibility::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // This precedes the window because the path affects only settings objects made after it. User
    // settings in INI format then go to an empty directory, where nothing saved by an earlier row
    // is found.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home->path());
    m_store = std::make_unique<FixtureStore>();
    m_window = std::make_unique<FrmMain>(m_store->location(), QString());
    m_window->show();
    // If the window is not exposed in time, init() fails and QtTest skips the test function it was
    // preparing.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAccessibility::cleanup()
{
    // The window goes while the store and the settings directory still exist. Those two stay until
    // the next init() replaces them, which must not happen under a living window.
    m_window.reset();
}

QAccessibleInterface *TestAccessibility::accessible(const QString &objectName) const
{
    auto *control = m_window->findChild<QWidget *>(objectName);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    // The inverse of the interface's invisible state.
    QTest::addColumn<bool>("showing"); // in the compact layout the window starts in

    QTest::newRow("entry box") << "SaisieCBox"
                               << "Saisie" << QAccessible::ComboBox << true;
    QTest::newRow("letter count") << "nblettre"
                                  << "Nombre de lettres" << QAccessible::ComboBox << true;
    QTest::newRow("result list") << "result"
                                 << "Liste des résultats" << QAccessible::List << true;
    QTest::newRow("button caption") << "Rverifier"
                                    << "Vérifier" << QAccessible::Button << true;
    QTest::newRow("conjugated forms: its label") << "ChkFormesConjuguees"
                                                 << "Inclure les formes conjuguées" << QAccessible::CheckBox << true;
    QTest::newRow("globe") << "PictureSite"
                           << "Site web" << QAccessible::Button << true;
    // The rules have nothing to say, so their expected name is empty. The role alone tells a
    // screen reader what they are.
    QTest::newRow("horizontal rule") << "Line2"
                                     << "" << QAccessible::Separator << true;
    QTest::newRow("vertical rule") << "Label13"
                                   << "" << QAccessible::Separator << true;
    // The criteria panel, outside the compact window
    QTest::newRow("type filter: its label") << "ChkType"
                                            << "Type" << QAccessible::CheckBox << false;
    QTest::newRow("structure filter: its label") << "ChkStructure"
                                                 << "Structure" << QAccessible::CheckBox << false;
    QTest::newRow("type text") << "TextType"
                               << "Texte du type" << QAccessible::EditableText << false;
    // Spoken numbers start at one while object names start at zero: _txtNumber_0 is "Case 1" and
    // _txtNumber_14 is "Case 15". Testing the first and last box of each group catches a shift at
    // either end.
    QTest::newRow("first cell") << "_txtNumber_0"
                                << "Case 1" << QAccessible::EditableText << false;
    QTest::newRow("last cell") << "_txtNumber_14"
                               << "Case 15" << QAccessible::EditableText << false;
    QTest::newRow("first mandatory letter") << "_oblig_0"
                                            << "Lettre obligatoire 1" << QAccessible::EditableText << false;
    QTest::newRow("last mandatory letter") << "_oblig_6"
                                           << "Lettre obligatoire 7" << QAccessible::EditableText << false;
    QTest::newRow("first forbidden letter") << "_interdit_0"
                                            << "Lettre interdite 1" << QAccessible::EditableText << false;
    QTest::newRow("last forbidden letter") << "_interdit_6"
                                           << "Lettre interdite 7" << QAccessible::EditableText << false;
    QTest::newRow("help picture") << "PictureAide"
                                  << "Aide" << QAccessible::Button << false;
    QTest::newRow("lower length") << "Combo1"
                                  << "Longueur minimale" << QAccessible::ComboBox << false;
    QTest::newRow("star button") << "Button1"
                                 << "Étoile" << QAccessible::Button << false;
    QTest::newRow("search button") << "RCommand2"
                                   << "Rechercher" << QAccessible::Button << false;
}

void TestAccessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(bool, showing);

    QAccessibleInterface *interface = accessible(control);
    // Also catches a misspelt object name in the table, for which accessible() returns null.
    QVERIFY(interface);
    // Qt on Linux speaks the text of an editable drop-down list as its name, and its name when
    // the text is empty.
    if (auto *list = qobject_cast<QComboBox *>(interface->object())) {
        const QSignalBlocker quiet(list); // the letter count would write "n" back
        list->setEditText(QString());
    }
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), role);
    QCOMPARE(!interface->state().invisible, showing);
}

// Whatever the player can type into, pick or press.
void TestAccessibility::everyControlHasAName()
{
    // The search covers all descendants, so a control added to the window later is tested without
    // a new row in the table.
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        if (control->window() != m_window.get() || control->objectName().startsWith(u"qt_"))
            continue; // the drop-down lists' pop-ups, Qt's own parts (the menu bar's overflow)
        // The line edit inside an editable drop-down list is left out, since the list around it is
        // tested as one control.
        const bool ownBox = qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control->parentWidget());
        // Labels, frames and other widgets of no listed kind need no name. The picture boxes are
        // named separately because they are to be pressed like buttons.
        if (!ownBox && !qobject_cast<QAbstractButton *>(control) && !qobject_cast<QComboBox *>(control) &&
            !qobject_cast<QListView *>(control) && !qobject_cast<ui::PictureBox *>(control))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        // A name made of spaces alone counts as missing. The object name in the message tells
        // which control failed, as the loop stops there.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

// RCommand1 steps through three layouts in a ring: compact, wide, tall, then compact again. The
// test follows one full turn and reads the state anew after each click.
void TestAccessibility::widerLayoutShowsThePanel()
{
    QTest::mouseClick(m_window->controls().RCommand1, Qt::LeftButton);
    for (const char *control : {"Label7", "Combo2", "TextType", "_txtNumber_14", "_interdit_6", "PictureAide"})
        QVERIFY2(!accessible(QLatin1String(control))->state().invisible, control);
    // The tall layout, then the compact one again: the panel below the window is out of sight.
    QTest::mouseClick(m_window->controls().RCommand1, Qt::LeftButton);
    QVERIFY(!accessible(QStringLiteral("_interdit_6"))->state().invisible);
    QTest::mouseClick(m_window->controls().RCommand1, Qt::LeftButton);
    for (const char *control : {"Label7", "Combo2", "TextType", "_txtNumber_14", "_interdit_6", "PictureAide"})
        QVERIFY2(accessible(QLatin1String(control))->state().invisible, control);
    // A control of the compact part must still show, which proves that the panel alone went out of
    // sight and not the whole window.
    QVERIFY(!accessible(QStringLiteral("SaisieCBox"))->state().invisible);
}

void TestAccessibility::picturesPressLikeAClick_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("globe") << "PictureSite";
    QTest::newRow("help") << "PictureAide";
}

void TestAccessibility::picturesPressLikeAClick()
{
    QFETCH(QString, picture);
    auto *box = m_window->findChild<ui::PictureBox *>(picture);
    QVERIFY(box);
    // The spy has to survive the disconnect below, which is why that call names the main window as
    // receiver instead of cutting every connection of the signal.
    QSignalSpy clicks(box, &ui::PictureBox::clicked);
    // Not handled: the press only has to reach the picture's click.
    disconnect(box, &ui::PictureBox::clicked, m_window.get(), nullptr);
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(box)->actionInterface();
    QVERIFY(actions);
    // The list must match exactly: an extra action, such as one to set the focus, would fail here.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // No event loop runs between the action and this count, so the click has to be emitted before
    // doAction() returns.
    QCOMPARE(clicks.count(), 1);
}

// The About window's mail and web links are links, named by the address they show.
void TestAccessibility::aboutWindowLinks()
{
    // The call returns with the About window still open, so the test can go on to examine it as a
    // child of the main window.
    m_window->controls().apropos->trigger();
    auto *about = m_window->findChild<ui::Form1 *>();
    QVERIFY(about);
    QAccessibleInterface *mail = QAccessible::queryAccessibleInterface(about->findChild<QWidget *>("Label4"));
    // Covers a missing label too, since Qt answers a null widget with a null interface.
    QVERIFY(mail);
    QCOMPARE(mail->role(), QAccessible::Link);
    QCOMPARE(mail->text(QAccessible::Name), QString::fromUtf8(config::supportEmail));
    QVERIFY(mail->actionInterface());
    QCOMPARE(mail->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Closed here so that cleanup() does not destroy the main window beneath an open About window.
    about->close();
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
