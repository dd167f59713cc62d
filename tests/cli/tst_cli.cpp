#include "pdftext.h"
#include "results/printlayout.h"
#include "testfiles.h"

#include <QProcess>
#include <QtTest>
#include <array>

namespace {

struct Run
{
    QStringList out;
    QString err;
    int exitCode = -1;
};

QString program(const QString &name)
{
    return qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + name;
}

// childSetUp runs in the child process just before the program starts.
Run run(const QString &name, const QStringList &arguments, const std::function<void()> &childSetUp = {})
{
    QProcess process;
    if (childSetUp)
        process.setChildProcessModifier(childSetUp);
    process.start(program(name), arguments);
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(name));
    Run result;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    result.out = out.isEmpty() ? QStringList{} : out.split(u'\n');
    result.err = QString::fromUtf8(process.readAllStandardError());
    result.exitCode = process.exitCode();
    return result;
}

// A search of the real store that lists some 750 lines: four printed pages, more than 500 to export.
const QStringList longListing{QStringLiteral("lettres"), QStringLiteral("esartinulco"), QStringLiteral("5")};

using Counts = std::array<int, 27>; // A to Z, then anything else

Counts countsOf(const QString &text)
{
    Counts counts{};
    for (QChar c : text)
        ++counts[c >= u'A' && c <= u'Z' ? std::size_t(c.unicode() - u'A') : 26];
    return counts;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordCheck_data();
    void wordCheck();
    void anagramsAgreeWithLetterCounts_data();
    void anagramsAgreeWithLetterCounts();
    void lettresAgreeWithLetterCounts_data();
    void lettresAgreeWithLetterCounts();
    void exportListedLines();
    void printListedLinesToPdf();
    void failedWrite_data();
    void failedWrite();
    void fullDiskKeepsTheOldFile();

private:
    QStringList m_words;
};

void TestCli::initTestCase()
{
    const Run dump = run(QStringLiteral("verbulon-mkstore"),
                         {QStringLiteral("--dump"), program(QStringLiteral("verbulonbd2pass4fc.db"))});
    QCOMPARE(dump.exitCode, 0);
    for (const QString &line : dump.out)
        m_words << line.section(u'\t', 0, 0);
    QVERIFY(m_words.size() > 400000);
}

void TestCli::wordCheck_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a word") << QStringList{"verifier", "maison"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("a conjugated form left out")
        << QStringList{"--sans-formes-conjuguees", "verifier", "mangeais"} << QStringList{"mot non valide"} << "" << 0;
    QTest::newRow("a conjugated form included")
        << QStringList{"verifier", "mangeais"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("joker refused") << QStringList{"verifier", "MA?SON"} << QStringList{}
                                   << "La vérification de mot est impossible avec un joker\n"
                                   << 1;
    QTest::newRow("statements on standard error")
        << QStringList{"--sql", "--sans-formes-conjuguees", "verifier", "Maison"} << QStringList{"   mot valable"}
        << "Select * FROM tab6 WHERE mots = 'Maison' AND (fc IS NULL OR fc ='0')\n"
        << 0;
    QTest::newRow("more than 15 characters") << QStringList{"verifier", "anticonstitution"} << QStringList{}
                                             << "La zone de saisie n'accepte que 15 caractères au plus.\n"
                                             << 1;
    QTest::newRow("no store") << QStringList{"--base", "/nonexistent/store.db", "verifier", "maison"} << QStringList{}
                              << "Le fichier de mots « /nonexistent/store.db » est introuvable.\n"
                              << 2;
}

void TestCli::wordCheck()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, exitCode);
}

void TestCli::anagramsAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    for (const char *draw : {"arbre", "raisons", "ab??", "cha*", "constitueras", "ZYX"})
        QTest::newRow(draw) << QString::fromLatin1(draw);
}

// Every word of the draw's length that the letters and jokers allow, sorted, in the listing's frame.
void TestCli::anagramsAgreeWithLetterCounts()
{
    QFETCH(QString, draw);
    const QString upper = draw.toUpper();
    const Counts drawn = countsOf(upper);
    const int jokers = drawn[26];
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != upper.size())
            continue;
        const Counts counts = countsOf(word);
        int missing = 0;
        for (std::size_t i = 0; i < 26; ++i)
            missing += std::max(0, counts[i] - drawn[i]);
        if (missing <= jokers)
            found << word;
    }
    const QStringList expected = found.isEmpty() ? QStringList{"     " + upper, "pas d'anagramme", ""}
                                                 : QStringList{upper + " =", ""} + found + QStringList{""};
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("anagrammes"), draw});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 anagramme(s)\n").arg(found.size()));
}

void TestCli::lettresAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<int>("n");
    QTest::newRow("arbre 3") << "arbre" << 3;
    QTest::newRow("arbre 4") << "arbre" << 4;
    QTest::newRow("constitueras 9") << "constitueras" << 9;
    QTest::newRow("abc* 3") << "abc*" << 3;
    QTest::newRow("zzzz 3, none") << "zzzz" << 3;
}

void TestCli::lettresAgreeWithLetterCounts()
{
    QFETCH(QString, draw);
    QFETCH(int, n);
    const Counts drawn = countsOf(draw.toUpper());
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != n)
            continue;
        const Counts counts = countsOf(word);
        bool fits = true;
        for (std::size_t i = 0; i < 26; ++i)
            fits = fits && counts[i] <= drawn[i];
        if (fits)
            found << "     " + word;
    }
    const QStringList expected =
        found.isEmpty() ? QStringList{" aucune solution ", QStringLiteral(" en %1 lettres").arg(n)}
                        : QStringList{QStringLiteral("   %1 lettres :").arg(n)} + found + QStringList{"     "};
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("lettres"), draw, QString::number(n)});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 mot(s)\n").arg(found.size()));
}

void TestCli::exportListedLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    const Run result = run(QStringLiteral("verbulon-cli"), QStringList{"--exporter", path} + longListing);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.size() > 500);
    QByteArray expected;
    for (const QString &line : result.out.mid(0, 500))
        expected += line.toLatin1() + "\r\n";
    QCOMPARE(fileBytes(path), expected);
    // The heading and the closing line of blanks are not counted.
    QCOMPARE(
        result.err,
        QStringLiteral("%1 mot(s)\nles 500 premiers mots de la liste ont été importés\n").arg(result.out.size() - 2));
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
}

// The pages of the PDF show the rows of the page layout of the listed lines.
void TestCli::printListedLinesToPdf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    const Run result = run(QStringLiteral("verbulon-cli"), QStringList{"--imprimer-pdf", path} + longListing);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.size() > 720);
    QVERIFY2(result.err.contains(QStringLiteral("%1 mot(s)\n").arg(result.out.size() - 2)), qPrintable(result.err));

    const QList<QStringList> pages = pdfRows(path);
    QCOMPARE(pages.size(), verbulon::printlayout::pageCount(int(result.out.size())));
    for (int page = 1; page <= pages.size(); ++page) {
        QStringList rows;
        for (const verbulon::printlayout::PrintedRow &row : verbulon::printlayout::pageContent(result.out, page).rows)
            rows << row.text.simplified();
        QCOMPARE(pages.at(page - 1), rows);
    }
    QCOMPARE(pages.at(0).first(), QStringLiteral("5 LETTRES : | ") + result.out.at(60).trimmed() + " | " +
                                      result.out.at(120).trimmed() + " | " + result.out.at(180).trimmed() + " |");
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.pdf"});
}

void TestCli::failedWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target"); // inside a folder holding only the file "fichier"
    QTest::addColumn<QString>("message");

    const QString exportFailed = "Erreur lors d'une tentative de fermeture de fichier, réessayez.\n";
    QTest::newRow("export, missing folder") << "--exporter"
                                            << "absent/liste.txt" << exportFailed;
    QTest::newRow("export, a file taken for a folder") << "--exporter"
                                                       << "fichier/liste.txt" << exportFailed;
    QTest::newRow("PDF, missing folder") << "--imprimer-pdf"
                                         << "absent/liste.pdf"
                                         << "Le fichier PDF « %1 » n'a pas pu être écrit.\n";
}

// Status 3, the message on standard error, and nothing left behind; the listing is still written.
void TestCli::failedWrite()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("fichier"));
    QVERIFY(writeBytes(old, "ancien\r\n"));

    const QString path = dir.filePath(target);
    const Run result = run(QStringLiteral("verbulon-cli"), {option, path, QStringLiteral("anagrammes"), "arbre"});
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.endsWith(message.contains(u'%') ? message.arg(path) : message), qPrintable(result.err));
    QCOMPARE(result.out.first(), QStringLiteral("ARBRE ="));
    QCOMPARE(folderEntries(dir.path()), QStringList{"fichier"});
    QCOMPARE(fileBytes(old), QByteArray("ancien\r\n"));
}

// The disk fills up while the export is written (a file-size limit on the program): status 3,
// the file of that name still holds what it held, and no partial file is left.
void TestCli::fullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    QVERIFY(writeBytes(path, "ancien\r\n"));

    const auto smallDisk = [] {
        limitFileSize(1000);
    };
    for (const QString option : {"--exporter", "--imprimer-pdf"}) {
        const Run result = run(QStringLiteral("verbulon-cli"), QStringList{option, path} + longListing, smallDisk);
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(fileBytes(path), QByteArray("ancien\r\n"));
        QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
    }
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
