/*
 * Checks what the main window opens beside itself: the About window, the help window and the web
 * site. Each test builds its window with makeWindow(), after putting in place whatever the window
 * should find, and then looks for the result among its child windows. Messages and web addresses
 * are read from recorders. The two help tests share triggers() and openHelp(), so both run once
 * from the menu and once from the picture.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "fixturestore.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/picturebox.h"
#include "urlrecorder.h"
#include "windowtest.h"

#include <verbulon/config.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>
#include <optional>

using namespace verbulon;

// The main window's ways to the About window, the help and the web site.
class TestAuxWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutWindowFromTheMenu();
    void helpOpens_data();
    void helpOpens();
    void missingHelpFile_data();
    void missingHelpFile();
    void globeOpensTheWebSite();

private:
    // The caller owns the window. Held in a local variable, it is destroyed before cleanup()
    // resets m_test.
    std::unique_ptr<FrmMain> makeWindow();
    // Where the window is told its help lies: beside the fixture store.
    QString helpFile() const;
    static void triggers();
    static void openHelp(FrmMain &window, const QString &trigger);

    std::optional<WindowTest> m_test;
    std::unique_ptr<FixtureStore> m_store;
};

void TestAuxWindows::init()
{
    m_test.emplace();
    m_store = std::make_unique<FixtureStore>();
}

void TestAuxWindows::cleanup()
{
    m_test.reset();
}

std::unique_ptr<FrmMain> TestAuxWindows::makeWindow()
{
    auto window = std::make_unique<FrmMain>(m_store->location(), helpFile());
    window->show();
    // A warning takes the place of QVERIFY, which returns without a value and so cannot stand in a
    // function that returns the window.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

QString TestAuxWindows::helpFile() const
{
    // Names the path without creating the file. missingHelpFile() relies on its absence, and
    // helpOpens() copies the file there first.
    return QDir(m_store->directory()).filePath(QString::fromLatin1(config::helpFileName));
}

void TestAuxWindows::aboutWindowFromTheMenu()
{
    const auto window = makeWindow();
    window->controls().apropos->trigger();

    auto *about = window->findChild<ui::Form1 *>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), about);
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label9"))->text(), QStringLiteral("v 3.00"));

    about->close();
    window->controls().apropos->trigger();
    // The pointer from the first opening is still used after close(), so closing may hide the
    // window but not delete it. The count below confirms that the second opening made no other.
    QVERIFY(about->isVisible());
    QCOMPARE(window->findChildren<ui::Form1 *>().size(), 1);
}

void TestAuxWindows::triggers()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("menu ? > Aide") << "aide";
    QTest::newRow("question mark of the criteria panel") << "PictureAide";
}

void TestAuxWindows::openHelp(FrmMain &window, const QString &trigger)
{
    // Any trigger other than "aide" falls through to the click on the picture.
    if (trigger == QLatin1String("aide"))
        window.controls().aide->trigger();
    else
        QTest::mouseClick(window.controls().PictureAide, Qt::LeftButton);
}

void TestAuxWindows::helpOpens_data()
{
    triggers();
}

void TestAuxWindows::helpOpens()
{
    QFETCH(QString, trigger);
    const QString helpName = QString::fromLatin1(config::helpFileName);
    // Needs VERBULON_BIN_DIR to name the directory with the built help file. QFile::copy() does
    // not overwrite, so a file already at the target also fails the test.
    QVERIFY(QFile::copy(qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + helpName, helpFile()));
    const auto window = makeWindow();
    openHelp(*window, trigger);

    auto *help = window->findChild<ui::HelpWindow *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Aide de Verbulon"));
    QCOMPARE(help->parentWidget(), window.get());
    QCOMPARE(QApplication::activeModalWidget(), nullptr); // the main window stays usable beside it
    QCOMPARE(help->browser()->source().fileName(), helpName);
    QCOMPARE(help->browser()->source().fragment(), ui::HelpWindow::ContentsAnchor);
    // The text at the top left corner of the view shows that the page really was loaded and stands
    // at its heading, which the address alone would not prove.
    QCOMPARE(help->browser()->cursorForPosition(QPoint(4, 4)).block().text().trimmed(),
             QStringLiteral("Aide de Verbulon"));
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

void TestAuxWindows::missingHelpFile_data()
{
    triggers();
}

void TestAuxWindows::missingHelpFile()
{
    QFETCH(QString, trigger);
    const auto window = makeWindow();
    openHelp(*window, trigger);

    const QString expected = ui::helpFileMissingMessage(helpFile());
    QCOMPARE(messagebox::takeRecorded(), QStringList{expected});
    // The expected text comes from a function of the program itself, so a word of it is checked
    // separately.
    QVERIFY(expected.contains(QStringLiteral("introuvable")));
    const auto *help = window->findChild<ui::HelpWindow *>();
    // Either outcome will do: no help window was made, or it was made and not shown.
    QVERIFY(!help || !help->isVisible());
}

void TestAuxWindows::globeOpensTheWebSite()
{
    const QUrl site(QString::fromUtf8(config::webSite));
    // Set up before the click so that the address is recorded, and declared before the window so
    // that it outlives it.
    UrlRecorder desktop({site.scheme()});
    const auto window = makeWindow();

    QTest::mouseClick(window->controls().PictureSite, Qt::LeftButton);
    QCOMPARE(desktop.urls, QList<QUrl>{site});
    QVERIFY(messagebox::takeRecorded().isEmpty());
}

QTEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
