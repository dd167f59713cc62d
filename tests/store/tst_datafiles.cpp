/*
 * Checks where the program's data files are looked for: first in the program's own folder, then in
 * share/verbulon next to bin. A temporary prefix with both folders stands in for an installation,
 * and empty files put into one, both or neither decide what the lookup must return. The last test
 * takes the same search through to opening a store that is nowhere, and reads the folders back
 * from the error.
 */
#include "store/basemots.h"
#include "store/datafiles.h"

#include <QtTest>

using namespace verbulon;

// An installed layout in a temporary folder: PREFIX/bin and PREFIX/share/verbulon.
class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each row as well as before each test, so a file created for one
    // row is not there to be found by the next.
    void init();
    void lookup_data();
    void lookup();
    void missingStoreNamesEveryPlace();

private:
    void touch(const QString &directory, const QString &name);

    std::unique_ptr<QTemporaryDir> m_prefix;
    QString m_bin;
    QString m_share;
};

void TestDataFiles::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
    // files.
    m_prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(m_prefix->isValid());
    m_bin = m_prefix->filePath(QStringLiteral("bin"));
    m_share = m_prefix->filePath(QStringLiteral("share/verbulon"));
    QVERIFY(QDir().mkpath(m_bin));
    QVERIFY(QDir().mkpath(m_share));
}

// Opening for writing creates the file, and it stays empty; the lookup is tested on presence, not
// content.
void TestDataFiles::touch(const QString &directory, const QString &name)
{
    QFile file(QDir(directory).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestDataFiles::lookup_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("inShare");
    QTest::addColumn<QString>("foundIn"); // "bin" or "share"

    QTest::newRow("build folder: beside the program") << true << false << "bin";
    QTest::newRow("installed: in share/verbulon") << false << true << "share";
    QTest::newRow("both: the program's folder first") << true << true << "bin";
    // A path comes back even when the file exists nowhere, so getting one does not mean that it
    // can be opened.
    QTest::newRow("nowhere: the program's folder") << false << false << "bin";
}

void TestDataFiles::lookup()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, inShare);
    QFETCH(QString, foundIn);

    const QString name = QStringLiteral("aide-verbulon.html");
    if (besideProgram)
        touch(m_bin, name);
    if (inShare)
        touch(m_share, name);
    const QString expected = QDir(foundIn == u"bin" ? m_bin : m_share).filePath(name);
    QCOMPARE(findDataFile(m_bin, name), QDir::cleanPath(expected));
}

void TestDataFiles::missingStoreNamesEveryPlace()
{
    BaseMots base(locateStore(m_bin, QStringLiteral("verbulonbd2pass4fc.db"), "PASSWORD"));
    try {
        base.open();
        QFAIL("a missing store opened");
    } catch (const StoreError &error) {
        QCOMPARE(error.kind(), StoreError::Kind::MissingFile);
        // Cleaned paths are expected, so a folder reached by a detour such as bin/../share must
        // appear in its short form. Both folders have to be named, to show the user each place
        // where the store could go.
        QVERIFY2(error.message().contains(QStringLiteral("« %1 »").arg(QDir::cleanPath(m_bin))),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("« %1 »").arg(QDir::cleanPath(m_share))),
                 qPrintable(error.message()));
        QVERIFY(error.message().contains(QStringLiteral("introuvable")));
    }
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
