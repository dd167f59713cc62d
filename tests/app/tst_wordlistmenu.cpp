/*
 * Drives the main window through its word list menu and checks what an import, a refusal, a cancel
 * or a return to the shipped list leaves behind: the store the window reads, the settings file,
 * the folder of own stores, the ticks and the messages shown. File names and answers for the
 * dialogs are queued before the menu entry is triggered, and waitForBuild then joins the build
 * that runs while the window stays usable. Each test function gets fresh settings and an empty
 * folder of own stores from init, so the order of the tests does not matter. The shipped list is
 * one fixture store that the tests share and only read.
 */
#include "app/frmmain.h"
#include "app/messagebox.h"
#include "app/openfiledialog.h"
#include "app/wordlistmenu.h"
#include "fixturestore.h"
#include "store/connectioncache.h"
#include "store/indexengine.h"
#include "store/listimport.h"
#include "testfiles.h"
#include "ui/aboutwindow.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <optional>

using namespace verbulon;

namespace {

// The end of the message after a refused or cancelled import. The line break at its start belongs
// to it, since the tests compare the whole message as one string.
const QString stays = QStringLiteral("\nLa liste en service reste « liste fournie ».");

} // namespace

class TestWordListMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around every test function, and around each row of a
    // data-driven one, so the rows of refusals start clean as well.
    void init();
    void cleanup();

    void importSwitchesAndIsRemembered();
    void fewWordsDeclined();
    void refusalsKeepTheListInForce_data();
    void refusalsKeepTheListInForce();
    void cancelKeepsTheListInForce();
    void shippedListAgain();
    void storedChoiceGone();
    void indexRebuiltForTheNewList();
    void closedDuringABuild();

private:
    // The caller owns the window, and letting the pointer go destroys it; closedDuringABuild
    // relies on this to end a window in the middle of a build.
    std::unique_ptr<FrmMain> makeWindow();
    // Picks the file in "Fichier > Liste de mots..." and waits for the build to end.
    void importList(FrmMain &window, const QString &path);
    QString verify(FrmMain &window, const QString &word);
    QSettings stored() const;
    QStringList ownStores() const;

    // Optional so that init can construct it anew and cleanup can destroy it between tests; a
    // plain member would live through the whole run and carry settings from one test to the next.
    std::optional<WindowTest> m_test;
    // The word lists written by the tests lie here, apart from the stores built from them, so that
    // ownStores counts stores only. Replacing the pointer in init deletes the previous folder with
    // its files.
    std::unique_ptr<QTemporaryDir> m_lists;
    // Plays the shipped list. It holds "maison" but not "zythum", which is how the tests tell from
    // a search which list is being read.
    FixtureStore m_shipped;
};

// Test mode must be on before init runs for the first time: init and cleanup delete the folder of
// own lists with all it holds, which would otherwise be the user's.
void TestWordListMenu::initTestCase()
{
    // The stores go to a data folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestWordListMenu::init()
{
    m_test.emplace();
    m_lists = std::make_unique<QTemporaryDir>();
    // A run that was interrupted may have left stores here, and ownStores would count them.
    QDir(listimport::ownListsDirectory()).removeRecursively();
}

// The windows are locals of the test functions, so they are destroyed before this runs and no
// longer use the folder removed here.
void TestWordListMenu::cleanup()
{
    m_test.reset();
    QDir(listimport::ownListsDirectory()).removeRecursively();
}

std::unique_ptr<FrmMain> TestWordListMenu::makeWindow()
{
    auto window = std::make_unique<FrmMain>(m_shipped.location(), QString());
    window->show();
    // Only a warning, because QVERIFY returns without a value and so cannot be used in a function
    // that returns one.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

// On return the build is over and its messages are recorded, so callers read them without polling.
// A list of few words makes the window ask first: the answer must be queued with setNextAnswer
// before this call.
void TestWordListMenu::importList(FrmMain &window, const QString &path)
{
    OpenFileDialog::setNextFileName(path);
    window.controls().ListeDeMotsToolStripMenuItem->trigger();
    window.wordLists().waitForBuild();
}

QString TestWordListMenu::verify(FrmMain &window, const QString &word)
{
    window.setEntryText(word);
    QTest::mouseClick(window.controls().Rverifier, Qt::LeftButton);
    // value(0) gives an empty string when the result list has no line, so a missing result fails
    // the caller's comparison instead of stopping the program. A valid word answers with three
    // leading blanks, an unknown one with none.
    return window.resultModel().lines().value(0);
}

QSettings TestWordListMenu::stored() const
{
    // QSettings can be neither copied nor moved; returning the temporary itself works because
    // C++17 constructs it directly in the caller. Its destructor writes pending changes, so a
    // setValue on the result is stored by the end of that statement.
    return QSettings(m_test->settingsFile(), QSettings::IniFormat);
}

QStringList TestWordListMenu::ownStores() const
{
    // Hidden files are listed too, so that an empty result also rules out a partial store left
    // under a name starting with a dot. A folder that does not exist gives an empty list.
    return QDir(listimport::ownListsDirectory()).entryList(QDir::Files | QDir::Hidden);
}

void TestWordListMenu::importSwitchesAndIsRemembered()
{
    const auto window = makeWindow();
    QCOMPARE(verify(*window, QStringLiteral("maison")), QStringLiteral("   mot valable"));
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());

    // Seven words: the window asks first.
    messagebox::setNextAnswer(true);
    importList(*window, FixtureStore::dataPath(QStringLiteral("liste-windows1252.txt")));
    const QList<messagebox::Message> messages = messagebox::takeMessages();
    // The question comes first and the report second; the report appears only because the queued
    // answer was yes.
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.at(0).yesNo);
    QVERIFY2(messages.at(0).text.startsWith(QStringLiteral("La liste « liste-windows1252.txt » ne donne que 7 mots")),
             qPrintable(messages.at(0).text));
    QCOMPARE(messages.at(1).text, QStringLiteral("Liste en service : liste-windows1252.txt, 7 mots.\n7 mots gardés ; 2 "
                                                 "lignes écartées (pas des mots de 2 à 15 lettres de A à Z)."));

    // The store is named "liste-" plus the list's file name without its extension:
    // liste-windows1252.txt gives liste-liste-windows1252.db.
    const QString store = QDir(listimport::ownListsDirectory()).filePath(QStringLiteral("liste-liste-windows1252.db"));
    QCOMPARE(window->storeLocation().filePath(), store);
    QCOMPARE(ownStores(), QStringList{"liste-liste-windows1252.db"});
    // Two keys are kept: the path of the store, which the next start opens, and the name of the
    // list as shown to the player.
    QCOMPARE(stored().value(QStringLiteral("ruvazo/liste")).toString(), store);
    QCOMPARE(stored().value(QStringLiteral("ruvazo/listenom")).toString(), QStringLiteral("liste-windows1252.txt"));
    QVERIFY(window->controls().ListeDeMotsToolStripMenuItem->isChecked());
    QVERIFY(!window->controls().ListeFournieToolStripMenuItem->isChecked());
    QVERIFY(!window->controls().ListeProgres->isVisible());
    // The searches read the new list at once.
    QCOMPARE(verify(*window, QStringLiteral("maison")), QStringLiteral("mot non valide"));
    QCOMPARE(verify(*window, QStringLiteral("coeur")), QStringLiteral("   mot valable"));

    window->controls().apropos->trigger();
    const auto *about = window->findChild<ui::Form1 *>();
    QVERIFY(about);
    QCOMPARE(about->listLine(), QStringLiteral("Liste en service : liste-windows1252.txt, 7 mots"));

    // The next start opens it.
    window.get()->close();
    // makeWindow passes the shipped location again, so finding the imported store here proves that
    // the stored choice wins over the location given.
    const auto again = makeWindow();
    QCOMPARE(again->storeLocation().filePath(), store);
    QVERIFY(again->controls().ListeDeMotsToolStripMenuItem->isChecked());
    QCOMPARE(verify(*again, QStringLiteral("coeur")), QStringLiteral("   mot valable"));
    QVERIFY(messagebox::takeMessages().isEmpty());
}

void TestWordListMenu::fewWordsDeclined()
{
    const auto window = makeWindow();
    messagebox::setNextAnswer(false);
    importList(*window, FixtureStore::dataPath(QStringLiteral("liste-utf8.txt")));
    const QList<messagebox::Message> messages = messagebox::takeMessages();
    // The question alone: declining is the player's own decision, so no report follows it.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.at(0).yesNo);
    QCOMPARE(window->storeLocation().filePath(), m_shipped.filePath());
    QVERIFY(ownStores().isEmpty());
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/liste")));
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());
    QVERIFY(!window->controls().ListeDeMotsToolStripMenuItem->isChecked());
}

void TestWordListMenu::refusalsKeepTheListInForce_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no such file
    QTest::addColumn<rlim_t>("fileLimit"); // 0: none
    QTest::addColumn<QString>("message");  // its start

    QTest::newRow("empty file") << QByteArray() << rlim_t(0) << "Le fichier « liste.txt » est vide." + stays;
    // The length is given because the bytes start with a zero: without it the array would end
    // there and this row would repeat the empty file.
    QTest::newRow("binary file") << QByteArray("\0\1\2\3", 4) << rlim_t(0)
                                 << "Le fichier « liste.txt » n'est pas un fichier texte : choisissez une liste de "
                                    "mots, un mot par ligne." +
                                        stays;
    // Both lines contain a digit, so neither is a word and nothing remains to build from.
    QTest::newRow("nothing kept") << QByteArray("1er\n2e\n") << rlim_t(0)
                                  << QStringLiteral("Le fichier « liste.txt » ne donne aucun mot de 2 à 15 lettres");
    QTest::newRow("unreadable file") << QByteArray("<none>") << rlim_t(0)
                                     << "Le fichier « liste.txt » ne peut pas être lu." + stays;
    QTest::newRow("full disk") << generatedWordList(50000) << rlim_t(64 * 1024)
                               << QStringLiteral("La base de la liste « liste.txt » n'a pas pu être écrite : écriture "
                                                 "de la base impossible (erreur d'écriture sur le disque)");
}

void TestWordListMenu::refusalsKeepTheListInForce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(rlim_t, fileLimit);
    QFETCH(QString, message);
    const QString path = m_lists->filePath(QStringLiteral("liste.txt"));
    if (bytes != "<none>")
        QVERIFY(writeBytes(path, bytes));
    const auto window = makeWindow();

    // Set only once the list file is written and the window is open, because the limit holds for
    // this whole process and would strike those writes as well. The former limit is put back right
    // after the import, before anything else is written.
    const rlim_t before = fileLimit ? limitFileSize(fileLimit) : 0;
    importList(*window, path);
    if (fileLimit)
        limitFileSize(before);
    const QStringList shown = messagebox::takeRecorded();
    QCOMPARE(shown.size(), 1);
    // Two rows give only the start of their message; checking the end separately makes sure that
    // they too name the list still in force.
    QVERIFY2(shown.first().startsWith(message) && shown.first().endsWith(stays), qPrintable(shown.first()));
    QCOMPARE(window->storeLocation().filePath(), m_shipped.filePath());
    QVERIFY(ownStores().isEmpty());
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/liste")));
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());
    // The entry is disabled during a build, so a refusal has to enable it again for another try.
    QVERIFY(window->controls().ListeDeMotsToolStripMenuItem->isEnabled());
    QCOMPARE(verify(*window, QStringLiteral("maison")), QStringLiteral("   mot valable"));
}

void TestWordListMenu::cancelKeepsTheListInForce()
{
    const QString path = m_lists->filePath(QStringLiteral("grande.txt"));
    // 300000 words keep the build busy long enough for the checks and the click below; a short
    // list could be finished before them.
    QVERIFY(writeBytes(path, generatedWordList(300000)));
    const auto window = makeWindow();
    // importList is not used here because it waits for the end of the build, and the checks below
    // need it still running.
    OpenFileDialog::setNextFileName(path);
    window->controls().ListeDeMotsToolStripMenuItem->trigger();
    QVERIFY(window->wordLists().building());
    QVERIFY(window->controls().ListeProgres->isVisible());
    QVERIFY(!window->controls().ListeDeMotsToolStripMenuItem->isEnabled());
    // The window answers while the list builds, from the list in force.
    QCOMPARE(verify(*window, QStringLiteral("maison")), QStringLiteral("   mot valable"));
    QTest::mouseClick(window->controls().AnnulerListe, Qt::LeftButton);
    window->wordLists().waitForBuild();

    QCOMPARE(messagebox::takeRecorded(), QStringList{listimport::cancelledMessage + stays});
    QCOMPARE(window->storeLocation().filePath(), m_shipped.filePath());
    QVERIFY(ownStores().isEmpty());
    QVERIFY(!window->controls().ListeProgres->isVisible());
    QVERIFY(window->controls().ListeDeMotsToolStripMenuItem->isEnabled());
}

void TestWordListMenu::shippedListAgain()
{
    const QString path = m_lists->filePath(QStringLiteral("ods8.txt"));
    // 1000 generated words plus one make 1001, enough for the window not to ask; "zythum" then
    // tells this list from the shipped one.
    QVERIFY(writeBytes(path, generatedWordList(1000) + "ZYTHUM\n"));
    const auto window = makeWindow();
    importList(*window, path);
    QCOMPARE(messagebox::takeMessages().size(), 1); // no question: 1 001 words
    QCOMPARE(verify(*window, QStringLiteral("zythum")), QStringLiteral("   mot valable"));

    window->controls().ListeFournieToolStripMenuItem->trigger();
    QCOMPARE(window->storeLocation().filePath(), m_shipped.filePath());
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/liste")));
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());
    QVERIFY(!window->controls().ListeDeMotsToolStripMenuItem->isChecked());
    QCOMPARE(verify(*window, QStringLiteral("zythum")), QStringLiteral("mot non valide"));
    QVERIFY(window->wordLists().line().startsWith(QStringLiteral("Liste en service : liste fournie, ")));

    // Picking it again leaves it ticked.
    window->controls().ListeFournieToolStripMenuItem->trigger();
    // Triggering a checkable action normally toggles it, so a second pick could clear the tick of
    // the list in force.
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());
}

void TestWordListMenu::storedChoiceGone()
{
    // Written before the window exists, since the choice is read as it starts.
    stored().setValue(QStringLiteral("ruvazo/liste"), QStringLiteral("/nonexistent/liste-ods8.db"));
    stored().setValue(QStringLiteral("ruvazo/listenom"), QStringLiteral("ods8.txt"));
    const auto window = makeWindow();
    // Told once the window is on screen.
    QStringList told;
    // takeRecorded empties the record, and QTRY_COMPARE evaluates its expression repeatedly; the
    // messages are therefore gathered in told, or the one awaited could be taken and lost between
    // two tries.
    const auto toldSoFar = [&told] {
        told += messagebox::takeRecorded();
        return told.size();
    };
    QTRY_COMPARE(toldSoFar(), 1);
    QCOMPARE(told, QStringList{"La liste de mots « ods8.txt » choisie la dernière fois est introuvable (le fichier "
                               "« /nonexistent/liste-ods8.db » n'existe plus) : Verbulon reprend la liste fournie."});
    QCOMPARE(window->storeLocation().filePath(), m_shipped.filePath());
    QVERIFY(window->controls().ListeFournieToolStripMenuItem->isChecked());
    // With the stale choice removed, the next start does not repeat the message.
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/liste")));
    QCOMPARE(verify(*window, QStringLiteral("maison")), QStringLiteral("   mot valable"));
}

void TestWordListMenu::indexRebuiltForTheNewList()
{
    StoreLocation shipped = m_shipped.location();
    // An engine and a connection cache of this test's own, set on a copy of the location, so that
    // their lifetime can be followed without touching the shared fixture.
    shipped.engine = std::make_shared<IndexEngine>();
    shipped.connections = std::make_shared<ConnectionCache>();
    FrmMain window(shipped, QString());
    window.prepareIndex();
    // A search of the shipped list leaves its connection open for the next one.
    QCOMPARE(verify(window, QStringLiteral("maison")), QStringLiteral("   mot valable"));
    // The weak pointer watches the engine without keeping it alive. The test's own reference is
    // dropped next, so whatever still holds the engine after the switch would show as a pointer
    // that has not expired.
    const std::weak_ptr<IndexEngine> first = shipped.engine;
    shipped.engine.reset();

    const QString path = m_lists->filePath(QStringLiteral("ods8.txt"));
    QVERIFY(writeBytes(path, generatedWordList(2000)));
    importList(window, path);
    const StoreLocation inForce = window.storeLocation();
    QVERIFY(inForce.engine);
    // The engine of the shipped store is gone, with its index.
    QVERIFY(first.expired());
    // The index of the new list is built in the background, so it is asked for only after the
    // builds have ended.
    inForce.engine->waitForBuilds();
    QVERIFY(inForce.engine->indexFor(inForce));
    QCOMPARE(verify(window, QStringLiteral("aaaa")), QStringLiteral("   mot valable"));
    QCOMPARE(verify(window, QStringLiteral("maison")), QStringLiteral("mot non valide"));
}

// Closing the window cancels the build: nothing is left of it.
void TestWordListMenu::closedDuringABuild()
{
    const QString path = m_lists->filePath(QStringLiteral("grande.txt"));
    QVERIFY(writeBytes(path, generatedWordList(300000)));
    auto window = makeWindow();
    OpenFileDialog::setNextFileName(path);
    window->controls().ListeDeMotsToolStripMenuItem->trigger();
    QVERIFY(window->wordLists().building());
    // Destroying the window must also bring the build to its end: the folder is read on the next
    // line without any waiting.
    window.reset();
    QVERIFY(ownStores().isEmpty());
    QVERIFY(!stored().contains(QStringLiteral("ruvazo/liste")));
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestWordListMenu)
#include "tst_wordlistmenu.moc"
