#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "ui/aboutwindow.h"
#include "ui/dialogtitles.h"
#include "ui/titlebar.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace verbulon;

namespace {

// The program's windows of one size, each built as the program builds it.
std::unique_ptr<QWidget> oneSizeWindow(const QString &which, const FixtureStore &store)
{
    if (which == u"main")
        return std::make_unique<FrmMain>(store.location(), QString());
    if (which == u"about")
        return std::make_unique<ui::Form1>(QStringLiteral("3.00"));
    return messagebox::build(nullptr, {QStringLiteral("Imprimer"), QStringLiteral("La liste est vide !")});
}

} // namespace

// The window on a Wayland compositor (wayland-session.sh starts one and runs this test in it).
class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void maximiseComesBack_data();
    void maximiseComesBack();
    void messageTitleWhole_data();
    void messageTitleWhole();
    void ownTitleBar_data();
    void ownTitleBar();

private:
    QTemporaryDir m_home;
};

void TestWayland::initTestCase()
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        QSKIP("not on a Wayland compositor: tests/app/wayland-session.sh runs this test in weston");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
    ui::keepDialogTitlesWhole();
}

void TestWayland::maximiseComesBack_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// As the maximise button of Qt's title bar asks the compositor. Weston obeys even for a window
// of fixed size, and ends a client whose surface then keeps its size.
void TestWayland::maximiseComesBack()
{
    QFETCH(Qt::WindowState, state);
    const FixtureStore store;
    FrmMain window(store.location(), QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Outer sizes: Qt draws the title bar, within the window's surface.
    const QSize client = window.size();
    QCOMPARE(window.frameGeometry().size(), QSize(371, 287));

    window.windowHandle()->setWindowStates(state);
    // The compositor's answers come and go; a protocol error would end this process here.
    QTest::qWait(1000);
    // The compositor answers in its own time, slower on a loaded machine.
    constexpr int answer = 20000;
    QTRY_COMPARE_WITH_TIMEOUT(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates(),
                              answer);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), client, answer);
    // The layout toggle still reads its layout from the size.
    for (const QSize outer : {QSize(738, 287), QSize(371, 540), QSize(372, 287)}) {
        QTest::mouseClick(window.controls().RCommand1, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().size(), outer, answer);
    }
}

void TestWayland::messageTitleWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("printing an empty list") << "Imprimer"
                                            << "La liste est vide !";
    QTest::newRow("exporting an empty list") << "Exporter dans un fichier"
                                             << "Aucun mot à importer";
}

// A short text under a longer title: Qt's title bar would cut the title.
void TestWayland::messageTitleWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY2(box.width() >= ui::titleBarWidth(title), qPrintable(QString::number(box.width())));
}

void TestWayland::ownTitleBar_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimisable");
    QTest::newRow("main window") << "main" << true;
    QTest::newRow("About window") << "about" << false;
    QTest::newRow("message box") << "message" << false;
}

// Qt's own title bar offers to maximise every window; those of one size draw their own instead,
// with no such button, over the window's controls.
void TestWayland::ownTitleBar()
{
    QFETCH(QString, window);
    QFETCH(bool, minimisable);
    const FixtureStore store;
    const std::unique_ptr<QWidget> shown = oneSizeWindow(window, store);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    QVERIFY(shown->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(shown->windowHandle()->frameMargins(), QMargins());
    const auto *bar = shown->findChild<QWidget *>(QStringLiteral("titleBar"));
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(0, 0, shown->width(), 30));
    QStringList buttons;
    for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(bar))
            buttons << button->accessibleName();
    const QStringList expected = minimisable ? QStringList{"Réduire", "Fermer"} : QStringList{"Fermer"};
    QCOMPARE(buttons, expected);

    // Every control of the window lies below the bar: in the client area under it, or, laid out,
    // below it.
    QWidget &client = ui::clientArea(*shown);
    if (&client != shown.get())
        QCOMPARE(client.geometry(), QRect(0, 30, shown->width(), shown->height() - 30));
    for (const QWidget *control : shown->findChildren<QWidget *>()) {
        if (control == bar || bar->isAncestorOf(control) || control == &client || control->window() != shown.get() ||
            !control->isVisibleTo(shown.get()))
            continue;
        const bool below = &client == shown.get() ? control->mapTo(shown.get(), QPoint()).y() >= bar->height()
                                                  : client.isAncestorOf(control);
        QVERIFY2(below, qPrintable(control->objectName()));
    }

    QTest::mouseClick(bar->findChild<QAbstractButton *>(QStringLiteral("titleBarClose")), Qt::LeftButton);
    QTRY_VERIFY(!shown->isVisible());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
