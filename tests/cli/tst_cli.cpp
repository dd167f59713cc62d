/*
 * Runs the built command-line programs as child processes and compares their standard output,
 * standard error, exit status and written files with what is expected. initTestCase first dumps
 * the shipped store into m_words and m_conjugated; the tests named "agree" then work out each
 * search again from those words by plain letter counts or text comparison, independently of the
 * program's own search. Other tests use fixed outputs or put an obstacle in the way, such as a
 * file-size limit, a named pipe or a missing module. The settings folder is redirected before the
 * first program starts, and the one test that stores a choice there clears it again, so that the
 * rest read the shipped list.
 */
#include "fixturestore.h"
#include "pdftext.h"
#include "results/printlayout.h"
#include "testfiles.h"

#include <QProcess>
#include <QSet>
#include <QtTest>
#include <array>
#include <sys/stat.h>

namespace {

// What a finished program leaves behind. The defaults matter only until run fills them in.
struct Run
{
    // The output cut at line feeds, without the final one: "A\n\n" gives "A" and an empty line. No
    // output and a lone line feed both give an empty list.
    QStringList out;
    QString err;
    // -1 is none of the statuses the tests expect, so a result never filled in cannot pass for a
    // success.
    int exitCode = -1;
};

QString program(const QString &name)
{
    // The build's test set-up has to provide this variable. Unset, it gives a path at the root of
    // the file system, the program does not start and run stops the tests.
    return qEnvironmentVariable("VERBULON_BIN_DIR") + u'/' + name;
}

// childSetUp runs in the child process just before the program starts; outputFile, when given,
// receives the program's standard output.
Run run(const QString &name, const QStringList &arguments, const std::function<void()> &childSetUp = {},
        const QString &outputFile = {})
{
    QProcess process;
    if (childSetUp)
        process.setChildProcessModifier(childSetUp);
    // With a file as target nothing arrives through the pipe, so the result's out stays empty and
    // only err and the exit status tell anything.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program(name), arguments);
    // Also false when the program could not be started. qFatal ends the whole test program,
    // because a function that returns a value cannot use QVERIFY. While waiting, QProcess keeps
    // reading both outputs, so a long listing does not block the child on a full pipe.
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

// The glob of a criteria panel: "*" any run of letters, "?" one letter, a letter itself in either case.
bool globMatches(QStringView glob, QStringView word)
{
    // An empty pattern matches only an empty word. The rows that expect no result rely on this,
    // since no stored word is empty.
    if (glob.isEmpty())
        return word.isEmpty();
    // The star either ends here, matching nothing more, or takes one letter and stays for the
    // rest. "*TION" on "NATION" takes N, then A, and then TION matches letter by letter.
    if (glob.front() == u'*')
        return globMatches(glob.mid(1), word) || (!word.isEmpty() && globMatches(glob, word.mid(1)));
    // Anything but a star needs a letter to stand on: "MA?" does not match "MA".
    if (word.isEmpty())
        return false;
    const bool same = glob.front() == u'?' || glob.front().toUpper() == word.front().toUpper();
    return same && globMatches(glob.mid(1), word.mid(1));
}

// Letter counts a word must meet, written "E>=2 S>=1 Z<=0".
bool countsMeet(const QString &word, const QString &limits)
{
    // Without limits the loop does not run and every word passes.
    const Counts counts = countsOf(word);
    for (const QString &limit : limits.split(u' ', Qt::SkipEmptyParts)) {
        // A limit has a fixed shape: one capital, two characters of operator, then the number.
        // "E>=2" reads as slot 4 and bound 2. The letter is used as an index without a check, so
        // it must be between A and Z.
        const int count = counts[std::size_t(limit.at(0).unicode() - u'A')];
        const int bound = limit.mid(3).toInt();
        // Any operator other than ">=" is taken as "<=". The word is turned down at the first
        // limit it breaks.
        if (limit.mid(1, 2) == u">=" ? count < bound : count > bound)
            return false;
    }
    return true;
}

// Shorter words first, then by character code, which is alphabetical for words in capitals. The
// result is negative, zero or positive; a sort has to ask for less than zero.
int lengthOrder(const QString &a, const QString &b)
{
    return a.size() != b.size() ? int(a.size() - b.size()) : a.compare(b);
}

// The break inside the message is "\r\n" and the one at its end "\n"; the comparison is exact, so
// both must stay as they are.
const QString listFull =
    QStringLiteral("Impossible d'afficher plus de 32736 mots\r\nVeuillez affiner vos critères SVP\n");

// The whole output of a command: its lines, the error text and the exit status.
void compareRun(const QStringList &arguments, const QStringList &out, const QString &err, int exitCode)
{
    // A failing QCOMPARE leaves this function only, not the test that called it. The callers
    // therefore make this their last step.
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, exitCode);
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void wordCheck_data();
    void wordCheck();
    void anagramsAgreeWithLetterCounts_data();
    void anagramsAgreeWithLetterCounts();
    void lettresAgreeWithLetterCounts_data();
    void lettresAgreeWithLetterCounts();
    void exportListedLines();
    void printListedLinesToPdf();
    void pdfTellsOnlyItsOwnLines_data();
    void pdfTellsOnlyItsOwnLines();
    void pdfModuleMissing();
    void failedWrite_data();
    void failedWrite();
    void fullDiskKeepsTheOldFile();
    void exportTargets_data();
    void exportTargets();
    void criteriaAgreeWithEveryWord_data();
    void criteriaAgreeWithEveryWord();
    void criteriaFullList_data();
    void criteriaFullList();
    void criteriaWithoutSearch_data();
    void criteriaWithoutSearch();
    void nPlusOneAgreesWithLetterCounts_data();
    void nPlusOneAgreesWithLetterCounts();
    void pivotsAgreeWithWordEnds_data();
    void pivotsAgreeWithWordEnds();
    void rallongesAgreeWithWordParts_data();
    void rallongesAgreeWithWordParts();
    void longerSearchRefusals_data();
    void longerSearchRefusals();
    void playerText_data();
    void playerText();
    void accentedAsPlain_data();
    void accentedAsPlain();
    void failedOutput_data();
    void failedOutput();
    void followsTheWindowsList_data();
    void followsTheWindowsList();

private:
    // Reads the columns arguments, out, err and exitCode, so a data function that feeds it must
    // declare these four names with the same types.
    void fixedOutputs();
    // The window's settings, where they choose the word list in force.
    void writeSettings(const QString &text);

    // Lives as long as the test object, so the folder that XDG_CONFIG_HOME names is there for each
    // program started.
    QTemporaryDir m_config;

    // Kept in the order of the dump, which must be ascending: the anagram and letter tests expect
    // their listings in this order without sorting, and criteriaFullList searches it by halves.
    QStringList m_words;
    // The part of m_words that --sans-formes-conjuguees leaves out, held as a set for quick
    // look-ups in loops over the whole store.
    QSet<QString> m_conjugated;
};

void TestCli::initTestCase()
{
    // The programs read these settings, never the user's own: the shipped list unless a test
    // writes another choice.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The dump comes from a different program than the one tested, so the expected words do not
    // pass through the searches they are meant to check.
    const Run dump = run(QStringLiteral("verbulon-mkstore"),
                         {QStringLiteral("--dump"), program(QStringLiteral("verbulonbd2pass4fc.db"))});
    QCOMPARE(dump.exitCode, 0);
    for (const QString &line : dump.out) {
        m_words << line.section(u'\t', 0, 0);
        // A dump line is a word, a tab and a mark: "MANGEAIS\t1" gives the word MANGEAIS and
        // counts it as a conjugated form.
        if (line.section(u'\t', 1) == u"1")
            m_conjugated << m_words.last();
    }
    // The two floors catch a truncated or wrong store. When one fails, Qt Test runs none of the
    // test functions, which would otherwise compare against too few words.
    QVERIFY(m_conjugated.size() > 200000);
    QVERIFY(m_words.size() > 400000);
}

void TestCli::wordCheck_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a word") << QStringList{"verifier", "maison"} << QStringList{"   mot valable"} << "" << 0;
    // This row and the next check the same word with and without the option, so the difference can
    // only come from the option.
    QTest::newRow("a conjugated form left out")
        << QStringList{"--sans-formes-conjuguees", "verifier", "mangeais"} << QStringList{"mot non valide"} << "" << 0;
    QTest::newRow("a conjugated form included")
        << QStringList{"verifier", "mangeais"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("joker refused") << QStringList{"verifier", "MA?SON"} << QStringList{}
                                   << "La vérification de mot est impossible avec un joker\n"
                                   << 1;
    // The statement keeps the entry as typed, 'Maison', and the word is still found. Its table is
    // tab6, for a word of six letters, and the filter accepts both an empty mark and '0' as not
    // conjugated.
    QTest::newRow("statements on standard error")
        << QStringList{"--sql", "--sans-formes-conjuguees", "verifier", "Maison"} << QStringList{"   mot valable"}
        << "Select * FROM tab6 WHERE mots = 'Maison' AND (fc IS NULL OR fc ='0')\n"
        << 0;
    // "anticonstitution" has 16 letters, one more than the entry takes.
    QTest::newRow("more than 15 characters") << QStringList{"verifier", "anticonstitution"} << QStringList{}
                                             << "La zone de saisie n'accepte que 15 caractères au plus.\n"
                                             << 1;
    // A missing store ends with status 2, apart from the refusals of an entry with 1 and the
    // failed writes with 3.
    QTest::newRow("no store") << QStringList{"--base", "/nonexistent/store.db", "verifier", "maison"} << QStringList{}
                              << "Le fichier de mots « /nonexistent/store.db » est introuvable.\n"
                              << 2;
}

// The row's command line, its two outputs and its exit status.
void TestCli::fixedOutputs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    compareRun(arguments, out, err, exitCode);
}

void TestCli::wordCheck()
{
    fixedOutputs();
}

void TestCli::anagramsAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    // "?" and "*" are each one joker here: "cha*" looks for words of four letters, not for longer
    // ones.
    for (const char *draw : {"arbre", "raisons", "ab??", "cha*", "constitueras", "ZYX"})
        QTest::newRow(draw) << QString::fromLatin1(draw);
}

// Every word of the draw's length that the letters and jokers allow, sorted, in the listing's frame.
void TestCli::anagramsAgreeWithLetterCounts()
{
    QFETCH(QString, draw);
    const QString upper = draw.toUpper();
    const Counts drawn = countsOf(upper);
    // Whatever is not a letter of the draw counts as a joker, thanks to the last slot of countsOf.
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
    // Both outcomes have a frame that is compared too: three lines when nothing is found,
    // otherwise a heading, a blank line, the words and a last blank line.
    const QStringList expected = found.isEmpty() ? QStringList{"     " + upper, "pas d'anagramme", ""}
                                                 : QStringList{upper + " =", ""} + found + QStringList{""};
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("anagrammes"), draw});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    // The count goes to standard error, so that standard output holds the listing alone; with no
    // anagram there is no count line at all.
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 anagramme(s)\n").arg(found.size()));
}

void TestCli::lettresAgreeWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<int>("n");
    QTest::newRow("arbre 3") << "arbre" << 3;
    QTest::newRow("arbre 4") << "arbre" << 4;
    QTest::newRow("constitueras 9") << "constitueras" << 9;
    // The star adds no letter in this search, unlike in the anagrams: only words made of A, B and
    // C are expected.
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
        // Only the 26 letters are compared, each at most as often as drawn. "ARBRE" allows two R
        // but a single B, and a joker in the last slot has no effect.
        for (std::size_t i = 0; i < 26; ++i)
            fits = fits && counts[i] <= drawn[i];
        if (fits)
            found << "     " + word;
    }
    // The heading and the closing line of five blanks are part of the listing; two lines replace
    // them when no word fits.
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
    // The listing has to be longer than the 500 lines an export takes, or the cut would go
    // untested.
    QVERIFY(result.out.size() > 500);
    // The cut counts lines and not words, so the heading takes one of the 500. The file is in
    // Latin-1 with "\r\n" endings, whatever the encoding of the terminal output.
    QByteArray expected;
    for (const QString &line : result.out.mid(0, 500))
        expected += line.toLatin1() + "\r\n";
    QCOMPARE(fileBytes(path), expected);
    // The heading and the closing line of blanks are not counted.
    QCOMPARE(
        result.err,
        QStringLiteral("%1 mot(s)\nles 500 premiers mots de la liste ont été importés\n").arg(result.out.size() - 2));
    // The target is alone in its folder, so no temporary file stayed beside it.
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
}

// The pages of the PDF show the rows of the page layout of the listed lines.
void TestCli::printListedLinesToPdf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    const Run result = run(QStringLiteral("verbulon-cli"), QStringList{"--imprimer-pdf", path} + longListing);
    QCOMPARE(result.exitCode, 0);
    // A page holds four columns of 60 lines, 240 in all. More than 720 lines therefore reach a
    // fourth page.
    QVERIFY(result.out.size() > 720);
    QVERIFY2(result.err.contains(QStringLiteral("%1 mot(s)\n").arg(result.out.size() - 2)), qPrintable(result.err));

    const QList<QStringList> pages = pdfRows(path);
    QCOMPARE(pages.size(), verbulon::printlayout::pageCount(int(result.out.size())));
    for (int page = 1; page <= pages.size(); ++page) {
        QStringList rows;
        // The page layout is taken from the program's own code, so this loop checks that the PDF
        // shows that layout, not that the layout is right. Runs of blanks are folded into one
        // before the comparison.
        for (const verbulon::printlayout::PrintedRow &row : verbulon::printlayout::pageContent(result.out, page).rows)
            rows << row.text.simplified();
        QCOMPARE(pages.at(page - 1), rows);
    }
    QCOMPARE(pages.at(0).first(), QStringLiteral("5 LETTRES : | ") + result.out.at(60).trimmed() + " | " +
                                      result.out.at(120).trimmed() + " | " + result.out.at(180).trimmed() + " |");
    QCOMPARE(folderEntries(dir.path()), QStringList{"liste.pdf"});
}

void TestCli::pdfTellsOnlyItsOwnLines_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
    QTest::newRow("fr_FR.UTF-8") << QByteArray("fr_FR.UTF-8");
}

// Printing needs Qt's GUI side, whose set-up warns in English (no XDG_RUNTIME_DIR, as under a
// plain login or a cron job): standard error carries the program's own French lines only.
void TestCli::pdfTellsOnlyItsOwnLines()
{
    QFETCH(QByteArray, lang);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    // The changes are made in the child only and leave the test's own environment alone. LC_ALL
    // has to go because it would win over the LANG under test, and QT_QPA_PLATFORM so that the
    // program chooses its platform by itself.
    const Run result = run(QStringLiteral("verbulon-cli"), {"--imprimer-pdf", path, "anagrammes", "maison"}, [lang] {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("LC_ALL");
        ::setenv("LANG", lang.constData(), 1);
    });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, (QStringList{"MAISON =", "", "AIMONS", "AMNIOS", "MAISON", ""}));
    // Compared as a whole, so a single extra warning line makes the row fail.
    QCOMPARE(result.err, QStringLiteral("3 anagramme(s)\n"));
    QCOMPARE(pdfRows(path).size(), 1);
}

// A copy of the program without its PDF module beside it (nor installed): status 3 and a French
// message, no file, and the listing still written.
void TestCli::pdfModuleMissing()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("verbulon-cli"));
    // Copied alone into an empty folder, so that nothing the program might look for beside itself
    // is there. run cannot be used for this, as it starts programs from the build folder only.
    QVERIFY(QFile::copy(program(QStringLiteral("verbulon-cli")), copy));
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    QProcess process;
    // The store is named explicitly because the copy's folder holds none, and a missing store
    // would end the program with status 2 before it came to printing.
    process.start(copy, {"--base", program(QStringLiteral("verbulonbd2pass4fc.db")), "--imprimer-pdf", path,
                         "anagrammes", "arbre"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("ARBRE =\n\nARBRE\nBARRE\n\n"));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("L'impression en PDF n'est pas installée : le module « ")), qPrintable(err));
    QCOMPARE(folderEntries(dir.path()), QStringList{"verbulon-cli"});
}

void TestCli::failedWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target"); // inside a folder holding only the file "fichier"
    QTest::addColumn<QString>("message");

    const QString exportFailed = "Erreur lors d'une tentative de fermeture de fichier, réessayez.\n";
    // Three ways to fail: a folder that does not exist, a regular file standing where a folder is
    // needed, and the same missing folder for a PDF.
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
    // Serves both as the obstacle of the second row and as a witness: its content must be
    // unchanged at the end.
    QVERIFY(writeBytes(old, "ancien\r\n"));

    const QString path = dir.filePath(target);
    const Run result = run(QStringLiteral("verbulon-cli"), {option, path, QStringLiteral("anagrammes"), "arbre"});
    QCOMPARE(result.exitCode, 3);
    // Only the end is compared, because the line with the number of anagrams comes first. The path
    // is filled in only where the message has a place for it, since arg warns about a text without
    // one.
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

    // 1000 bytes are far too few: 500 lines of about 12 bytes make some 6000. The limit is set in
    // the child and applies to files, not to the pipe that carries the listing.
    const auto smallDisk = [] {
        limitFileSize(1000);
    };
    // Both options write to the same name, and the old content has to survive each of them. This
    // rules out writing over the target in place, which would have emptied it before the failure.
    for (const QString option : {"--exporter", "--imprimer-pdf"}) {
        const Run result = run(QStringLiteral("verbulon-cli"), QStringList{option, path} + longListing, smallDisk);
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(fileBytes(path), QByteArray("ancien\r\n"));
        QCOMPARE(folderEntries(dir.path()), QStringList{"liste.txt"});
    }
}

void TestCli::exportTargets_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("search");
    QTest::addColumn<QString>("target"); // in a folder holding "fichier", "tube" (a named pipe), "lien" (to fichier)
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd");
    QTest::addColumn<QByteArray>("fichier"); // what "fichier" holds afterwards

    // What "fichier" holds at the start, and still holds after each row but the last.
    const QByteArray old("ancien\r\n");
    const QByteArray arbre("ARBRE =\r\n\r\nARBRE\r\nBARRE\r\n\r\n");
    const QStringList anagrams{"anagrammes", "arbre"};
    // The blank at the start marks a message that follows the target's path; exportTargets sees it
    // and puts the quoted path in front.
    const QString special =
        QStringLiteral(" n'est pas un fichier ordinaire (tube nommé, périphérique...) : rien n'y a été écrit. "
                       "Choisissez un autre nom de fichier.\n");
    // Forbidden letters alone start no search, so the list is empty. The export then ends with
    // status 1 instead of replacing the old file with an empty one.
    QTest::newRow("no line to export: status 1, the old file kept")
        << "--exporter" << QStringList{"criteres", "--interdites", "Z"} << "fichier" << 1 << "Aucun mot à importer\n"
        << old;
    QTest::newRow("a refusal: no line either") << "--exporter" << QStringList{"lettres", "arbre", "1"} << "fichier" << 1
                                               << "nombre de lettres non valide\nAucun mot à importer\n"
                                               << old;
    QTest::newRow("no line to print: status 1, the old file kept")
        << "--imprimer-pdf" << QStringList{"criteres", "--interdites", "Z"} << "fichier" << 1
        << "La liste est vide !      \n"
        << old;
    // Opening a named pipe for writing waits until something reads it. The target has to be
    // examined before it is opened, or the program would hang until run gives up after 60 seconds.
    QTest::newRow("a named pipe without a reader: refused at once")
        << "--exporter" << anagrams << "tube" << 3 << special << old;
    QTest::newRow("a device") << "--exporter" << anagrams << "/dev/null" << 3 << special << old;
    QTest::newRow("PDF into a named pipe: refused at once")
        << "--imprimer-pdf" << anagrams << "tube" << 3 << special << old;
    // The new content arrives in "fichier" through the link, and the test then checks that "lien"
    // is still a link and was not replaced by a file.
    QTest::newRow("a link to a file: followed") << "--exporter" << anagrams << "lien" << 0 << "2 anagramme(s)\n"
                                                << arbre;
}

void TestCli::exportTargets()
{
    QFETCH(QString, option);
    QFETCH(QStringList, search);
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);
    QFETCH(QByteArray, fichier);
    // Only absolute targets can be missing for reasons of the system; the others are created
    // below.
    if (target.startsWith(u'/') && !QFile::exists(target))
        QSKIP("no such device on this system");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fichier"));
    QVERIFY(writeBytes(file, "ancien\r\n"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tube"))).constData(), 0600), 0);
    QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("lien"))));

    // An absolute target is used as it stands, the others are taken inside the temporary folder.
    const QString path = target.startsWith(u'/') ? target : dir.filePath(target);
    const Run result = run(QStringLiteral("verbulon-cli"), QStringList{option, path} + search);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.endsWith(errEnd.startsWith(u' ') ? QStringLiteral("« %1 »").arg(path) + errEnd : errEnd),
             qPrintable(result.err));
    QCOMPARE(fileBytes(file), fichier);
    QCOMPARE(folderEntries(dir.path()), (QStringList{"fichier", "lien", "tube"}));
    // The pipe must still be there and still be a pipe; a program that renamed its finished file
    // over the target would have left a regular file in its place.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tube"))).exists() &&
            !QFileInfo(dir.filePath(QStringLiteral("tube"))).isFile());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("lien"))).isSymLink());
}

void TestCli::criteriaAgreeWithEveryWord_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("glob");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("exclude");

    // Each row states a search twice, as command-line criteria and as the pattern, letter limits
    // and lengths the check uses, and both have to be changed together. Without bounds the lengths
    // run from 2 to 15.
    const auto row = [](const char *name, const QStringList &criteria, const char *glob, const char *counts = "",
                        int shortest = 2, int longest = 15, bool exclude = false) {
        QStringList arguments = exclude ? QStringList{"--sans-formes-conjuguees"} : QStringList{};
        QTest::newRow(name) << arguments + QStringList{"criteres"} + criteria << glob << counts << shortest << longest
                            << exclude;
    };
    row("MA?SON", {"--structure", "MA?SON"}, "MA?SON");
    // "ESE" asks for E twice and S once, whatever the order of the cells, hence E>=2 and S>=1.
    row("A* with E, E, S and not Z", {"--structure", "A*", "--obligatoires", "ESE", "--interdites", "Z"}, "A*",
        "E>=2 S>=1 Z<=0");
    row("Fini par TION over 2 to 8", {"--finit", "TION", "--longueur", "2-8"}, "*TION", "", 2, 8);
    row("Commence par MAI", {"--commence", "MAI"}, "MAI*");
    row("Contient ass without conjugated forms", {"--contient", "ass"}, "*ASS*", "", 2, 15, true);
    // The blank cell is skipped and the comma counts as a joker, so five cells give the four of
    // CH?T.
    row("small letters, a blank cell, the comma key", {"--structure", "c h,t"}, "CH?T");
    // "SS" forbids a second S and not the first, hence S<=1. In the next row E also comes twice,
    // but with A in between, and there no E is allowed.
    row("structure with mandatory and forbidden letters over 5 to 9",
        {"--structure", "?a*e", "--obligatoires", "R", "--interdites", "SS", "--longueur", "5-9"}, "?A*E", "R>=1 S<=1",
        5, 9);
    row("forbidden E, A, E: neither E nor A", {"--structure", "*T", "--interdites", "EAE", "--longueur", "3-6"}, "*T",
        "E<=0 A<=0", 3, 6);
    row("mandatory letters alone", {"--obligatoires", "Z Z", "--longueur", "2-8"}, "*", "Z>=2", 2, 8);
    // Three cells fix the length at 3, which lies outside 4 to 15. The range 4 to 3 says that no
    // word can fit.
    row("pattern shorter than the lower bound", {"--structure", "???", "--longueur", "4-15"}, "", "", 4, 3);
    // Bounds of -5 and 99999999 act as 2 and 15, the defaults of this row.
    row("bounds out of range", {"--structure", "??", "--longueur", "-5-99999999"}, "??");
    row("lower bound without a number", {"--structure", "*E", "--longueur", "abc-3"}, "*E", "", 2, 3);
    // The emoji takes two units in UTF-16 but a single cell, or the pattern would be one letter
    // too long.
    row("an emoji in a cell: a joker", {"--structure", "MA😀SON"}, "MA?SON");
    // "%" and "_" keep their meaning from SQL's LIKE in the type text. Starting with any run, or
    // ending with any letter, is true of each word, so both rows expect all words of 2 and 3
    // letters.
    row("% in the type text: any run", {"--commence", "%", "--longueur", "2-3"}, "*", "", 2, 3);
    row("_ in the type text: any letter", {"--finit", "_", "--longueur", "2-3"}, "*", "", 2, 3);
    row("quotes removed from the type text", {"--contient", "A'S'S", "--longueur", "2-6"}, "*ASS*", "", 2, 6);
    row("accented letters in the type text", {"--contient", "élè", "--longueur", "2-7"}, "*ELE*", "", 2, 7);
    // One cell with a ligature yields two letters: "cœ?r" is four cells typed and a word of five
    // letters.
    row("accented cells and a ligature", {"--structure", "cœ?r", "--obligatoires", "é"}, "COE?R", "E>=1");
    // The range 2 to 1 is empty, so no word at all is expected.
    row("ß in the type text", {"--commence", "ß"}, "", "", 2, 1);
    // The type filter given after the cells replaces them; if both applied, ZZZ and OIS together
    // would find nothing.
    row("the type filter chosen last", {"--structure", "ZZZ", "--finit", "OIS", "--longueur", "2-6"}, "*OIS", "", 2, 6);
}

// The words listed, length by length, are exactly the stored words that fit, by a plain check of
// every word.
void TestCli::criteriaAgreeWithEveryWord()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, glob);
    QFETCH(QString, counts);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(bool, exclude);

    QStringList expected;
    for (const QString &word : std::as_const(m_words))
        if (word.size() >= shortest && word.size() <= longest && globMatches(glob, word) && countsMeet(word, counts) &&
            !(exclude && m_conjugated.contains(word)))
            expected << word;
    // A stable sort by length alone keeps the alphabetical order m_words already has within each
    // length, the same order that lengthOrder gives to the listed words below.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    // Beyond 32736 words the program cuts its list and ends with status 1; a row that large
    // belongs in criteriaFullList.
    QVERIFY2(expected.size() <= 32736, "the case would fill the list");

    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.exitCode, 0);
    if (expected.isEmpty()) {
        QCOMPARE(result.out, QStringList{QStringLiteral("Aucune solution")});
        QCOMPARE(result.err, QString());
        return;
    }
    QStringList listed = result.out;
    // Ascending lengths are checked before the sort below, which would hide a wrong order. Within
    // one length the order is left open.
    for (qsizetype i = 1; i < listed.size(); ++i)
        QVERIFY2(listed.at(i - 1).size() <= listed.at(i).size(), "lengths listed in ascending order");
    std::sort(listed.begin(), listed.end(), [](const QString &a, const QString &b) { return lengthOrder(a, b) < 0; });
    QCOMPARE(listed, expected);
    QCOMPARE(result.err, QStringLiteral("%1 mot(s)\n").arg(expected.size()));
}

void TestCli::criteriaFullList_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("shortest");

    QTest::newRow("* alone") << QStringList{"criteres", "--structure", "*"} << 2;
    QTest::newRow("% as the type text") << QStringList{"criteres", "--commence", "%"} << 2;
    QTest::newRow("from 7 letters") << QStringList{"criteres", "--structure", "*", "--longueur", "7-15"} << 7;
}

// The first 32736 stored words of the lengths from the shortest up, the count and the message.
void TestCli::criteriaFullList()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, shortest);

    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    // A list that was cut still comes out in full up to the limit; status 1 tells it from a
    // complete one.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QStringLiteral("32736 mot(s)\n") + listFull);
    QCOMPARE(result.out.size(), 32736);

    // The length at which the list was cut. If it is 7, every word from the shortest length up to
    // 6 letters must be listed, while those of 7 letters are listed only in part.
    const int last = int(result.out.last().size());
    QSet<QString> wholeLengths;
    qsizetype lastLength = 0;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() >= shortest && word.size() < last)
            wholeLengths << word;
        // The comparison adds 1 or 0, so this counts the stored words of the length that was cut.
        lastLength += word.size() == last;
    }
    QSet<QString> listed;
    for (qsizetype i = 0; i < result.out.size(); ++i) {
        const QString &word = result.out.at(i);
        QVERIFY(word.size() >= shortest);
        if (i > 0)
            QVERIFY(result.out.at(i - 1).size() <= word.size());
        listed << word;
    }
    // A set drops repeated words, so equal sizes prove that no word is listed twice.
    QCOMPARE(listed.size(), result.out.size());
    QVERIFY(listed.contains(wholeLengths));
    // The last length is cut: only part of its words are listed, each a stored word.
    QVERIFY(result.out.size() - wholeLengths.size() < lastLength);
    // The words of the cut length are looked up by halves in m_words, which is correct only while
    // that list is in ascending order.
    for (const QString &word : std::as_const(listed))
        QVERIFY(wholeLengths.contains(word) || std::binary_search(m_words.cbegin(), m_words.cend(), word));
}

void TestCli::criteriaWithoutSearch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    // No search is started, which differs from a search without result: nothing is written, not
    // even "Aucune solution", and the status is 0. Forbidden letters or bounds alone do not start
    // one either.
    QTest::newRow("the panel as at start") << QStringList{"criteres"} << QStringList{} << "" << 0;
    QTest::newRow("forbidden letters alone")
        << QStringList{"criteres", "--interdites", "Z"} << QStringList{} << "" << 0;
    QTest::newRow("bounds alone") << QStringList{"criteres", "--longueur", "3-4"} << QStringList{} << "" << 0;
    // The quote is removed from the type text, which leaves it empty, as if it had not been given.
    QTest::newRow("a type text of one quote") << QStringList{"criteres", "--commence", "'"} << QStringList{} << "" << 0;
    QTest::newRow("cells without a letter or joker")
        << QStringList{"criteres", "--structure", "[%_'€1"} << QStringList{} << "" << 0;
    // The joker becomes LIKE's "_" in the statement, and the count follows the statement on
    // standard error.
    QTest::newRow("statements on standard error")
        << QStringList{"--sql", "--sans-formes-conjuguees", "criteres", "--structure", "MA?SON"}
        << QStringList{"MAISON"}
        << "Select * FROM tab6 WHERE (mots Like 'MA_SON')  AND (fc IS NULL OR fc ='0')\n1 mot(s)\n"
        << 0;
    // Sixteen, eight and eleven characters in this row and the next two are each one more than the
    // option takes.
    QTest::newRow("sixteen cells") << QStringList{"criteres", "--structure", "ABCDEFGHIJKLMNOP"} << QStringList{}
                                   << "--structure : 15 caractères au plus, un par case.\n"
                                   << 1;
    QTest::newRow("eight mandatory letters") << QStringList{"criteres", "--obligatoires", "ABCDEFGH"} << QStringList{}
                                             << "--obligatoires : 7 caractères au plus, un par case.\n"
                                             << 1;
    QTest::newRow("eleven characters of type text") << QStringList{"criteres", "--contient", "ABCDEFGHIJK"}
                                                    << QStringList{} << "--contient : 10 caractères au plus.\n"
                                                    << 1;
    QTest::newRow("one bound") << QStringList{"criteres", "--longueur", "5"} << QStringList{}
                               << "--longueur : donner les deux bornes sous la forme L-U (par exemple 2-15).\n"
                               << 1;
    QTest::newRow("unknown criterion") << QStringList{"criteres", "--lettres", "A"} << QStringList{}
                                       << "Option inconnue « --lettres ».\n"
                                       << 1;
    QTest::newRow("criterion without its value") << QStringList{"criteres", "--structure"} << QStringList{}
                                                 << "Option inconnue ou sans sa valeur « --structure ».\n"
                                                 << 1;
}

void TestCli::criteriaWithoutSearch()
{
    fixedOutputs();
}

void TestCli::nPlusOneAgreesWithLetterCounts_data()
{
    QTest::addColumn<QString>("draw");
    for (const char *draw : {"arbre", "ru?e", "?", "aeinrst", "cha*", "zzzz", "a"})
        QTest::newRow(draw) << QString::fromLatin1(draw);
}

// Every word one letter longer that holds each letter of the draw at least as often, with the
// letters it holds beyond the draw's, one line each, sorted.
void TestCli::nPlusOneAgreesWithLetterCounts()
{
    QFETCH(QString, draw);
    const QString upper = draw.toUpper();
    const Counts drawn = countsOf(upper);
    QStringList found;
    for (const QString &word : std::as_const(m_words)) {
        // A joker adds to the length but asks for no letter: "RU?E" has four characters, so words
        // of five letters with R, U and E are expected.
        if (word.size() != upper.size() + 1)
            continue;
        const Counts counts = countsOf(word);
        QString added;
        bool holds = true;
        for (std::size_t i = 0; i < 26; ++i) {
            holds = holds && counts[i] >= drawn[i];
            // Spells the surplus in alphabetical order, a letter as often as it is in excess.
            // ROUTE for "RU?E" gives "+OT = ROUTE".
            added += QString(QChar(u'A' + int(i))).repeated(std::max(0, counts[i] - drawn[i]));
        }
        if (holds)
            found << "+" + added + " = " + word;
    }
    // The finished lines are sorted, so the added letters decide first and the words only among
    // equal ones.
    std::sort(found.begin(), found.end());
    const QStringList expected =
        found.isEmpty() ? QStringList{upper, QStringLiteral("pas de %1+1").arg(upper.size()), ""} : found;
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("n+1"), draw});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, found.isEmpty() ? QString() : QStringLiteral("%1 mot(s)\n").arg(found.size()));
}

void TestCli::pivotsAgreeWithWordEnds_data()
{
    QTest::addColumn<QString>("entry");
    // The underscore of "a_t" is compared as a plain character here, so no word fits; a program
    // that let it act as a wildcard would list some.
    for (const char *entry : {"art", "aa", "ion", "maison", "zzq", "a_t"})
        QTest::newRow(entry) << QString::fromLatin1(entry);
}

// Every word one letter longer that starts with the entry, then every one that ends with it.
void TestCli::pivotsAgreeWithWordEnds()
{
    QFETCH(QString, entry);
    const QString upper = entry.toUpper();
    QStringList behind, front;
    int counted = 0;
    for (const QString &word : std::as_const(m_words)) {
        if (word.size() != upper.size() + 1)
            continue;
        if (word.startsWith(upper))
            behind << "    " + upper + "-" + word.right(1);
        if (word.endsWith(upper))
            front << "  " + word.left(1) + "-" + upper;
        // A word that both starts and ends with the entry, such as AAA for AA, is listed on both
        // sides but counted once.
        counted += word.startsWith(upper) || word.endsWith(upper);
    }
    // The headings appear even when a side is empty. The line for no solution is added only if
    // both are.
    const QStringList expected = QStringList{"    pivots ", "---(derriere)---"} + behind +
                                 QStringList{"----(devant)----"} + front +
                                 (counted == 0 ? QStringList{"(aucune solution)"} : QStringList{});
    const Run result = run(QStringLiteral("verbulon-cli"), {QStringLiteral("pivots"), entry});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.err, counted == 0 ? QString() : QStringLiteral("%1 mot(s)\n").arg(counted));
}

void TestCli::rallongesAgreeWithWordParts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("exclude");
    QTest::newRow("rat") << "rat" << false;
    QTest::newRow("rat, conjugated forms left out") << "rat" << true;
    QTest::newRow("ra: the longest listing") << "ra" << false;
    QTest::newRow("an") << "an" << false;
    QTest::newRow("ee") << "ee" << true;
    QTest::newRow("constitution") << "constitution" << false;
    QTest::newRow("r_t: wildcard rows neither listed nor counted") << "r_t" << false;
}

// Every longer word that holds the entry: at the front, at the back, and once per inner place.
void TestCli::rallongesAgreeWithWordParts()
{
    QFETCH(QString, entry);
    QFETCH(bool, exclude);
    const QString upper = entry.toUpper();
    const qsizetype n = upper.size();
    QStringList words;
    // A word has to be longer than the entry, so the entry itself is not among its own extensions.
    for (const QString &word : std::as_const(m_words))
        if (word.size() > n && word.contains(upper) && !(exclude && m_conjugated.contains(word)))
            words << word;
    std::sort(words.begin(), words.end());

    // Pads what stands before the entry to two characters, so "B" becomes " B" and longer
    // beginnings stay as they are.
    const auto part = [](const QString &before) {
        return QString(std::max<qsizetype>(0, 2 - before.size()), u' ') + before;
    };
    QStringList behind, front, inside;
    for (const QString &word : std::as_const(words)) {
        if (word.startsWith(upper))
            behind << "   " + upper + "-" + word.mid(n);
        if (word.endsWith(upper))
            front << part(word.left(word.size() - n)) + "-" + upper;
        // Starting at 1 leaves out the entry at the front, and the upper limit the one at the
        // back, as both have their own lists. For "AN" in BANANE the places are 1 and 3, giving "
        // B-AN-ANE" and "BAN-AN-E"; moving on by one letter also finds places that overlap.
        for (qsizetype at = word.indexOf(upper, 1); at != -1 && at < word.size() - n; at = word.indexOf(upper, at + 1))
            inside << part(word.left(at)) + "-" + upper + "-" + word.mid(at + n);
    }
    const QStringList expected = QStringList{"rallonges de", "2 à 15 lettres :", "--(postérieures)--"} + behind +
                                 QStringList{"--(antérieures)--"} + front + QStringList{"--(intégrales)--"} + inside +
                                 (words.isEmpty() ? QStringList{"pas de rallonge", "possible"} : QStringList{});
    QStringList arguments{QStringLiteral("rallonges"), entry};
    if (exclude)
        arguments.prepend(QStringLiteral("--sans-formes-conjuguees"));
    const Run result = run(QStringLiteral("verbulon-cli"), arguments);
    QCOMPARE(result.exitCode, 0);
    // The sizes are compared first, so a wrong number of lines shows as such before the lists are
    // compared.
    QCOMPARE(result.out.size(), expected.size());
    QCOMPARE(result.out, expected);
    // Counts words and not lines: a word that appears at several places still adds one.
    QCOMPARE(result.err, words.isEmpty() ? QString() : QStringLiteral("%1 rallonges\n").arg(words.size()));
}

void TestCli::longerSearchRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    // "anticonstitutio" has 15 letters: the entry accepts it, but a longer word would need more
    // than the 15 letters that are the most the searches cover.
    QTest::newRow("n+1, 15 letters") << QStringList{"n+1", "anticonstitutio"}
                                     << "La recherche N+1 n'est disponible que pour les mots de 1 à 14 lettres\n";
    QTest::newRow("pivots, 15 letters")
        << QStringList{"pivots", "anticonstitutio"}
        << "La recherche de pivots n'est disponible que pour les mots de 2 à 14 lettres\n";
    QTest::newRow("pivots, a joker") << QStringList{"pivots", "a?t"}
                                     << "La recherche de pivots n'est pas possible avec un jocker\n";
    QTest::newRow("rallonges, 15 letters")
        << QStringList{"rallonges", "anticonstitutio"}
        << "La recherche de rallonges n'est disponible que pour les mots de 2 à 14 lettres\n";
    QTest::newRow("rallonges, a joker") << QStringList{"rallonges", "r?t"}
                                        << "La recherche de rallonges est impossible avec un joker\n";
}

void TestCli::longerSearchRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    // A refusal writes nothing on standard output, hence the empty list.
    compareRun(arguments, {}, err, 1);
}

// Text that is no French word, and control characters, which come out as escapes.
void TestCli::playerText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");

    const QString emoji = QStringLiteral("\U0001F600");
    // In Unicode the capital form of "ß" is "SS", which would make 16 letters out of these 8. The
    // expected heading keeps the eight characters as typed.
    const QString sharpS8 = QStringLiteral("ßßßßßßßß");
    QTest::newRow("anagrams of eight sharp s")
        << QStringList{"anagrammes", sharpS8} << QStringList{"     " + sharpS8, "pas d'anagramme", ""} << "" << 0;
    QTest::newRow("lettres of eight sharp s")
        << QStringList{"lettres", sharpS8, "7"} << QStringList{" aucune solution ", " en 7 lettres"} << "" << 0;
    QTest::newRow("anagrams with [") << QStringList{"anagrammes", "ab[c"}
                                     << QStringList{"     AB[C", "pas d'anagramme", ""} << "" << 0;
    QTest::newRow("check with [") << QStringList{"verifier", "[maison"} << QStringList{"mot non valide"} << "" << 0;
    // Fifteen emoji are 30 units in UTF-16 and still fit, so the limit of 15 counts characters and
    // not units.
    QTest::newRow("fifteen emoji fit") << QStringList{"verifier", emoji.repeated(15)} << QStringList{"mot non valide"}
                                       << "" << 0;
    QTest::newRow("sixteen emoji do not") << QStringList{"verifier", emoji.repeated(16)} << QStringList{}
                                          << "La zone de saisie n'accepte que 15 caractères au plus.\n"
                                          << 1;
    // The escape character comes out as the four visible characters \x1B, so a terminal does not
    // carry out the sequence; the rest of the entry is printed as usual.
    QTest::newRow("escape in the entry") << QStringList{"anagrammes", "ab\x1b[2J"}
                                         << QStringList{"     AB\\x1B[2J", "pas d'anagramme", ""} << "" << 0;
    // The line feed counts as one of five characters, hence tab5, and is shown as \x0A so that the
    // statement stays on one line.
    QTest::newRow("new line in the entry: one line")
        << QStringList{"--sql", "verifier", "ab\ncd"} << QStringList{"mot non valide"}
        << "Select * FROM tab5 WHERE mots = 'ab\\x0Acd'\n"
        << 0;
    QTest::newRow("escape in an unknown criteria option")
        << QStringList{"criteres", "--x\x1b]0;x\x07"} << QStringList{}
        << "Option inconnue ou sans sa valeur « --x\\x1B]0;x\\x07 ».\n"
        << 1;
}

void TestCli::playerText()
{
    fixedOutputs();
}

void TestCli::accentedAsPlain_data()
{
    QTest::addColumn<QStringList>("accented");
    QTest::addColumn<QStringList>("plain");
    QTest::addColumn<QString>("firstLine");

    const auto row = [](const char *name, const QStringList &accented, const QStringList &plain,
                        const QString &firstLine) {
        // An empty firstLine means that no particular first line is expected, only a listing of
        // more than one line.
        QTest::newRow(name) << accented << plain << firstLine;
    };
    row("verifier élève", {"verifier", "élève"}, {"verifier", "eleve"}, "   mot valable");
    row("verifier cœur", {"verifier", "cœur"}, {"verifier", "coeur"}, "   mot valable");
    row("verifier Noël", {"verifier", "Noël"}, {"verifier", "noel"}, "   mot valable");
    row("verifier without conjugated forms", {"--sans-formes-conjuguees", "verifier", "mangeâmes"},
        {"--sans-formes-conjuguees", "verifier", "mangeames"}, "mot non valide");
    row("anagrammes théâtre", {"anagrammes", "théâtre"}, {"anagrammes", "theatre"}, "THEATRE =");
    row("anagrammes cœur", {"anagrammes", "cœur"}, {"anagrammes", "coeur"}, "COEUR =");
    row("anagrammes with a joker", {"anagrammes", "é?ève"}, {"anagrammes", "e?eve"}, "E?EVE =");
    row("lettres étoilés", {"lettres", "étoilés", "5"}, {"lettres", "etoiles", "5"}, "   5 lettres :");
    // The ligature counts as two letters, so both forms offer the search the same seven letters.
    row("lettres with œ", {"lettres", "œuvrés", "4"}, {"lettres", "oeuvres", "4"}, "   4 lettres :");
    row("n+1 Noël", {"n+1", "Noël"}, {"n+1", "noel"}, "+B = BELON");
    row("pivots été", {"pivots", "été"}, {"pivots", "ete"}, "    pivots ");
    row("rallonges cœur", {"rallonges", "cœur"}, {"rallonges", "coeur"}, "rallonges de");
    row("criteres cells", {"criteres", "--structure", "él?ve"}, {"criteres", "--structure", "EL?VE"}, "ELAVE");
    row("criteres ligature cell", {"criteres", "--structure", "cœ?r"}, {"criteres", "--structure", "COE?R"}, "COEUR");
    row("criteres type text", {"criteres", "--commence", "théâ", "--longueur", "2-7"},
        {"criteres", "--commence", "THEA", "--longueur", "2-7"}, "THEATIN");
    row("criteres mandatory and forbidden letters",
        {"criteres", "--structure", "?????", "--obligatoires", "éè", "--interdites", "çœ"},
        {"criteres", "--structure", "?????", "--obligatoires", "EE", "--interdites", "COE"}, "Aucune solution");
    row("criteres forbidden ç", {"criteres", "--structure", "??????", "--obligatoires", "éè", "--interdites", "ç"},
        {"criteres", "--structure", "??????", "--obligatoires", "EE", "--interdites", "C"}, QString());
}

// An accented entry answers with the lines of its plain form, letter for letter.
void TestCli::accentedAsPlain()
{
    QFETCH(QStringList, accented);
    QFETCH(QStringList, plain);
    QFETCH(QString, firstLine);
    const Run withAccents = run(QStringLiteral("verbulon-cli"), accented);
    const Run plainRun = run(QStringLiteral("verbulon-cli"), plain);
    // The plain form is checked by itself first. Otherwise two runs that failed in the same way
    // would compare as equal.
    QCOMPARE(plainRun.exitCode, 0);
    if (!firstLine.isEmpty())
        QCOMPARE(plainRun.out.value(0), firstLine);
    else
        QVERIFY(plainRun.out.size() > 1);
    QCOMPARE(withAccents.out, plainRun.out);
    QCOMPARE(withAccents.err, plainRun.err);
    QCOMPARE(withAccents.exitCode, plainRun.exitCode);
}

void TestCli::failedOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a word check") << QStringList{"verifier", "maison"};
    QTest::newRow("anagrams") << QStringList{"anagrammes", "arbre"};
    // This search is refused, yet the row expects status 3 and not 1: the failed write decides.
    QTest::newRow("a refusal still fails the write") << QStringList{"lettres", "arbre", "2"};
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("--version") << QStringList{"--version"};
}

// Standard output on a full disk: the program says so and ends with its own status.
void TestCli::failedOutput()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    // The device opens normally and then fails each write as a full disk does. Output held in a
    // buffer may fail only when it is flushed, so the program has to check at its very end too.
    const Run result = run(QStringLiteral("verbulon-cli"), arguments, {}, QStringLiteral("/dev/full"));
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.endsWith(QStringLiteral("verbulon-cli : la sortie standard n'a pas pu être écrite en entier "
                                                "(disque plein ou sortie fermée) : le résultat est incomplet\n")),
             qPrintable(result.err));
}

void TestCli::writeSettings(const QString &text)
{
    // Replaces the whole file, so an empty text takes back any earlier choice.
    QVERIFY(writeBytes(m_config.filePath(QStringLiteral("zidadi.ini")), text.toUtf8()));
}

void TestCli::followsTheWindowsList_data()
{
    QTest::addColumn<QString>("choice"); // the settings' ruvazo group; "<own>" stands for the player's store
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out"); // "<own>": the player's store, "<shipped>": the shipped one
    QTest::addColumn<QString>("err");     // its start
    QTest::addColumn<int>("exitCode");

    // These lines go under the [ruvazo] heading, with the same two keys the window stores: the
    // path of the store and the name to show.
    const QString own = QStringLiteral("liste=<own>\nlistenom=ods8.txt\n");
    const QString gone = QStringLiteral("liste=/nonexistent/liste-ods8.db\nlistenom=ods8.txt\n");
    // The shipped store's words, counted from its dump, thousands apart: "406 211".
    QString shippedCount = QString::number(m_words.size());
    // Puts a no-break space before the last three digits: 406211 becomes 406 211. One separator is
    // enough for a count between 1000 and 999999.
    shippedCount.insert(shippedCount.size() - 3, QChar(0x00A0));
    QTest::newRow("the player's list: its words")
        << own << QStringList{"verifier", "coeur"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("the player's list: not the shipped words")
        << own << QStringList{"verifier", "maison"} << QStringList{"mot non valide"} << "" << 0;
    // The name shown comes from the settings alone: the store is built from another file,
    // liste-utf8.txt, and is still announced as ods8.txt.
    QTest::newRow("--liste: the player's list")
        << own << QStringList{"--liste"} << QStringList{"Liste en service : ods8.txt, 7 mots", "Fichier : <own>"} << ""
        << 0;
    QTest::newRow("--base wins over the choice")
        << own << QStringList{"--base", "<shipped>", "verifier", "maison"} << QStringList{"   mot valable"} << "" << 0;
    QTest::newRow("--liste: no choice, the shipped list")
        << "" << QStringList{"--liste"}
        << QStringList{"Liste en service : liste fournie, " + shippedCount + " mots", "Fichier : <shipped>"} << "" << 0;
    QTest::newRow("a choice that has gone: told, the shipped list read")
        << gone << QStringList{"verifier", "maison"} << QStringList{"   mot valable"}
        << "verbulon-cli : La liste de mots « ods8.txt » choisie la dernière fois est introuvable" << 0;
    QTest::newRow("--liste with a command") << "" << QStringList{"--liste", "verifier", "maison"} << QStringList{}
                                            << "verbulon-cli : --liste ne lance aucune recherche" << 1;
}

void TestCli::followsTheWindowsList()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    // Built for each row, so its path is known only now; that is why the rows carry placeholders.
    const FixtureStore own(QStringLiteral("liste-utf8.txt"));
    const QString shipped = program(QStringLiteral("verbulonbd2pass4fc.db"));
    const auto place = [&](QStringList lines) {
        for (QString &line : lines)
            line.replace(QStringLiteral("<own>"), own.filePath()).replace(QStringLiteral("<shipped>"), shipped);
        return lines;
    };
    writeSettings(QStringLiteral("[ruvazo]\n") + place({choice}).first());

    const Run result = run(QStringLiteral("verbulon-cli"), place(arguments));
    // The choice is cleared before the comparisons, because a failing one returns at once and
    // would leave it in force for the programs started later.
    writeSettings(QString());
    QCOMPARE(result.out, place(out));
    // An empty err demands an empty standard error; otherwise only the start is compared.
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    QCOMPARE(result.exitCode, exitCode);
}

// This test program needs no window system: the GUI side of printing runs in the child processes.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
