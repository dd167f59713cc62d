#include "app/frmmain.h"
#include "fixturestore.h"
#include "ui/dialogtitles.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace verbulon;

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

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
