/*
 * Checks the bytes of an exported list and what happens to the files on disk when it is written.
 * fileContent is compared directly, while writeFile runs inside a fresh temporary folder for each
 * test. Besides the returned Outcome, the tests look at the folder's entries afterwards, so that a
 * forgotten partial file fails them. Failures are provoked by bad paths, by a lowered file-size
 * limit and by targets that are not regular files.
 */
#include "results/export.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace verbulon;
using exporter::Outcome;

namespace {

QStringList numbered(int count)
{
    return numberedLines(QStringLiteral("MOT"), count);
}

// The file-size limit of a full disk while it lives.
class FileSizeLimit
{
public:
    // limitFileSize sets the new limit and returns the one before, which is kept for the
    // destructor.
    explicit FileSizeLimit(rlim_t bytes) : m_saved(limitFileSize(bytes)) {}
    // The limit holds for the whole process, so leaving it lowered would make later tests fail
    // when they write.
    ~FileSizeLimit() { limitFileSize(m_saved); }

private:
    rlim_t m_saved;
};

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void writtenAndTold_data();
    void writtenAndTold();
    void replacesNeverAppends();
    void failingDestination_data();
    void failingDestination();
    void failedWriteKeepsTheOldFile();
    void specialFilesRefused();
    void symbolicLinkFollowed();
};

void TestExport::content_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("heading, word, ending empty line")
        << QStringList{"   5 lettres :", "     ARBRE", ""} << QByteArray("   5 lettres :\r\n     ARBRE\r\n\r\n");
    // In the expected bytes the escape \xe9 ends by itself, since the r and the g after it are not
    // hexadecimal digits; before a letter from a to f the literal would have to be split.
    QTest::newRow("accented headings as single bytes")
        << QStringList{"--(postérieures)--", "--(intégrales)--"}
        << QByteArray("--(post\xe9rieures)--\r\n--(int\xe9grales)--\r\n");
    QTest::newRow("small letters are not raised") << QStringList{"mot non valide"} << QByteArray("mot non valide\r\n");
    QTest::newRow("outside the code page") << QStringList{"a\U0001F600"} << QByteArray("a?\r\n");
    // Without a line there is no line end either, whereas the empty line in the first row does
    // give one.
    QTest::newRow("empty list") << QStringList{} << QByteArray();
}

void TestExport::content()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exporter::fileContent(lines), bytes);
}

void TestExport::writtenAndTold_data()
{
    QTest::addColumn<int>("count");
    // The outcome is stored as int, which QTest can hold and print as it is; the result is cast
    // the same way before the comparison.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("lastLine");

    QTest::newRow("3 lines") << 3 << int(Outcome::Written) << QByteArray("MOT2\r\n");
    QTest::newRow("500 lines: all, no notice") << 500 << int(Outcome::Written) << QByteArray("MOT499\r\n");
    // Numbering starts at 0, so the 500th and last line written is MOT499.
    QTest::newRow("501 lines: the first 500 and the notice")
        << 501 << int(Outcome::FirstLinesWritten) << QByteArray("MOT499\r\n");
    QTest::newRow("2000 lines") << 2000 << int(Outcome::FirstLinesWritten) << QByteArray("MOT499\r\n");
}

void TestExport::writtenAndTold()
{
    QFETCH(int, count);
    QFETCH(int, outcome);
    QFETCH(QByteArray, lastLine);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    QCOMPARE(int(exporter::writeFile(path, numbered(count))), outcome);
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.count("\r\n"), std::min(count, 500));
    // As many line feeds as CR LF pairs means that no line feed stands alone.
    QCOMPARE(bytes.count('\n'), std::min(count, 500));
    QVERIFY(bytes.startsWith("MOT0\r\nMOT1\r\n"));
    // The line end put in front makes sure that the last line is matched from its start.
    QVERIFY(bytes.endsWith("\r\n" + lastLine));
    QVERIFY(!bytes.contains("MOT500"));
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
}

void TestExport::replacesNeverAppends()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.rtf"));
    // Each content is shorter than the one before, 10000 bytes, then 3890, then 7, so a file that
    // was not cut to its new length would show an old tail.
    QVERIFY(writeBytes(path, QByteArray(10000, 'x')));
    QCOMPARE(exporter::writeFile(path, numbered(501)), Outcome::FirstLinesWritten);
    QCOMPARE(exporter::writeFile(path, {QStringLiteral("ARBRE")}), Outcome::Written);
    QCOMPARE(fileBytes(path), QByteArray("ARBRE\r\n"));
}

void TestExport::failingDestination_data()
{
    QTest::addColumn<QString>("relative"); // inside a fresh folder holding the file "fichier"

    QTest::newRow("missing folder") << "absent/liste.txt";
    QTest::newRow("a file taken for a folder") << "fichier/liste.txt";
    QTest::newRow("a folder") << "dossier";
    QTest::newRow("no name") << "";
}

void TestExport::failingDestination()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("fichier")), "ancien\r\n"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));

    // filePath with an empty name would give the folder itself, which is the case of another row,
    // so a null path is passed instead.
    const QString path = relative.isEmpty() ? QString() : dir.filePath(relative);
    QCOMPARE(exporter::writeFile(path, numbered(3)), Outcome::Failed);
    QCOMPARE(folderEntries(dir.path()), (QStringList{"dossier", "fichier"}));
    QVERIFY(QDir(dir.filePath(QStringLiteral("dossier"))).isEmpty());
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("fichier"))), QByteArray("ancien\r\n"));
}

// A disk that fills up halfway: the old file is still whole and no partial file is left.
void TestExport::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    QVERIFY(writeBytes(path, "ancien\r\n"));
    {
        // The 500 lines make 3890 bytes, so the limit of 200 stops the write partway. The inner
        // block puts the old limit back before the checks.
        const FileSizeLimit limit(200);
        QCOMPARE(exporter::writeFile(path, numbered(500)), Outcome::Failed);
    }
    QCOMPARE(fileBytes(path), QByteArray("ancien\r\n"));
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});

    // Without an old file, nothing at all is left.
    const QString fresh = dir.filePath(QStringLiteral("nouveau.txt"));
    {
        const FileSizeLimit limit(200);
        QCOMPARE(exporter::writeFile(fresh, numbered(500)), Outcome::Failed);
    }
    QVERIFY(!QFile::exists(fresh));
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
}

// A target that is not a regular file is refused before it is opened: a named pipe without a
// reader (which would hold the program until one comes), a pipe with one (which receives
// nothing), a device, a link to a pipe. Each stays what it is, and nothing is left beside it.
void TestExport::specialFilesRefused()
{
    QTemporaryDir dir;
    // mkfifo, open and stat take the name as bytes in the file system's encoding, while writeFile
    // takes a QString, hence the conversions both ways.
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("tube")));
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    QVERIFY(QFile::link(QFile::decodeName(pipe), dir.filePath(QStringLiteral("lien"))));

    QCOMPARE(exporter::writeFile(QFile::decodeName(pipe), {QStringLiteral("ARBRE")}), Outcome::SpecialFile);
    QCOMPARE(exporter::writeFile(dir.filePath(QStringLiteral("lien")), {QStringLiteral("ARBRE")}),
             Outcome::SpecialFile);
    if (QFile::exists(QStringLiteral("/dev/null")))
        QCOMPARE(exporter::writeFile(QStringLiteral("/dev/null"), {QStringLiteral("ARBRE")}), Outcome::SpecialFile);

    // O_NONBLOCK lets the open return although no writer is there. The reader stays open during
    // the call, so a writer could open the pipe without waiting and its bytes would be seen below.
    const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QCOMPARE(exporter::writeFile(QFile::decodeName(pipe), {QStringLiteral("ARBRE")}), Outcome::SpecialFile);
    char received[32] = {};
    // 0 means that no writer has the pipe open and -1 that nothing is there to read; both show
    // that no byte arrived.
    QVERIFY(read(reader, received, sizeof received) <= 0);
    close(reader);

    struct stat status = {};
    QCOMPARE(stat(pipe.constData(), &status), 0);
    // A pipe replaced by a regular file of the same name would pass the folder check below, but
    // not this one.
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(folderEntries(dir.path()), (QStringList{"lien", "tube"}));
}

// A link to a file is followed, as editors do: the file it names receives the list, the link
// stays a link.
void TestExport::symbolicLinkFollowed()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("liste.txt"));
    const QString link = dir.filePath(QStringLiteral("lien.txt"));
    QVERIFY(writeBytes(target, "ancien\r\n"));
    QVERIFY(QFile::link(target, link));

    QCOMPARE(exporter::writeFile(link, {QStringLiteral("ARBRE")}), Outcome::Written);
    QCOMPARE(fileBytes(target), QByteArray("ARBRE\r\n"));
    // Renaming a new file over the link would give the right text but destroy the link, which this
    // line detects.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(folderEntries(dir.path()), (QStringList{"lien.txt", "liste.txt"}));
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
