/*
 * Runs a HelpWindow against the help file the build produced and checks both the window's
 * behaviour and the file's HTML. Qt Test calls init() and cleanup() around each test function, so
 * every test gets a new owner widget and a new help window. The window tests open it with
 * showContents(), then read its state through browser(), using topBlock() to see where the view
 * stands and linkPosition() to find where to click. Two tests read the file as plain text instead,
 * comparing it with the program's key table and its configured addresses.
 */
#include "ui/helpwindow.h"
#include "ui/searchkeys.h"

#include <verbulon/config.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>

using verbulon::ui::HelpWindow;

namespace {

// The help file as the build puts it beside the programs.
QString builtHelpFile()
{
    // With the variable unset, the path is just a slash and the file name, and the existence check
    // in init() then prints it.
    return qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + QString::fromLatin1(verbulon::config::helpFileName);
}

// The text of the block shown at the top of the browser's view.
QString topBlock(const QTextBrowser *browser)
{
    return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

// The position in the viewport of the first link to the given target.
QPoint linkPosition(const QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(browser->document());
                // One character into the link, so that the cursor rectangle lies within its text
                // and not on the boundary with what comes before. The rectangle is in viewport
                // coordinates, so the result holds only until the view scrolls.
                cursor.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(cursor).center();
            }
    return {};
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtItsContents();
    void linksInsideAreFollowed();
    void helpFileLinks();
    void escapeCloses();
    void keysListed();
    void listInForce();
    void unreadableFile_data();
    void unreadableFile();

private:
    std::unique_ptr<QWidget> m_owner;
    // Owned by m_owner as its Qt parent, hence the raw pointer.
    HelpWindow *m_help = nullptr;
};

void TestHelpWindow::init()
{
    // A failure here skips the test function, and the message shows which path was looked for.
    QVERIFY2(QFile::exists(builtHelpFile()), qPrintable(builtHelpFile()));
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(400, 300);
    m_owner->show();
    m_help = new HelpWindow(m_owner.get());
}

void TestHelpWindow::cleanup()
{
    // Deletes the help window along with its parent. m_help dangles from here until the next
    // init() sets it again.
    m_owner.reset();
}

void TestHelpWindow::opensAtItsContents()
{
    QVERIFY(m_help->showContents(builtHelpFile()));
    QVERIFY(QTest::qWaitForWindowExposed(m_help));

    QCOMPARE(m_help->windowTitle(), QStringLiteral("Aide de Verbulon"));
    QVERIFY(m_help->isWindow());
    QCOMPARE(m_help->parentWidget(), m_owner.get());
    // The source also carries the anchor, so it is removed before the comparison with the plain
    // file address.
    QCOMPARE(m_help->browser()->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(builtHelpFile()));
    QCOMPARE(m_help->browser()->source().fragment(), HelpWindow::ContentsAnchor);
    QCOMPARE(topBlock(m_help->browser()), QStringLiteral("Aide de Verbulon"));
    // The contents stand in view, with their first entry.
    QVERIFY(
        m_help->browser()->viewport()->rect().contains(linkPosition(m_help->browser(), QStringLiteral("#fenetre"))));
}

void TestHelpWindow::linksInsideAreFollowed()
{
    QVERIFY(m_help->showContents(builtHelpFile()));
    QVERIFY(QTest::qWaitForWindowExposed(m_help));
    QTextBrowser *browser = m_help->browser();
    const int atContents = browser->verticalScrollBar()->value();

    const QPoint link = linkPosition(browser, QStringLiteral("#criteres"));
    QVERIFY(browser->viewport()->rect().contains(link));
    // A scroll area gets its mouse events on the viewport, whose coordinates are those
    // linkPosition() returns.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
    QCOMPARE(browser->source().fragment(), QStringLiteral("criteres"));
    QVERIFY(browser->verticalScrollBar()->value() > atContents);
    QVERIFY2(topBlock(browser).contains(QStringLiteral("Le panneau de critères")), qPrintable(topBlock(browser)));

    // Opened again, it is back at the contents, whatever was read last.
    m_help->close();
    QVERIFY(m_help->showContents(builtHelpFile()));
    QCOMPARE(browser->verticalScrollBar()->value(), atContents);
    QCOMPARE(topBlock(browser), QStringLiteral("Aide de Verbulon"));
    QVERIFY(!browser->isBackwardAvailable());

    // Scrolled down by hand, without following a link.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum() / 2);
    // Scrolling leaves the source at the contents anchor, so the next opening has to move the view
    // although the address is the same.
    QVERIFY(topBlock(browser) != QStringLiteral("Aide de Verbulon"));
    m_help->close();
    QVERIFY(m_help->showContents(builtHelpFile()));
    QCOMPARE(topBlock(browser), QStringLiteral("Aide de Verbulon"));
}

// Escape closes the window from its text, which keeps every other key for reading.
void TestHelpWindow::escapeCloses()
{
    QVERIFY(m_help->showContents(builtHelpFile()));
    // Activation comes from the window system some time after the window is shown, so this polls
    // for it before sending keys.
    QTRY_COMPARE(QApplication::activeWindow(), m_help);
    m_help->browser()->setFocus();
    QTest::keyClick(m_help->browser(), Qt::Key_PageDown);
    QVERIFY(m_help->isVisible());
    QTest::keyClick(m_help->browser(), Qt::Key_Escape);
    QVERIFY(!m_help->isVisible());
    // Open again, it closes again.
    QVERIFY(m_help->showContents(builtHelpFile()));
    QTRY_COMPARE(QApplication::activeWindow(), m_help);
    QTest::keyClick(m_help->browser(), Qt::Key_Escape);
    QVERIFY(!m_help->isVisible());
}

// The help's table of keys names every key the window has, with its button.
void TestHelpWindow::keysListed()
{
    QFile file(builtHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Builds the start of a table row as it must stand in the file. F11 with "Options > Liste en
    // grand" gives <tr><td><b>F11</b></td><td>Options &gt; Liste en grand. The cell is left
    // unclosed, so more text may follow the name.
    const auto row = [](const QKeySequence &key, const QString &name) {
        return QStringLiteral("<tr><td><b>%1</b></td><td>%2").arg(key.toString(), name.toHtmlEscaped());
    };
    // A key added to searchKeys() fails here until the help file has a row with the same key and
    // name.
    for (const verbulon::ui::SearchKey &key : verbulon::ui::searchKeys())
        QVERIFY2(html.contains(row(key.key, key.name)), qPrintable(row(key.key, key.name)));
    QVERIFY(html.contains(row(verbulon::ui::entryKey, QStringLiteral("retour à la zone de saisie"))));
    QVERIFY(html.contains(row(QKeySequence(Qt::Key_F11), QStringLiteral("Options > Liste en grand"))));
}

// The word list section names the list in force, at each opening and when it changes.
void TestHelpWindow::listInForce()
{
    const QString shipped = QStringLiteral("Liste en service : liste fournie, 406 211 mots");
    const QString own = QStringLiteral("Liste en service : ods8.txt, 402 325 mots");
    m_help->setListLine(shipped);
    QVERIFY(m_help->showContents(builtHelpFile()));
    // Reads the displayed text afresh at each call. Comparing the result with a one-item list also
    // fails if the line appears twice or an earlier one stays behind.
    const auto lines = [this] {
        QStringList found;
        for (const QString &line : m_help->browser()->toPlainText().split(u'\n'))
            if (line.contains(HelpWindow::listLinePrefix))
                found << line.trimmed();
        return found;
    };
    QCOMPARE(lines(), QStringList{shipped});
    m_help->setListLine(own);
    // The window is still open here, so the change must show without another showContents().
    QCOMPARE(lines(), QStringList{own});
    QVERIFY(m_help->showContents(builtHelpFile()));
    QCOMPARE(lines(), QStringList{own});
    // Still there once the player follows the link to the section.
    QVERIFY(QTest::qWaitForWindowExposed(m_help));
    QTextBrowser *browser = m_help->browser();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, linkPosition(browser, QStringLiteral("#liste")));
    QCOMPARE(browser->source().fragment(), QStringLiteral("liste"));
    QCOMPARE(lines(), QStringList{own});
}

// Every link of the help leads to a place in it, every place is listed in the contents, and the
// build wrote its own addresses into it.
void TestHelpWindow::helpFileLinks()
{
    QFile file(builtHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    QSet<QString> anchors;
    // Matches a name attribute on any tag, so one outside an anchor would also need a link to it.
    for (const auto &match : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(html))
        anchors << match.captured(1);
    QStringList targets;
    // The star lets an empty href through to the list, where the check for a leading # rejects it.
    for (const auto &match : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html))
        targets << match.captured(1);

    QVERIFY(anchors.contains(HelpWindow::ContentsAnchor));
    // For "#criteres", mid(1) gives "criteres", which must be among the anchors. A link to another
    // file or site fails.
    for (const QString &target : targets)
        QVERIFY2(target.startsWith(u'#') && anchors.contains(target.mid(1)), qPrintable(target));
    // The contents anchor is exempt, since showContents() goes there without a link.
    for (const QString &anchor : anchors)
        if (anchor != HelpWindow::ContentsAnchor)
            QVERIFY2(targets.contains(u'#' + anchor), qPrintable(anchor));

    QVERIFY(!html.contains(QStringLiteral("@VERBULON")));
    QVERIFY(html.contains(QString::fromUtf8(verbulon::config::supportEmail)));
    QVERIFY(html.contains(QString::fromUtf8(verbulon::config::webSite)));
}

// Qt Test pairs this with unreadableFile() by its _data suffix and runs that test once per row.
void TestHelpWindow::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << "aide-verbulon.html";
    // This path exists but is a directory, so checking for existence alone would not be enough to
    // refuse it.
    QTest::newRow("a folder of that name") << "dossier";
}

void TestHelpWindow::unreadableFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Made for both rows; the first row's name stays absent from the new directory.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const QString path = dir.filePath(name);

    QVERIFY(!m_help->showContents(path));
    QVERIFY(!m_help->isVisible());
    QVERIFY(verbulon::ui::helpFileMissingMessage(path).contains(path));
}

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
